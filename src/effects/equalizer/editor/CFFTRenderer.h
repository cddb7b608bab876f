#pragma once

#include "CORE/FftSetup.h"
#include "dsp/CNChannelBuffer.h"
#include "editor/Palette.h"
#include "effects/equalizer/editor/FrequencyAxis.h"
#include "gui/CRect.h"

#include <span>
#include <vector>

namespace Moxel {

class CDrawContext;
class CView;

/// Receives the blocks of a source of samples.
class CDataStreamCallback {
public:
    virtual ~CDataStreamCallback() = default;
    virtual void onStreamBlock(const void* stream, const float* samples, int count) = 0;
};

/// A spectrum analyser. The audio thread cuts its signal into frames; the GUI thread transforms the newest one and
/// draws it. Neither waits for the other: a frame that finds the hand-over busy is dropped.
class CFFTRenderer : public CDataStreamCallback {
public:
    /// The ends of the axis, in Hz.
    CFFTRenderer(int minFrequency, int maxFrequency);

    /// [gui] Before the first `feed`. The size is a power of two from 4 on; the hop is held to it.
    void setFFTSize(int size);
    void setHopSize(int samples) { hop = std::clamp(samples, 1, fftSize); }

    /// [gui]
    void setSampleRate(float rate) { sampleRate = rate; }
    void setLineColor(CColor color) { lineColor = color; }
    void setFillColor(CColor color) { fillColor = color; }
    /// [gui] The samples of a stream block, and the bins that hold their peaks. None at first.
    void setBlockLength(int length) { blockLength = std::clamp(length, 0, fftSize); }

    /// [audio] The view, if there is one, is asked to update when a frame is complete.
    void feed(const float* samples, int count, CView* view) { feedStereo(samples, nullptr, count, view); }
    void feedStereo(const float* left, const float* right, int count, CView* view);

    /// [gui] Each call lets the curve sink a little further towards the newest frame. The caller clips.
    void draw(CDrawContext& context, const CRect& rect);

    /// [gui] Analyses a block at once, into linear magnitudes instead of levels.
    void onStreamBlock(const void* stream, const float* samples, int count) override;

    /// Where a column of the curve falls among the bins: the bin below it, and how far towards the next.
    struct Column {
        float bin = 0.0f;
        std::size_t index = 0;
        float weight = 0.0f;
    };

protected:
    /// [gui] `levels` are the first bins of a transform of `size` points; the others lie on the floor.
    virtual void drawSpectrum(CDrawContext& context, std::span<const float> levels, int size, const CRect& rect,
                              bool filled, CColor line, CColor fill);
    /// [gui] True when there was a new frame to analyse.
    virtual bool updateSpectrum();

    std::vector<float> latest;  ///< the newest frame's level in each bin
    bool peakEnabled = true;

    /// [gui] The columns of a curve so wide, over a transform of `size` points. Kept until the width, the size or
    /// the sample rate changes.
    std::span<const Column> columnsFor(int width, int size);

private:
    struct ColumnKey {
        int width = -1;
        int size = 0;
        float sampleRate = 0.0f;

        bool operator==(const ColumnKey&) const = default;
    };

    void publishFrame();
    void smooth();
    void holdPeaks();

    FrequencyAxis axis;
    float sampleRate = 44100.0f;
    CColor lineColor = kSlate200Color;
    CColor fillColor = kSlate60Color;
    int fftSize = 0;
    int blockLength = 0;

    // The audio thread's
    std::vector<float> ring;
    int collected = 0;
    int hop = 0;

    // Shared, under the buffer's lock
    Nerra::CNChannelBuffer frame;
    std::atomic<bool> frameReady{false};

    // The GUI thread's
    IppPtr<ComplexFftSpec> fftSpec;
    IppPtr<std::uint8_t> fftWork;
    std::vector<float> window;
    std::vector<float> complexFrame;
    std::vector<float> displayed;
    std::vector<float> peak;
    std::vector<std::uint8_t> holdCounters;
    std::vector<Column> columns;
    ColumnKey columnKey;
};

}  // namespace Moxel
