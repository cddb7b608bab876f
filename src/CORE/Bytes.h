#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Core {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan asBytes(const void* data, std::size_t size) {
    return {static_cast<const uint8_t*>(data), size};
}
inline ByteSpan asBytes(std::string_view text) {
    return asBytes(text.data(), text.size());
}
inline std::string_view asText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The value of a multi-character constant: the last character in the lowest byte, so "IGN" is 0x0049474E.
constexpr int32_t fourCC(std::string_view code) {
    uint32_t value = 0;
    for (char c : code)
        value = value << 8 | static_cast<uint8_t>(c);
    return static_cast<int32_t>(value);
}

template <class T>
concept Serialisable = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Reads untrusted bytes front to back. A read past the end gives zero or nothing and fails the reader for good, so
/// a parser can read a whole record and ask `ok` once.
class ByteReader {
public:
    explicit ByteReader(ByteSpan source, std::endian byteOrder = std::endian::little)
        : data(source), order(byteOrder) {}

    bool ok() const { return !failed; }
    std::size_t position() const { return at; }
    std::size_t remaining() const { return data.size() - at; }

    template <Serialisable T>
    T read() {
        std::array<uint8_t, sizeof(T)> raw{};
        std::ranges::copy(bytes(sizeof(T)), raw.begin());
        if (order != std::endian::native)
            std::ranges::reverse(raw);
        return std::bit_cast<T>(raw);
    }

    /// A negative length from a file converts to a count that fails.
    ByteSpan bytes(std::size_t count) {
        if (failed || count > remaining()) {
            failed = true;
            at = data.size();
            return {};
        }
        at += count;
        return data.subspan(at - count, count);
    }

    ByteSpan rest() { return bytes(remaining()); }
    void skip(std::size_t count) { bytes(count); }
    void seek(std::size_t offset) {
        at = 0;
        skip(offset);
    }

    /// Exactly `count` bytes, such as a tag.
    std::string_view text(std::size_t count) { return asText(bytes(count)); }
    /// A field of `size` bytes, up to its first NUL.
    std::string_view field(std::size_t size) {
        const std::string_view whole = text(size);
        return whole.substr(0, whole.find('\0'));
    }

private:
    ByteSpan data;
    std::endian order;
    std::size_t at = 0;
    bool failed = false;
};

/// Builds a block of bytes front to back.
class ByteWriter {
public:
    explicit ByteWriter(std::endian byteOrder = std::endian::little) : order(byteOrder) {}

    std::size_t size() const { return out.size(); }
    const Bytes& data() const { return out; }
    Bytes take() { return std::move(out); }

    /// The width is always spelt out: `write<int32_t>(count)`.
    template <Serialisable T>
    void write(std::type_identity_t<T> value) {
        auto raw = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
        if (order != std::endian::native)
            std::ranges::reverse(raw);
        bytes(raw);
    }

    void bytes(ByteSpan source);
    void zeros(std::size_t count);
    /// Exactly the bytes of the text, such as a tag.
    void text(std::string_view source) { bytes(asBytes(source)); }
    /// A field of `fieldSize` bytes: the text, cut to leave room for a terminator, padded with NUL.
    void field(std::string_view source, std::size_t fieldSize);

private:
    Bytes out;
    std::endian order;
};

}  // namespace Core
