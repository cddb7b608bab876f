#pragma once

#include "CORE/Bytes.h"

#include <functional>
#include <optional>

namespace Core {

/// [any] A zlib stream at level 9.
Bytes zlibCompress(ByteSpan data);
/// [any] The content of a zlib stream; none when it is damaged, cut or longer than `maxSize`. `maxSize` may come
/// from a file: no more is allocated than the stream can hold.
std::optional<Bytes> zlibUncompress(ByteSpan stream, std::size_t maxSize);

enum class DeflateFormat { kZlib, kRaw };

/// Gives the next piece of input, and nothing at the end.
using BlockSource = std::function<ByteSpan()>;
/// Takes a piece of output; false ends the work.
using BlockSink = std::function<bool(ByteSpan)>;

/// [any] Inflates in blocks of up to 16 KB. 0 when the stream came to its end, -1 when the sink refused a block,
/// -3 when the stream is damaged or cut, else zlib's code.
int inflateBlocks(DeflateFormat format, const BlockSource& source, const BlockSink& sink);

}  // namespace Core
