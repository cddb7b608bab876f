#pragma once

#include <cstdint>
#include <string>

namespace Plinx {

/// Looks up "KEY=value" lines in a block of text, which it does not copy. A key is found wherever it occurs first,
/// and the run of spaces and '=' behind it is skipped.
class ParseKeyValueReply {
public:
    ParseKeyValueReply(const char* text, int32_t length) : text(text), length(length) {}

    /// The value up to the end of its line; empty when the key is missing. Valid until the next look-up.
    const std::string& getValue(const char* key);
    /// True when the value is exactly "1".
    bool getBool(const char* key) { return getValue(key) == "1"; }

private:
    std::string result;
    const char* text;
    int32_t length;
};

}  // namespace Plinx
