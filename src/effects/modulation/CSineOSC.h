#pragma once

#include "effects/modulation/GeneratorBase.h"

#include <cmath>

namespace DSP::Generators {

/// A sine made by turning a point round the origin, so that a sample needs no trigonometry.
class CSineOSC final : public GeneratorBase {
public:
    CSineOSC() { updateCoefficients(); }

    /// At most 10 Hz below half the sample rate.
    void setFrequency(double hertz) override;

    float nextValue() override {
        if (jumpPending) [[unlikely]] {
            phasor = pending;
            jumpPending = false;
        }
        phasor.turn(cosine, sine);
        return phasor.x;
    }
    double nextValueDouble() override;

    /// Back to phase 0.
    void reset() override;

    /// Has the next `nextValue` move on by the change in the offset.
    void setPhaseOffset(double cycles) override;

    /// Starts `nextValue` again, at this phase less the offset that had been applied.
    void restartAtPhase(double cycles) override;

private:
    /// x = sin(phase), y = -cos(phase).
    template <class Real>
    struct Phasor {
        /// A rounded rotation also scales, by up to 1e-7 a turn. Left alone, that doubles the sine within minutes.
        static constexpr int kTurnsBetweenCorrections = 256;

        Real x = 0;
        Real y = -1;
        int turns = 0;

        void turn(Real cos, Real sin) {
            const Real turnedX = x * cos - y * sin;
            y = y * cos + x * sin;
            x = turnedX;
            if (++turns == kTurnsBetweenCorrections) [[unlikely]] {
                const double length = std::sqrt(double{x} * x + double{y} * y);
                *this = {static_cast<Real>(x / length), static_cast<Real>(y / length)};
            }
        }
    };

    void updateCoefficients() override;

    /// `from`, moved on by the difference between `cycles` and the applied offset.
    Phasor<float> shifted(Phasor<float> from, double cycles) const;

    float cosine = 1.0f;  // of the angle of one sample
    float sine = 0.0f;
    Phasor<float> phasor;
    Phasor<double> doublePhasor;
    Phasor<float> pending;
    bool jumpPending = false;
    double appliedOffset = 0.0;
};

}  // namespace DSP::Generators
