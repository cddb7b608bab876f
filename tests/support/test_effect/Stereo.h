#pragma once

#include "framework/CInsertFX.h"
#include "framework/NerraOS.h"

#include <algorithm>
#include <vector>

/// Audio for tests that drive an effect or a plug-in directly.
struct Stereo {
    std::vector<float> left;
    std::vector<float> right;

    explicit Stereo(int frames, float value = 0.0f) : left(frames, value), right(frames, value) {}

    static Stereo impulse(int frames, float height) {
        Stereo audio(frames);
        audio.left[0] = audio.right[0] = height;
        return audio;
    }

    int frames() const { return static_cast<int>(left.size()); }
    StereoBuffer view(int start, int count) { return {left.data() + start, right.data() + start, count}; }

    /// A block that has this audio as both input and output.
    AudioBlock inPlaceBlock() {
        float* channels[] = {left.data(), right.data()};
        return {channels, 1, channels, 1, frames()};
    }

    bool operator==(const Stereo&) const = default;
};

/// The effect's output, processed in blocks of its block size.
inline Stereo render(CInsertFX& effect, Stereo input, const TransportInfo& transport = {}) {
    Stereo output(input.frames());
    TransportInfo position = transport;
    for (int start = 0; start < input.frames(); start += effect.getBlockSize()) {
        const int count = std::min(effect.getBlockSize(), input.frames() - start);
        StereoBuffer in = input.view(start, count);
        StereoBuffer out = output.view(start, count);
        effect.process(in, out, &position, count);
        position.advance(count, effect.getSampleRate());
    }
    return output;
}

/// The plug-in's output, processed in place.
inline Stereo render(NerraOS& plugin, Stereo audio) {
    AudioBlock block = audio.inPlaceBlock();
    plugin.process(block);
    return audio;
}
