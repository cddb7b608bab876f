#pragma once

#include "host/AaxInstance.h"

namespace Host {

/// A plug-in driven through AAX. Of the side-chain it hears the left channel.
///
/// AAX knows a parameter only by its string id, which is the short name here; the long names are VST 3's. Nor does it
/// stop and start an instance: `reset` loads the state again, and for another rate the state moves to a new instance.
class AaxPlugin final : public Plugin {
public:
    /// A mono input takes the left channel, and a mono output leaves the right one alone.
    explicit AaxPlugin(const std::string& path, AAX_EStemFormat input = AAX_eStemFormat_Stereo,
                       AAX_EStemFormat output = AAX_eStemFormat_Stereo);
    ~AaxPlugin() override;

    AaxInstance& instance() { return *running; }

    int latency() override { return running->latency(); }
    Bytes state() override;
    void setState(const Bytes& blob) override { running->setChunk(AaxInstance::kStateChunkId, blob); }
    // The interface passes on neither: the editor's window gets them itself.
    bool sendKey(const HostKey&) override { return false; }
    bool sendWheel(float) override { return false; }

private:
    const AaxEffect& registerLibrary();
    void instantiate();
    void readParameters();
    const char* idAt(int index) const { return ids[static_cast<size_t>(index)].c_str(); }

    void start() override;
    void stop() override {}
    void processBlock(const Block& block) override { running->process(block); }
    double getNormalizedAt(int index) override;
    void setNormalizedAt(int index, double value) override;
    std::string textAt(int index) override;
    Size attachEditor(void* parentWindow) override;
    void detachEditor() override { running->showEditorIn(editorParent = nullptr); }
    void idleEditor() override { running->gui().TimerWakeup(); }

    AaxCollection collection;
    const AaxEffect& effect;
    const AaxComponent& component;
    std::unique_ptr<AaxInstance> running;
    double runningRate = 0.0;
    std::vector<std::string> ids;
    void* editorParent = nullptr;
};

}  // namespace Host
