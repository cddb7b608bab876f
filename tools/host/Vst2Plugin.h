/*
 * Declares the VST 2.4 form of a hosted plug-in: short queries are answered inline, from the
 * effect record or by a single dispatch, and the longer exchanges are defined in the source file.
 */
#pragma once

#include "host/Plugin.h"
#include "platform/vst2/Abi.h"

namespace Host {

/// A plug-in driven through VST 2.4.
class Vst2Plugin final : public Plugin {
public:
    explicit Vst2Plugin(const std::string& path);
    ~Vst2Plugin() override;

    Vst2::AEffect& effectRecord() { return *effect; }
    // The defaults are the zeros that stand for arguments an opcode does not use.
    int64_t dispatch(int32_t opcode, int32_t index = 0, int64_t value = 0, void* ptr = nullptr, float opt = 0.0f);

    int latency() override { return effect->initialDelay; }
    /// The format has no endless tail; the largest count stands for it.
    std::optional<int64_t> tail() override {
        // VST 2.4 answers 0 when the tail is unknown and 1 when there is none, so 0 becomes
        // nullopt, 1 becomes 0, and 500 stays 500.
        const int64_t frames = dispatch(Vst2::effGetTailSize);
        if (frames == 0)
            return std::nullopt;
        if (frames >= std::numeric_limits<int32_t>::max())
            return kEndless;
        return frames == 1 ? 0 : frames;
    }
    Bytes state() override;
    void setState(const Bytes& blob) override;
    bool sendKey(const HostKey& key) override;
    bool sendWheel(float distance) override;

private:
    // Static because the plug-in calls it through a plain function pointer.
    static int64_t callback(Vst2::AEffect* effect, int32_t opcode, int32_t index, int64_t value, void* ptr, float opt);
    int64_t answer(int32_t opcode, int32_t index, float opt);
    std::string queryText(int32_t opcode, int32_t index = 0);

    void start() override;
    void stop() override;
    void processBlock(const Block& block) override;
    double getNormalizedAt(int index) override { return effect->getParameter(effect, index); }
    void setNormalizedAt(int index, double value) override;
    std::string textAt(int index) override;
    Size attachEditor(void* parentWindow) override;
    void detachEditor() override { dispatch(Vst2::effEditClose); }
    void idleEditor() override { dispatch(Vst2::effEditIdle); }

    // Comes from the plug-in's entry point and is gone after effClose, so nothing may use it past
    // the destructor.
    Vst2::AEffect* effect;
    Vst2::VstTimeInfo timeInfo{};
};

}  // namespace Host
