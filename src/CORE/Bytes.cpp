/*
 * Appends raw bytes, zeros and fixed-width text fields to the writer's growing buffer.
 */
#include "CORE/Bytes.h"

namespace Core {

void ByteWriter::bytes(ByteSpan source) {
    out.insert(out.end(), source.begin(), source.end());
}

void ByteWriter::zeros(std::size_t count) {
    out.resize(out.size() + count);
}

void ByteWriter::field(std::string_view source, std::size_t fieldSize) {
    // A `fieldSize` of 4 keeps 3 characters and leaves 1 zero; with 0 the `max` stops the
    // subtraction from wrapping round.
    const std::string_view kept = source.substr(0, std::max<std::size_t>(fieldSize, 1) - 1);
    text(kept);
    zeros(fieldSize - kept.size());
}

}  // namespace Core
