#pragma once

#include "CORE/Bytes.h"
#include "effects/impulse/DecodedSamples.h"

/// How interleaved sample frames lie in a file.
struct SampleLayout {
    enum class Encoding {
        Unsigned8,
        Signed8,
        Signed16,
        Signed24,
        Signed32,
        Float32,
        Float32In24BitScale,  ///< full scale is 2^23
    };

    static std::size_t bytesPerSample(Encoding encoding);

    /// Whether a frame has room for its channels, and has any.
    bool isValid() const { return channels > 0 && frameSize >= channels * bytesPerSample(encoding); }

    /// Every whole frame of a valid layout; floats that are NaN or absurdly large become 0. Mono goes to both sides,
    /// and so does the first of more than two channels, except that 24-bit integers give their first two.
    DecodedSamples decode(Core::ByteSpan data) const;
    /// As `decode`, into the frames from `firstFrame` on; those beyond the end of `samples` are left out.
    void decodeInto(Core::ByteSpan data, DecodedSamples& samples, std::size_t firstFrame) const;

    Encoding encoding;
    std::endian byteOrder;
    std::size_t channels;
    std::size_t frameSize;  ///< bytes
};
