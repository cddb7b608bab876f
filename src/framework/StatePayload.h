#pragma once

#include "CORE/Compression.h"

/// The records behind the header of a stored state; none unless they have exactly the size that the header claims.
inline std::optional<Core::Bytes> decodeStatePayload(Core::ByteSpan stored, bool isCompressed, int32_t rawSize) {
    if (rawSize < 0)
        return std::nullopt;
    const auto size = static_cast<size_t>(rawSize);
    auto records = isCompressed ? Core::zlibUncompress(stored, size) : Core::Bytes(stored.begin(), stored.end());
    if (records && records->size() != size)
        return std::nullopt;
    return records;
}
