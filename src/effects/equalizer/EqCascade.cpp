#include "effects/equalizer/EqCascade.h"

#include "effects/equalizer/CFXEQ_Band.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>

namespace Eq {

/// The bands' coefficients and states, band k in lane k, for the length of a block.
class Cascade {
public:
    static void run(std::span<CFXEQ_Band* const> bands, const StereoBuffer& in, StereoBuffer& out, int frames) {
        if (frames <= 0)
            return;
        switch (std::min<size_t>(bands.size(), kBandCount)) {
        case 0:
            if (in.left != out.left || in.right != out.right)
                out.copyChannelsFrom(in, frames);
            return;
        case 1:
            return Cascade(bands).filter<1>(in, out, frames);
        case 2:
            return Cascade(bands).filter<2>(in, out, frames);
        case 3:
            return Cascade(bands).filter<3>(in, out, frames);
        default:
            return Cascade(bands).filter<4>(in, out, frames);
        }
    }

private:
    using Lanes = StereoFrame;

    /// Frames between one band and the next.
    static constexpr int kLag = 2;

    /// The last two inputs and outputs of both channels.
    struct States {
        Lanes x1l{}, x2l{}, y1l{}, y2l{};
        Lanes x1r{}, x2r{}, y1r{}, y2r{};
    };

    explicit Cascade(std::span<CFXEQ_Band* const> list) : bands(list) {
        for (size_t k = 0; k < bands.size() && k < kBandCount; ++k) {
            const CFXEQ_Band& band = *bands[k];
            b0[k] = band.b0[0];
            b1[k] = band.b1[0];
            b2[k] = band.b2[0];
            a1[k] = band.a1[0];
            a2[k] = band.a2[0];
            start.x1l[k] = band.x1[0];
            start.x2l[k] = band.x2[0];
            start.y1l[k] = band.y1[0];
            start.y2l[k] = band.y2[0];
            start.x1r[k] = band.x1[1];
            start.x2r[k] = band.x2[1];
            start.y1r[k] = band.y1[1];
            start.y2r[k] = band.y2[1];
        }
    }

    /// Lane 0 becomes `x`, each other lane the one below it.
    static Lanes shiftIn(Lanes lower, float x) {
        const __m128 shifted = _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(lower), 4));
        return _mm_move_ss(shifted, _mm_set_ss(x));
    }

    /// `on` where the mask is set, `off` elsewhere.
    static Lanes choose(__m128 mask, Lanes on, Lanes off) {
        return _mm_or_ps(_mm_and_ps(mask, on), _mm_andnot_ps(mask, off));
    }

    /// Takes every band one frame further: band 0 reads the given input, band k + 1 the output that band k produced
    /// two steps before. Each lane computes as `CFXEQ_Band::process` does.
    void advance(States& s, float left, float right) const {
        const Lanes guard = bothChannels(CFXEQ_Band::kDenormalGuard);
        const Lanes xl = shiftIn(s.y2l, left);
        const Lanes xr = shiftIn(s.y2r, right);
        const Lanes yl = b0 * xl + b1 * s.x1l + b2 * s.x2l - a1 * s.y1l - a2 * s.y2l + guard;
        const Lanes yr = b0 * xr + b1 * s.x1r + b2 * s.x2r - a1 * s.y1r - a2 * s.y2r + guard;
        s = {xl, s.x1l, yl, s.y1l, xr, s.x1r, yr, s.y1r};
    }

    /// Band k works on frame `step - kLag * k`. Before its first frame a band keeps the states it came with; after
    /// its last it runs on, idle, so that the band after it still finds its input where the wavefront puts it, and
    /// hands back the states it had at its last frame.
    template <int kBands>
    void filter(const StereoBuffer& in, StereoBuffer& out, int frames) {
        constexpr int kFill = kLag * (kBands - 1);  // steps until the last band has its first frame
        const int steps = frames + kFill;
        const int lastFrame = frames - 1;
        std::array<States, kFill + 1> ends;  // after the step on which band k had its last frame, in entry kLag * k

        States s = start;
        const auto edgeStep = [&](int step) {
            advance(s, step < frames ? in.left[step] : 0.0f, step < frames ? in.right[step] : 0.0f);
            if (step < kFill)
                holdUnstarted(s, step);
            else
                writeOutput<kBands>(s, out, step - kFill);
            if (step >= lastFrame)
                ends[step - lastFrame] = s;
        };

        int step = 0;
        for (; step < std::min(kFill, steps); ++step)
            edgeStep(step);
        if (step < lastFrame) {
            s = filterWhole<kBands>(s, in, out, step, lastFrame);
            step = lastFrame;
        }
        for (; step < steps; ++step)
            edgeStep(step);

        for (int k = 0; k < kBands; ++k)
            handBack(k, ends[kLag * k]);
    }

    /// The steps from `begin` to `end`, in which every band has a frame of the block and none its last. The states
    /// are a copy, which stays in registers whatever the output overwrites.
    template <int kBands>
    States filterWhole(States s, const StereoBuffer& in, StereoBuffer& out, int begin, int end) const {
        constexpr int kFill = kLag * (kBands - 1);
        for (int step = begin; step < end; ++step) {
            // Both inputs are read before an output is written, whichever buffers they are.
            advance(s, in.left[step], in.right[step]);
            writeOutput<kBands>(s, out, step - kFill);
        }
        return s;
    }

    /// Gives the bands that have not had a frame yet back the states that they started with.
    void holdUnstarted(States& s, int step) const {
        // Lane k has started once step >= kLag * k.
        const auto startedBy = [step](int k) { return step >= kLag * k ? -1 : 0; };
        const __m128 mask = _mm_castsi128_ps(_mm_set_epi32(startedBy(3), startedBy(2), startedBy(1), startedBy(0)));
        s = {choose(mask, s.x1l, start.x1l), choose(mask, s.x2l, start.x2l), choose(mask, s.y1l, start.y1l),
             choose(mask, s.y2l, start.y2l), choose(mask, s.x1r, start.x1r), choose(mask, s.x2r, start.x2r),
             choose(mask, s.y1r, start.y1r), choose(mask, s.y2r, start.y2r)};
    }

    template <int kBands>
    static void writeOutput(const States& s, StereoBuffer& out, int frame) {
        out.left[frame] = s.y1l[kBands - 1];
        out.right[frame] = s.y1r[kBands - 1];
    }

    void handBack(int k, const States& s) const {
        CFXEQ_Band& band = *bands[k];
        band.x1 = Lanes{s.x1l[k], s.x1r[k]};
        band.x2 = Lanes{s.x2l[k], s.x2r[k]};
        band.y1 = Lanes{s.y1l[k], s.y1r[k]};
        band.y2 = Lanes{s.y2l[k], s.y2r[k]};
    }

    std::span<CFXEQ_Band* const> bands;
    Lanes b0{}, b1{}, b2{}, a1{}, a2{};
    States start;
};

void filterInSeries(std::span<CFXEQ_Band* const> bands, const StereoBuffer& in, StereoBuffer& out, int frames) {
    Cascade::run(bands, in, out, frames);
}

}  // namespace Eq
