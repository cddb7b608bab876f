#pragma once

#include "effects/impulse/files/CChunkFileReader.h"
#include "effects/impulse/files/SampleLayout.h"

/// Reads AIFF files of 8, 16, 20, 24 and 32 bits, and AIFC files of 32-bit floats.
class CAIFFReader final : public CChunkFileReader {
public:
    float getSampleRate() const override { return sampleRate; }
    std::optional<DecodedSamples> getSamples() const override;
    std::size_t getAnnouncedFrameCount() const override;
    void clear() override;

private:
    static constexpr float kNoRate = -1.0f;

    bool parseBytes(Core::ByteSpan file) override;
    std::string_view sampleChunkId() const override { return "SSND"; }
    /// An empty chunk counts as none.
    ChunkUse useOf(std::string_view id, std::size_t size) const override {
        return size > 0 && (id == "COMM" || id == "SSND") ? ChunkUse::kWhole : ChunkUse::kNone;
    }
    bool parseCommon(Core::ByteSpan body, bool hasCompressionType);

    std::optional<SampleLayout> layout;
    std::size_t declaredFrames = 0;
    float sampleRate = kNoRate;
};

uint64_t readBigEndian64(std::span<const uint8_t, 8> bytes);

/// The value of a big-endian 80-bit float; 0 for one that is denormal or not finite.
double extendedToDouble(std::span<const uint8_t, 10> bytes);
