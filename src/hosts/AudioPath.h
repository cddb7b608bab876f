#pragma once

#include "framework/NerraOS.h"

#include <algorithm>

namespace Nerra {

/// The room that a wrapper keeps for MIDI: only a block with more events allocates.
inline constexpr size_t kUsualMidiEventCount = 512;

/// [audio] Has the central object process a block in pieces of at most `longest` frames. `prepare` sees each piece
/// first, and may shorten it.
template <class Prepare>
void processInPieces(NerraOS& central, AudioBlock& block, double sampleRate, int longest, Prepare prepare) {
    for (int remaining = block.frameCount; remaining > 0; remaining -= block.frameCount) {
        block.frameCount = std::min(remaining, longest);
        prepare(block);
        central.process(block);
        block.advance(block.frameCount, sampleRate);
    }
}

/// The longest piece that the central object takes of so many frames.
inline int longestPiece(const NerraOS& central, int frames) {
    const int limit = central.getMaxSubBlockSize();
    return limit > 0 ? std::min(limit, frames) : frames;
}

}  // namespace Nerra
