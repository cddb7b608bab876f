#pragma once

#include "CORE/Bytes.h"

#include <optional>

/// A compressed block: a 16-byte header, then a zlib stream (tag "ZROC") or the bytes themselves ("zroc").
namespace Core::ZrocBlock {

/// The length of the content; 0 when this is no block.
unsigned rawSize(ByteSpan block);
/// Turns the data into a block in place, unless that would be longer.
void pack(void* data, unsigned* length);
/// The content; none when the block is damaged.
std::optional<Bytes> unpack(ByteSpan block);
/// `*outLength` gives the room and receives the length. 0 on success, -5 for too little room, -3 for damage.
int unpack(const void* block, unsigned blockLength, void* out, unsigned* outLength);

}  // namespace Core::ZrocBlock
