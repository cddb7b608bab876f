#include "dsp/CSimpleMonoDelay.h"

#include "platform/ipp/Vector.h"

#include <algorithm>

namespace DSP::DELAY {

void CSimpleMonoDelay::processBlock(const float* in, float* out, int n) {
    if (length == 0) {
        if (out)
            ippsCopy_32f(in, out, n);
        return;
    }
    // Up to the next wrap, what is written and what is read lie in different halves of the ring.
    for (int done = 0; done < n;) {
        const int run = std::min(n - done, 2 * length - std::max(readPos, writePos));
        ippsCopy_32f(in + done, &buffer[writePos], run);
        if (out)
            ippsCopy_32f(&buffer[readPos], out + done, run);
        advance(run);
        done += run;
    }
}

}  // namespace DSP::DELAY
