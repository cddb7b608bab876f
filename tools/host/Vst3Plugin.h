/*
 * Declares the VST 3 form of a hosted plug-in. List indices from the caller are turned into
 * parameter tags, and changes collect in a queue behind a mutex until a process call delivers
 * them.
 */
#pragma once

#include "host/ParameterChanges.h"
#include "host/Plugin.h"

namespace Host {

/// A plug-in driven through VST 3.
class Vst3Plugin final : public Plugin {
public:
    explicit Vst3Plugin(const std::string& path);
    ~Vst3Plugin() override;

    Vst3::IComponent& component() { return *componentSide; }
    Vst3::IAudioProcessor& processor() { return *processorSide; }
    Vst3::IEditController& controller() { return *controllerSide; }

    int latency() override { return static_cast<int>(processorSide->getLatencySamples()); }
    std::optional<int64_t> tail() override {
        // VST 3 always gives a count, so nullopt does not occur here: 0 means no tail, and the
        // largest 32-bit value stands for an endless one.
        const uint32_t frames = processorSide->getTailSamples();
        return frames == Vst3::kInfiniteTail ? kEndless : frames;
    }
    Bytes state() override;
    void setState(const Bytes& blob) override;
    bool sendKey(const HostKey& key) override;
    // Without an open editor there is no view, and the wheel counts as unused.
    bool sendWheel(float distance) override { return view && view->onWheel(distance) == Vst3::kResultTrue; }

private:
    class Handler;

    void create();
    void readParameters();
    void queue(Vst3::ParamId tag, double value, int frame);
    /// One process call, which takes the queued changes along.
    void deliver(Vst3::ProcessData& data);
    void flush();

    void start() override;
    void stop() override;
    void processBlock(const Block& block) override;
    double getNormalizedAt(int index) override { return controllerSide->getParamNormalized(tagAt(index)); }
    void setNormalizedAt(int index, double value) override;
    void automateAt(int index, double value, int frame) override;
    std::string textAt(int index) override;
    double toPlain(int index, double value) override;
    double toNormalized(int index, double plain) override;
    Size attachEditor(void* parentWindow) override;
    void detachEditor() override;

    // Does no range check: the index must be below the size of tags.
    Vst3::ParamId tagAt(int index) const { return tags[static_cast<size_t>(index)]; }

    // The plug-in is given pointers to it during construction, so it has to live until the
    // interfaces below are released.
    Vst3::Ref<Handler> handler;
    Vst3::Ref<Vst3::IComponent> componentSide;
    Vst3::Ref<Vst3::IAudioProcessor> processorSide;
    Vst3::Ref<Vst3::IEditController> controllerSide;
    // Null unless an editor has been attached.
    Vst3::Ref<Vst3::IPlugView> view;
    // Runs parallel to parameterList: the same index names the same parameter in both.
    std::vector<Vst3::ParamId> tags;

    std::mutex processMutex;  // guards `changes`, and keeps a flush from overlapping a block
    ParameterChanges changes;
};

}  // namespace Host
