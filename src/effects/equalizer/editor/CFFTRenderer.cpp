/*
 * Turns incoming samples into a spectrum curve that jumps up and sinks slowly. `feedStereo`
 * gathers samples in `ring`, and `publishFrame` copies a full frame into `frame` under a lock that
 * it only tries to take. On each `draw`, `updateSpectrum` turns a waiting frame into the levels in
 * `latest`, `smooth` moves `displayed` towards them, and `holdPeaks` lets `peak` follow;
 * `drawSpectrum` paints both lists over columns cached by `columnsFor`. The order matters, since
 * each step reads what the one before has written. `onStreamBlock` fills `latest` directly,
 * without the hand-over.
 */
#include "effects/equalizer/editor/CFFTRenderer.h"

#include "canvas/AggCanvas.h"
#include "effects/equalizer/editor/CRealFFT.h"
#include "gui/CDrawContext.h"
#include "gui/CView.h"
#include "gui/CanvasPathAdaptor.h"
#include "platform/ipp/Vector.h"

#include <cmath>
#include <new>
#include <numbers>

namespace Moxel {
namespace {

constexpr int kDefaultSize = 2048;

// A level is 20 log10 of a bin's power, plus the lift: it moves by 2 for each decibel of the signal.
constexpr float kLift = 40.0f;
constexpr float kRange = 90.0f;  // from the bottom edge up to 0 at the top
constexpr float kFloor = -kRange;
// Levels above 0 are kept up to here, so a loud bin runs out over the top edge and is left to the
// clip.
constexpr float kCeiling = 100.0f;
// Below the floor, so that the first level to arrive counts as a rise and is taken over at once.
constexpr float kInitialLevel = -200.0f;

// Shares of the remaining distance, each time.
constexpr double kCurveFall = 0.1;
constexpr double kPeakFall = 0.05;
constexpr double kStreamFall = 0.8;
constexpr std::uint8_t kHoldDraws = 10;
constexpr float kSmallestMagnitude = 1e-19f;

constexpr double kBottomAlphaShare = 0.2;
constexpr double kGradientProfile = 0.7;

// A three-term cosine window, with the cosine of the double angle folded into the square: 0.34 +
// 0.16 - 0.5 = 0 at both ends, and close to 0.34 + 0.16 + 0.5 = 1 in the middle. The size must be
// above 1, as it is divided by size - 1.
std::vector<float> blackmanWindow(int size) {
    std::vector<float> window(size);
    for (int i = 0; i < size; ++i) {
        const double cosine = std::cos(2 * std::numbers::pi * i / (size - 1));
        window[i] = static_cast<float>(0.34 + cosine * (0.16 * cosine - 0.5));
    }
    return window;
}

/// NaN lies on the floor.
float levelOf(float power) {
    const float level = fastmath::gainToDb(power) + kLift;
    // A comparison with NaN is false, which picks the floor. A power of 0.01 gives -40 + 40 = 0,
    // the top edge.
    return level > kFloor ? std::min(level, kCeiling) : kFloor;
}

float fallTowards(float value, float target, double share) {
    constexpr double kDenormalGuard = 1e-24;
    // From -20 towards -90 with a share of 0.1 the step is -7, to -27. The tiny addend keeps a
    // value that decays to zero from becoming a denormal, which is slow to compute with.
    return static_cast<float>(value + kDenormalGuard + (double{target} - value) * share);
}

float riseOrFall(float value, float target, double fallShare) {
    return target > value ? target : fallTowards(value, target, fallShare);
}

/// Between two bins the curve follows a raised cosine.
float levelAt(std::span<const float> levels, const CFFTRenderer::Column& column) {
    // Also catches a NaN position. It must precede the lookups, as `columnsFor` sets no index for
    // columns past the transform.
    if (!(column.bin < static_cast<float>(levels.size())))
        return kFloor;
    const float lower = levels[column.index];
    const float upper = levels[std::min(column.index + 1, levels.size() - 1)];
    return lower + (upper - lower) * column.weight;
}

}  // namespace

CFFTRenderer::CFFTRenderer(int minFrequency, int maxFrequency)
    : axis{static_cast<float>(minFrequency), static_cast<float>(maxFrequency)} {
    setFFTSize(kDefaultSize);
    setHopSize(kDefaultSize);
}

void CFFTRenderer::setFFTSize(int size) {
    if (!createComplexFftSpec(fftSpec, fftOrder(size), FftScaling::ForwardByN, FftHint::Fast, fftWork) ||
        !frame.allocate(size, 1))
        throw std::bad_alloc();
    ring.assign(size, 0.0f);
    window = blackmanWindow(size);
    complexFrame.assign(2 * size, 0.0f);
    latest.assign(size, kFloor);
    displayed.assign(size, kInitialLevel);
    peak.assign(size, kInitialLevel);
    holdCounters.assign(size, 0);
    fftSize = size;
    collected = 0;
    // Hop and block length are held to `fftSize`, so both are clamped again now that it has
    // changed.
    setHopSize(hop);
    setBlockLength(blockLength);
}

// Collecting

void CFFTRenderer::feedStereo(const float* left, const float* right, int count, CView* view) {
    for (int done = 0; done < count;) {
        const int length = std::min(count - done, fftSize - collected);
        float* next = ring.data() + collected;
        ippsCopy_32f(left + done, next, length);
        if (right) {
            ippsAdd_32f_I(right + done, next, length);
            ippsMulC_32f_I(0.5f, next, length);
        }
        done += length;
        collected += length;
        if (collected < fftSize)
            return;

        publishFrame();
        // The tail becomes the start of the next frame: with 2048 points and a hop of 512, 1536
        // samples are kept and 512 more complete it. A hop as long as the frame keeps nothing.
        collected = fftSize - hop;
        ippsMove_32f(ring.data() + hop, ring.data(), collected);
        if (view)
            view->requestUpdate();
    }
}

void CFFTRenderer::publishFrame() {
    if (!frame.tryLock())
        return;
    ippsCopy_32f(ring.data(), frame.channel(0), fftSize);
    frameReady = true;
    frame.unlock();
}

// Analysing

bool CFFTRenderer::updateSpectrum() {
    if (!frameReady || !frame.tryLock())
        return false;
    const float* samples = frame.channel(0);
    for (int i = 0; i < fftSize; ++i) {
        complexFrame[2 * i] = window[i] * samples[i];
        complexFrame[2 * i + 1] = 0.0f;
    }
    frameReady = false;
    // Released before the transform, so the audio thread can find the lock busy only while the
    // samples are windowed.
    frame.unlock();

    ippsFFTFwd_CToC_32fc(complexFrame.data(), complexFrame.data(), fftSpec.get(), fftWork.get());
    ippsPowerSpectr_32fc(complexFrame.data(), latest.data(), fftSize);
    std::ranges::transform(latest, latest.begin(), levelOf);
    return true;
}

void CFFTRenderer::onStreamBlock(const void*, const float* samples, int count) {
    std::vector<float> streamWork(fftSize);
    for (int i = 0; i < std::min(count, blockLength); ++i)
        streamWork[i] = samples[i] * window[i];
    CRealFFT::forward(streamWork.data(), fftSize);
    for (int bin = 0; bin < blockLength / 2; ++bin) {
        // A real tone is split between a bin and its mirror image, hence the doubling.
        const float magnitude = 2.0f * std::hypot(streamWork[2 * bin], streamWork[2 * bin + 1]);
        latest[bin] = std::max(kSmallestMagnitude, riseOrFall(latest[bin], magnitude, kStreamFall));
    }
}

void CFFTRenderer::smooth() {
    for (int bin = 0; bin < fftSize; ++bin)
        displayed[bin] = riseOrFall(displayed[bin], latest[bin], kCurveFall);
}

void CFFTRenderer::holdPeaks() {
    bool anyRose = false;
    for (int bin = 0; bin < blockLength; ++bin) {
        anyRose |= displayed[bin] > peak[bin];
        peak[bin] = std::max(peak[bin], displayed[bin]);
    }
    // One rise renews the hold of the whole block, so the peaks wait together: the draw of the
    // rise and the nine after it leave them in place, and the next one starts the fall.
    if (anyRose)
        std::fill_n(holdCounters.begin(), blockLength, kHoldDraws);
    for (int bin = 0; bin < blockLength; ++bin) {
        if (holdCounters[bin] > 0)
            --holdCounters[bin];
        else
            peak[bin] = fallTowards(peak[bin], displayed[bin], kPeakFall);
    }
}

// Drawing

std::span<const CFFTRenderer::Column> CFFTRenderer::columnsFor(int width, int size) {
    // The span handed out holds until a call with another key, which refills the same list.
    const ColumnKey key{width, size, sampleRate};
    if (key == columnKey)
        return columns;
    columnKey = key;
    const float binWidth = sampleRate / static_cast<float>(size);
    columns.resize(std::max(width, 0));
    for (int x = 0; x < width; ++x) {
        // At 44100 Hz and 2048 points a bin is 21.53 Hz wide, so 1000 Hz falls at 46.44: index 46,
        // weight 0.41.
        const float bin = axis.frequencyAt(static_cast<float>(x), static_cast<float>(width)) / binWidth;
        Column& column = columns[x];
        column.bin = bin;
        if (!(bin < static_cast<float>(size)))
            continue;  // beyond every list of levels
        column.index = static_cast<size_t>(bin);
        column.weight =
            0.5f - 0.5f * fastmath::cos(std::numbers::pi_v<float> * (bin - static_cast<float>(column.index)));
    }
    return columns;
}

void CFFTRenderer::draw(CDrawContext& context, const CRect& rect) {
    updateSpectrum();
    smooth();
    context.setLineWidth(1.0);
    // The lower half is enough, since the upper bins of a real signal mirror it.
    drawSpectrum(context, std::span(displayed).first(fftSize / 2), fftSize, rect, true, lineColor, fillColor);
    if (!peakEnabled)
        return;
    holdPeaks();
    if (blockLength == 0)
        return;  // without bins the peaks would lie along the bottom edge, below the caller's clip
    context.setLineWidth(0.5);
    drawSpectrum(context, std::span(peak).first(blockLength), fftSize, rect, false, lineColor, fillColor);
}

void CFFTRenderer::drawSpectrum(CDrawContext& context, std::span<const float> levels, int size, const CRect& rect,
                                bool filled, CColor line, CColor fill) {
    AggCanvas* canvas = context.getCanvas();
    if (!canvas)
        return;
    const std::span<const Column> placed = columnsFor(static_cast<int>(rect.getWidth()), size);

    CanvasPathAdaptor path(*canvas, context.getOffset());
    path.moveTo({rect.left, rect.bottom});
    path.snap = true;
    for (int x = 0; x < static_cast<int>(placed.size()); ++x) {
        const float level = levelAt(levels, placed[x]);
        // A level of -90 lies on the bottom edge, -45 half way up and 0 at the top.
        path.lineTo({rect.left + x, rect.bottom - (level - kFloor) / kRange * rect.getHeight()});
    }
    path.snap = false;
    if (filled) {
        path.lineTo({rect.right, rect.bottom});
        path.closePath();
    }

    // The gradient is set in canvas coordinates, so the offset is added here; the path gets it
    // through its adaptor.
    const CRect area = rect.movedBy(context.getOffset());
    const CColor faded = fill.withAlpha(static_cast<std::uint8_t>(fill.alpha * kBottomAlphaShare));
    context.setFrameColor(line);
    canvas->setFillLinearGradient(0.0, area.top, 0.0, area.bottom, fill.packed(), faded.packed(), kGradientProfile);
    path.draw(filled ? kDrawFilledAndStroked : kDrawStroked);
}

}  // namespace Moxel
