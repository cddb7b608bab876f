/*
 * Edits text in a borrowed buffer of fixed size. `assign` keeps the last byte NUL, and the other
 * methods rely on that terminator to find the end.
 */
#include "CORE/CString.h"

#include "CORE/Strings.h"

#include <algorithm>
#include <cstring>

namespace Core {

void CString::assign(const char* text) {
    // With a capacity of 8, a text of 10 characters keeps 7.
    const std::size_t length = strnlen(text, static_cast<std::size_t>(capacity - 1));
    // The text may lie in this very buffer, so the move allows overlap and the fill comes after
    // it.
    std::memmove(buffer, text, length);
    std::fill(buffer + length, buffer + capacity, '\0');
}

int CString::compare(const char* text) const {
    for (int i = 0; i < capacity - 1; ++i) {
        // Compared as unsigned, bytes above 127 sort after ASCII.
        const int difference = static_cast<unsigned char>(buffer[i]) - static_cast<unsigned char>(text[i]);
        if (difference != 0 || buffer[i] == '\0')
            return difference;
    }
    return 0;
}

void CString::copyTo(char* destination) const {
    std::fill(std::copy_n(buffer, std::strlen(buffer), destination), destination + capacity - 1, '\0');
}

void CString::toUpper() {
    std::transform(buffer, buffer + std::strlen(buffer), buffer, toAsciiUpper);
}

void CString::toLower() {
    std::transform(buffer, buffer + std::strlen(buffer), buffer, toAsciiLower);
}

void CString::replaceAll(const char* from, const char* to) {
    // Works on a copy that can grow beyond the buffer; `assign` then cuts it.
    std::string text = buffer;
    ::replaceAll(text, from, to);
    assign(text.c_str());
}

}  // namespace Core
