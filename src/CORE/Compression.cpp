/*
 * Packs and unpacks zlib data in memory, on top of a loop that inflates block by block between two
 * callbacks. The source is asked for input whenever the last piece is used up, and the sink gets
 * each block of output at once, so neither side has to hold the whole content.
 */
#include "CORE/Compression.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

namespace Core {

Bytes zlibCompress(ByteSpan data) {
    const auto dataSize = static_cast<uLong>(data.size());
    uLongf size = compressBound(dataSize);
    Bytes stream(size);
    // With room for the worst case, only memory can run out.
    if (compress2(stream.data(), &size, data.data(), dataSize, Z_BEST_COMPRESSION) != Z_OK)
        throw std::bad_alloc();
    // The buffer had the worst-case size; `compress2` has put the real one in `size`.
    stream.resize(size);
    return stream;
}

std::optional<Bytes> zlibUncompress(ByteSpan stream, std::size_t maxSize) {
    // Deflate packs at most 1032 bytes into one: a larger size can't be in the stream, so isn't reserved.
    constexpr std::size_t kLargestRatio = 1032;
    Bytes content;
    // A stream of 100 bytes reserves at most 103,200, however large `maxSize` is.
    content.reserve(std::min(maxSize, stream.size() * kLargestRatio));
    const auto append = [&](ByteSpan block) {
        content.insert(content.end(), block.begin(), block.end());
        return content.size() <= maxSize;
    };
    // The first call hands over the whole stream and leaves an empty span, which the second call
    // gives as the end of input.
    if (inflateBlocks(DeflateFormat::kZlib, [&] { return std::exchange(stream, {}); }, append) != Z_OK)
        return std::nullopt;
    return content;
}

int inflateBlocks(DeflateFormat format, const BlockSource& source, const BlockSink& sink) {
    z_stream stream{};
    // Negative window bits make zlib expect bare deflate data without header or checksum.
    int result = inflateInit2(&stream, format == DeflateFormat::kRaw ? -MAX_WBITS : MAX_WBITS);
    if (result != Z_OK)
        return result;
    // Frees zlib's state on every way out from here on, a refusing sink included.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&stream, inflateEnd);

    uint8_t block[16384];
    while (result == Z_OK) {
        // zlib reads straight from the piece, so it must stay valid until the source is called
        // again.
        if (stream.avail_in == 0) {
            const ByteSpan input = source();
            stream.next_in = input.data();
            stream.avail_in = static_cast<uInt>(input.size());
        }
        stream.next_out = block;
        stream.avail_out = sizeof block;
        result = inflate(&stream, Z_NO_FLUSH);
        // Delivered before the result is looked at, since the last block arrives together with
        // `Z_STREAM_END`.
        if (stream.next_out != block && !sink({block, stream.next_out}))
            return Z_ERRNO;
    }
    if (result == Z_STREAM_END)
        return Z_OK;
    // A cut stream ends up here: without input or pending output `inflate` answers `Z_BUF_ERROR`,
    // which ends the loop.
    return result == Z_MEM_ERROR ? Z_MEM_ERROR : Z_DATA_ERROR;
}

}  // namespace Core
