#pragma once

#include "framework/NerraOS.h"
#include "framework/ParameterProperty.h"
#include "framework/PluginDescriptor.h"

#include <vector>

/// An editor object without a window, which notes what it is asked.
struct ProbeEditor final : IPluginEditor {
    EditorSize getSize() const override { return {700.6, 400.2}; }
    bool open(void* parentWindow) override { return (parent = parentWindow) != nullptr; }
    void close() override { parent = nullptr; }
    bool isOpen() const override { return parent != nullptr; }
    void* getWindowHandle() const override { return parent; }
    void idle() override {}
    bool onKeyDown(const KeyCode& key) override { return lastKey = key, isOpen(); }
    bool onKeyUp(const KeyCode&) override { return false; }
    bool onWheel(float distance) override { return lastWheel = distance, isOpen(); }

    void* parent = nullptr;
    KeyCode lastKey;
    float lastWheel = 0.0f;
};

/// The central object that the wrappers get in these tests. It applies a gain and notes what reaches it.
class Probe final : public NerraOS {
public:
    /// What the library describes, and what its instances are like. Tests start from `Library{}`.
    struct Library {
        std::vector<PluginDescriptor> plugins{{.uniqueId = 'Prb1', .name = "Probe"}};
        bool hasBypass = true;
    };

    struct Call {
        int frames;
        TransportInfo transport;
        float sideChain;  ///< its first sample on the right; -1 without one
    };

    static Library& library() {
        static Library described;
        return described;
    }

    /// The newest instance; null once it is gone.
    static inline Probe* current = nullptr;

    explicit Probe(NerraCallback* callback);
    ~Probe() override;

    ProbeEditor& probeEditor() { return static_cast<ProbeEditor&>(*editor); }

    void process(AudioBlock& block) override;
    int getMaxSubBlockSize() const override { return subBlockLimit; }
    void reset() override { ++resets; }
    void processMidiEvent(MidiEvent& event) override { midi.push_back(event); }
    int getParameterCount() const override { return library().hasBypass ? 2 : 1; }
    ParameterProperty* getParameter(int index) const override;
    ParameterProperty* findParameterByIdString(const char* id) const override;
    int getChunk(void** data) override;
    bool setChunk(const void* data, int size) override;
    int64_t getTailFrames() const override { return tailFrames; }

    mutable ParameterProperty gain;  ///< linear, 0..2, shown in dB
    mutable ParameterProperty bypass;
    int subBlockLimit = kNoSubBlockLimit;
    int64_t tailFrames = 0;
    int resets = 0;
    std::vector<Call> calls;
    std::vector<MidiEvent> midi;

private:
    float chunk = 0.0f;
};
