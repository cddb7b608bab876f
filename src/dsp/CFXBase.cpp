/*
 * Carries a count of silent frames from block to block, and stops at a block's first sound.
 */
#include "dsp/CFXBase.h"

#include "dsp/Silence.h"

namespace libFX {

void CFXBase::updateSilenceCounter(const StereoBuffer& in, int frames) {
    for (int i = 0; i < frames; ++i) {
        silenceCounter = countSilentFrame(silenceCounter, in.left[i], in.right[i]);
        if (silenceCounter == 0)
            return;
    }
}

}  // namespace libFX
