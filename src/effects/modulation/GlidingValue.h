#pragma once

/// [audio] A value that covers a fixed share of the way to its target with each sample. Once rounding has brought it
/// to rest it costs next to nothing.
class GlidingValue {
public:
    GlidingValue(float initial, double sharePerSample) : share(sharePerSample), value(initial), target(initial) {}

    void setTarget(float newTarget) {
        isMoving |= newTarget != target;
        target = newTarget;
    }

    void jumpToTarget() {
        value = target;
        isMoving = true;
    }

    float next() {
        if (isMoving) [[unlikely]] {
            const float before = value;
            value = static_cast<float>(value + kDenormalGuard + (double{target} - value) * share);
            isMoving = value != before;
        }
        return value;
    }

private:
    static constexpr double kDenormalGuard = 1e-19;

    double share;
    float value;
    float target;
    bool isMoving = true;
};
