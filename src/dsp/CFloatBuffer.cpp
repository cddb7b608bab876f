/*
 * Stretches or shrinks one buffer onto another's length by repeating or skipping samples.
 */
#include "dsp/CFloatBuffer.h"

namespace DSP::MEMORY {

void CFloatBuffer::stretchFrom(const CFloatBuffer* source, int n) {
    if (!source || n < 0 || sampleCount == 0)
        return;
    const auto sourceLength = static_cast<float>(source->length());
    // From 4 samples to 8 the step is 0.5, so each is used twice.
    const float step = sourceLength / static_cast<float>(sampleCount);
    float position = 0.0f;
    for (int i = 0; i < sampleCount && position < sourceLength; ++i, position += step)
        samples[i] = source->data()[static_cast<int>(position)];
}

}  // namespace DSP::MEMORY
