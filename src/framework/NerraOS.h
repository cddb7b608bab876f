#pragma once

#include "framework/AudioBlock.h"
#include "framework/IPluginEditor.h"
#include "framework/MidiEvent.h"
#include "framework/NerraCallback.h"
#include "framework/ParameterChangeListener.h"
#include "framework/ParameterChangeQueue.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <span>

/// A plug-in as the host wrappers drive it, whatever the host's interface. Without a callback, whatever is meant
/// for the host is dropped.
class NerraOS : public ParameterChangeListener {
public:
    static constexpr int kNoGrid = -1;
    static constexpr int kNoSubBlockLimit = -1;
    /// No announced block size prepares more frames than this; longer blocks are played in pieces of the prepared
    /// size. It is above every block that hosts really use, so that those keep their cost and their sound.
    static constexpr int kMostPreparedFrames = 65536;

    /// The frames that an announced block size prepares.
    static constexpr int preparedFrames(int announced) { return std::min(announced, kMostPreparedFrames); }

    explicit NerraOS(NerraCallback* hostCallback) : callback(hostCallback) {}

    // Audio

    /// [audio]
    virtual void process(AudioBlock& /*block*/) {}
    virtual int getMaxSubBlockSize() const { return kNoSubBlockLimit; }

    /// [main] Neither may overlap `process`.
    virtual void setSampleRate(float rate) { sampleRate = rate; }
    virtual void setBlockSize(int frames) { blockSize = frames; }

    /// [any] The block size is the longest piece that `process` takes at once, as it was prepared.
    float getSampleRate() const { return sampleRate; }
    int getBlockSize() const { return blockSize; }
    int getLatency() const { return latency; }
    /// [any] Frames of output after the input has fallen silent, the latency included; Tail::kEndless for ever.
    virtual int64_t getTailFrames() const { return 0; }
    bool isBypassed() const { return bypassed; }

    /// [main] These tell the host.
    void setLatency(int samples);
    void setInputPairCount(int pairs);
    void setOutputPairCount(int pairs);
    int getInputPairCount() const { return inputPairs; }
    int getOutputPairCount() const { return outputPairs; }

    /// [any]
    virtual void onResume() {}
    virtual void onSuspend() {}
    virtual void reset();
    virtual void setBypass(bool on);

    // MIDI

    /// [audio] Decodes the events, puts an all-notes-off ahead of the others of its frame, and delivers them.
    void processMidiEvents(std::span<MidiEvent> events);
    virtual void processMidiEvent(MidiEvent& /*event*/) {}

    // Parameters. [any] The lookups answer null for what does not exist.

    virtual int getParameterCount() const { return 0; }
    virtual int getHostParameterCount() const { return getParameterCount(); }
    virtual ParameterProperty* getParameter(int /*index*/) const { return nullptr; }
    virtual ParameterProperty* getHostParameter(int index) const { return getParameter(index); }
    virtual ParameterProperty* findParameterById(uint32_t /*id*/) const { return nullptr; }
    virtual ParameterProperty* findParameterByIdString(const char* /*id*/) const { return nullptr; }

    /// The host index, or -1.
    virtual int getParameterIndex(const ParameterProperty* parameter) const;
    void parameterChanged(ParameterProperty* /*parameter*/) override {}

    // Changes at sample offsets. [audio] For each host block: queue, align, then apply what is due and process in
    // turn, and clear.

    /// Answers whether a grid is active.
    bool queueParameterChange(ParameterProperty* parameter, float normalized, int offset);

    /// Moves every change into the block, or onto the grid when one is active.
    void alignParameterChanges(const AudioBlock& block, int frames);

    /// Applies the changes that are due, and shortens the sub-block so that it ends before the next one.
    void applyDueParameterChanges(int& subBlockFrames);

    /// Applies whatever still waits: for a call that brings changes but no audio.
    void flushParameterChanges();
    void clearParameterChanges() { queue.clear(); }

    /// True keeps the change from being applied.
    virtual bool onQueuedParameterChange(int /*hostIndex*/, float /*normalized*/, ParameterProperty*) { return false; }

    /// [any] One grid code of `samplesToNextGridPoint` for the whole process, or kNoGrid.
    static void setParameterGrid(int grid);
    static int getParameterGrid();

    // Edits. [gui] The forms that take a parameter answer whether hosts see it, and report only those.

    bool beginEdit(ParameterProperty* parameter);
    bool performEdit(ParameterProperty* parameter);
    bool endEdit(ParameterProperty* parameter);
    void beginEdit(int hostIndex);
    void performEdit(int hostIndex, float normalized);
    void endEdit(int hostIndex);

    // State. [any but audio]

    /// Answers the size. The data stays valid until the next `getChunk`.
    virtual int getChunk(void** /*data*/) { return 0; }
    /// Whether the chunk was taken. One that is not changes nothing.
    virtual bool setChunk(const void* /*data*/, int /*size*/) { return false; }
    int getBankChunk(void** data) { return getChunk(data); }
    bool setBankChunk(const void* data, int size) { return setChunk(data, size); }

    // Programs: a number, and nothing behind it

    void setProgram(int number) { program = number; }
    int getProgram() const { return program; }
    virtual void setProgramName(const char* /*name*/) {}
    virtual bool getProgramName(std::span<char> out) const;
    virtual bool getProgramNameByIndex(int /*index*/, std::span<char> /*out*/) const { return false; }

    // Host and editor

    void requestHostIdle();
    float getHostTempo() const;
    const char* getHostInterfaceName() const;

    /// Null for a plug-in without an editor.
    IPluginEditor* getEditor() const { return editor.get(); }

protected:
    std::unique_ptr<IPluginEditor> editor;
    ParameterChangeQueue queue;
    std::atomic<bool> bypassed{false};

private:
    void apply(ParameterChangeQueue::Entry& change);

    NerraCallback* const callback;
    std::atomic<float> sampleRate{44100.0f};
    std::atomic<int> blockSize{0};
    std::atomic<int> latency{0};
    std::atomic<int> program{0};
    int inputPairs = 1;
    int outputPairs = 1;
};
