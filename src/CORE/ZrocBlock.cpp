#include "CORE/ZrocBlock.h"

#include "CORE/Compression.h"

#include <zlib.h>

namespace Core::ZrocBlock {

namespace {

constexpr std::string_view kDeflatedTag = "ZROC";
constexpr std::string_view kStoredTag = "zroc";
constexpr uint32_t kHeaderSize = 16;

struct Header {
    bool deflated;
    uint32_t rawLength;
    uint32_t storedLength;
};

std::optional<Header> readHeader(ByteReader& reader) {
    const std::string_view tag = reader.text(4);
    const bool known = (tag == kDeflatedTag || tag == kStoredTag) && reader.read<uint32_t>() == kHeaderSize;
    const Header header{tag == kDeflatedTag, reader.read<uint32_t>(), reader.read<uint32_t>()};
    return known && reader.ok() ? std::optional(header) : std::nullopt;
}

}  // namespace

unsigned rawSize(ByteSpan block) {
    ByteReader reader(block);
    const auto header = readHeader(reader);
    return header ? header->rawLength : 0;
}

void pack(void* data, unsigned* length) {
    const Bytes stream = zlibCompress(asBytes(data, *length));
    if (kHeaderSize + stream.size() > *length)
        return;
    ByteWriter block;
    block.text(kDeflatedTag);
    block.write<uint32_t>(kHeaderSize);
    block.write<uint32_t>(*length);
    block.write<uint32_t>(static_cast<uint32_t>(stream.size()));
    block.bytes(stream);
    std::ranges::copy(block.data(), static_cast<uint8_t*>(data));
    *length = static_cast<unsigned>(block.size());
}

std::optional<Bytes> unpack(ByteSpan block) {
    ByteReader reader(block);
    const auto header = readHeader(reader);
    if (!header)
        return std::nullopt;
    const ByteSpan stored = reader.bytes(header->deflated ? header->storedLength : header->rawLength);
    if (!reader.ok())
        return std::nullopt;
    return header->deflated ? zlibUncompress(stored, header->rawLength) : Bytes(stored.begin(), stored.end());
}

int unpack(const void* block, unsigned blockLength, void* out, unsigned* outLength) {
    if (*outLength < rawSize(asBytes(block, blockLength)))
        return Z_BUF_ERROR;
    const auto content = unpack(asBytes(block, blockLength));
    if (!content)
        return Z_DATA_ERROR;
    std::ranges::copy(*content, static_cast<uint8_t*>(out));
    *outLength = static_cast<unsigned>(content->size());
    return Z_OK;
}

}  // namespace Core::ZrocBlock
