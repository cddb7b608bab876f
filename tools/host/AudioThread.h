#pragma once

#include "host/Plugin.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace Host {

/// Plays a loop through a plug-in on another thread, at the pace of real time, for as long as it lives. The output
/// is thrown away.
class AudioThread {
public:
    /// The loop holds at least one frame.
    AudioThread(Plugin& plugin, Stereo loop)
        : thread([this, &plugin, input = std::move(loop)](std::stop_token stop) { play(plugin, input, stop); }) {}

    int blocksPlayed() const { return blocks; }

private:
    void play(Plugin& plugin, const Stereo& loop, const std::stop_token& stop) {
        Stereo output(static_cast<size_t>(plugin.blockSize()));
        std::chrono::time_point<std::chrono::steady_clock, std::chrono::duration<double>> due =
            std::chrono::steady_clock::now();
        for (size_t at = 0; !stop.stop_requested(); ++blocks) {
            const size_t frames = std::min(output.size(), loop.size() - at);
            plugin.process({{&loop.left[at], &loop.right[at]},
                            {output.left.data(), output.right.data()},
                            static_cast<int>(frames)});
            at = (at + frames) % loop.size();
            due += std::chrono::duration<double>(static_cast<double>(frames) / plugin.sampleRate());
            std::this_thread::sleep_until(due);
        }
    }

    std::atomic<int> blocks{0};
    std::jthread thread;
};

}  // namespace Host
