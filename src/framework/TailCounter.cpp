/*
 * Finds the silence at a block's end by scanning backwards, then adds it to the count or restarts
 * it.
 */
#include "framework/TailCounter.h"

#include <cmath>

namespace {

int silentFramesAtEnd(const StereoBuffer& audio, int frames) {
    int end = frames;
    // NaN fails the comparison and so counts as sound.
    while (end > 0 && std::abs(audio.left[end - 1]) <= TailCounter::kSilence &&
           std::abs(audio.right[end - 1]) <= TailCounter::kSilence)
        --end;
    return frames - end;
}

}  // namespace

void TailCounter::countWholeBlock(const StereoBuffer& output, int frames) {
    if (silentFramesAtEnd(output, frames) == frames)
        addSilence(frames);
    else
        restart();
}

void TailCounter::countFrames(const StereoBuffer& output, int frames) {
    const int silence = silentFramesAtEnd(output, frames);
    // With 64 frames and the last sound in frame 40, the count restarts and becomes 23.
    if (silence < frames)
        restart();
    addSilence(silence);
}
