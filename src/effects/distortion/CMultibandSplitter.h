#pragma once

#include "dsp/StereoFrame.h"
#include "filterdesign/CIirFilter.h"

#include <array>
#include <emmintrin.h>
#include <span>

/// [audio] Splits a stereo signal into three bands that add up to an all-pass-filtered copy of it.
///
///     in > main split > low-branch split > low, middle
///                     > the low branch's all-pass > high
///
/// Nothing allocates after construction, and a redesign leaves the states alone.
class CMultibandSplitter {
public:
    static constexpr int kBandCount = 3;

    /// Low, middle and high.
    using Bands = std::array<StereoFrame, kBandCount>;

    enum class Split {
        LowBranch,  ///< between low and middle
        Main,       ///< between middle and high
    };

    CMultibandSplitter();

    void setSampleRate(double rate);
    void setSplitFrequency(double hertz, Split which);
    void setSlope(int decibelsPerOctave, Split which);
    void reset();

    Bands processSample(StereoFrame in) {
        const auto [belowMain, aboveMain] = main.split(in);
        const auto [low, middle] = lowBranch.split(belowMain);
        return {low, middle, compensation.process(aboveMain)};
    }

    /// The same as `processSample` frame by frame, with the same results, but one split at a time: the frames then
    /// overlap in the processor, where each frame alone waits for one filter after another.
    void processFrames(std::span<const StereoFrame> in, std::span<Bands> out) {
        for (size_t i = 0; i < in.size(); ++i) {
            const auto [belowMain, aboveMain] = main.split(in[i]);
            out[i][0] = belowMain;
            out[i][2] = aboveMain;
        }
        for (Bands& bands : out.first(in.size())) {
            const auto [low, middle] = lowBranch.split(bands[0]);
            bands = {low, middle, compensation.process(bands[2])};
        }
    }

private:
    static constexpr int kMaxOrder = 8;

    /// A designed cascade at work on both channels at once: direct form II in double precision.
    class Cascade {
    public:
        void load(const FilterDesign::CBiquadCascade& design);
        void reset() { states = {}; }

        StereoFrame process(StereoFrame in) {
            StereoDouble x = _mm_cvtps_pd(in) + FilterDesign::kDenormalGuard;
            if (isFirstOrder)
                return _mm_cvtpd_ps(runFirstOrder(x));
            for (size_t k = 0; k < activeCount; ++k)
                x = states[k].runDirectForm2(sections[k], x);
            return _mm_cvtpd_ps(x);
        }

    private:
        using StereoDouble = double __attribute__((vector_size(16)));
        static constexpr int kCapacity = FilterDesign::sectionCountFor(kMaxOrder);

        /// The direct form II of a section whose b2 and a2 are 0, without the terms that add nothing.
        StereoDouble runFirstOrder(StereoDouble x) {
            FilterDesign::SectionState<StereoDouble>& state = states[0];
            const StereoDouble w = x - sections[0].a1 * state.y1;
            const StereoDouble y = sections[0].b0 * w + sections[0].b1 * state.y1;
            state.y2 = state.y1;
            state.y1 = w;
            return y;
        }

        size_t activeCount = 0;
        bool isFirstOrder = false;  ///< the crossover's usual design: one section of the first order
        std::array<FilterDesign::BasicSection<StereoDouble>, kCapacity> sections{};
        std::array<FilterDesign::SectionState<StereoDouble>, kCapacity> states{};
    };

    struct Crossover {
        FilterDesign::CIirFilter filter{kMaxOrder};
        Cascade first;
        Cascade second;
        Cascade allpass;

        /// The lower band and the upper one.
        std::array<StereoFrame, 2> split(StereoFrame in) {
            const StereoFrame lower = second.process(first.process(in));
            return {lower, allpass.process(in) - lower};
        }
    };

    Crossover& crossoverOf(Split which) { return which == Split::Main ? main : lowBranch; }
    void loadCoefficients(Crossover& crossover);

    Crossover main;
    Crossover lowBranch;
    Cascade compensation;  ///< gives the high band the phase shift that the low branch gives the other two
};
