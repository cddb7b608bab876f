#pragma once

#include "CORE/Bytes.h"

#include <optional>

namespace Core {

/// [any] Whether so many compressed bytes can hold so much. Ask before allocating what a file claims.
constexpr bool isPlausibleInflatedSize(std::size_t compressedSize, std::size_t inflatedSize) {
    constexpr std::size_t kBestDeflateRatio = 1032;
    return inflatedSize / kBestDeflateRatio <= compressedSize;
}

/// [any] A zlib stream at level 9.
Bytes zlibCompress(ByteSpan data);
/// [any] The content of a zlib stream; none when it is damaged, cut or longer than `maxSize`. `maxSize` may come
/// from a file: no more is allocated than the stream can hold.
std::optional<Bytes> zlibUncompress(ByteSpan stream, std::size_t maxSize);

}  // namespace Core
