#pragma once

#include "CORE/Compression.h"

/// The most bytes that any part of a state may unpack to: about twice the largest that we write, with its impulse of
/// five minutes. The parts are compressed inside each other, so a few kilobytes could otherwise ask for gigabytes.
inline constexpr int32_t kMaxStatePayloadSize = 100 * 1024 * 1024;

/// The records behind the header of a stored state; none unless they have exactly the size that the header claims.
inline std::optional<Core::Bytes> decodeStatePayload(Core::ByteSpan stored, bool isCompressed, int32_t rawSize) {
    if (rawSize < 0 || rawSize > kMaxStatePayloadSize)
        return std::nullopt;
    const auto size = static_cast<size_t>(rawSize);
    auto records = isCompressed ? Core::zlibUncompress(stored, size) : Core::Bytes(stored.begin(), stored.end());
    if (records && records->size() != size)
        return std::nullopt;
    return records;
}
