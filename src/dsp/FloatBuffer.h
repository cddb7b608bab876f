#pragma once

#include "platform/ipp/Memory.h"

#include <cstdint>

// Plain buffers of samples: allocation, mixing and measurement. Only the allocating functions allocate.

/// n aligned, zeroed floats; null when n < 1 or memory is short.
float* allocFloatBuffer(std::int64_t n);

/// Null is ignored.
void freeFloatBuffer(float* buffer);

/// Replaces the buffer in `slot` by n zeroed floats (null when n < 1). The content is not carried over.
void reallocFloatBuffer(float** slot, int n);

/// Owner of a buffer: `FloatBufferPtr samples{allocFloatBuffer(n)};`
using FloatBufferPtr = IppPtr<float[]>;

void clearFloatBuffer(float* samples, int n);

/// dst[i] += src[i]
void addFloatBuffer(float* dst, const float* src, int n);

/// Blends `a` towards `b` by `*factor`, which glides to `target` sample by sample. Returns the factor reached.
float crossfadeFloatBuffer(float* a, const float* b, float* factor, float target, int n);

/// The largest sample; -99 for an empty buffer.
float maxOfFloatBuffer(const float* samples, int n);

/// The smallest sample, at most 9999.
float minOfFloatBuffer(const float* samples, int n);

/// The largest magnitude; 9999 for an empty buffer.
float peakOfFloatBuffer(const float* samples, int n);

/// The largest magnitude, and in `*index` the first sample that has it. An empty buffer gives 0 and leaves `*index`.
float peakIndexOfFloatBuffer(const float* samples, int n, std::uint32_t* index);

/// The largest magnitude; 0 for an empty buffer.
float peakMagnitudeOfFloatBuffer(const float* samples, int n);

/// The smallest and the largest magnitude (0 for an empty buffer). Returns the largest.
float magnitudeRangeOfFloatBuffer(const float* samples, int n, float* smallest, float* largest);
