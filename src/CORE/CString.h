#pragma once

#include <cstddef>

namespace Core {

/// A text that somebody else stores.
class IString {
public:
    virtual void assign(const char* text) = 0;
    virtual const char* getText() const = 0;

protected:
    ~IString() = default;
};

/// A text of at most `capacity` - 1 bytes in a buffer that it doesn't own. Takes no lock.
class CString : public IString {
public:
    CString(char* storage, int storageSize) : buffer(storage), capacity(storageSize) {}

    /// Cuts a text that is too long, and fills the rest of the buffer with NUL.
    void assign(const char* text) override;
    const char* getText() const override { return buffer; }

    /// Like `strncmp` over `capacity` - 1 bytes, so a text equals the longer one from which it was cut.
    int compare(const char* text) const;
    /// Writes exactly `capacity` - 1 bytes, padded with NUL; a text of full length is not terminated. For a buffer
    /// of another size use `copyText`.
    void copyTo(char* destination) const;

    void toUpper();
    void toLower();
    /// As the free `replaceAll`; the result is cut to fit.
    void replaceAll(const char* from, const char* to);

private:
    char* buffer;
    int capacity;
};

/// A `CString` with `N` bytes of storage of its own.
template <int N>
class CStringBufferd final : public CString {
public:
    CStringBufferd() : CString(storage, N) {}
    explicit CStringBufferd(const char* text) : CStringBufferd() { assign(text); }
    CStringBufferd(const CStringBufferd& other) : CStringBufferd(other.getText()) {}
    CStringBufferd& operator=(const CStringBufferd& other) {
        assign(other.getText());
        return *this;
    }

private:
    char storage[static_cast<std::size_t>(N)] = {};
};

}  // namespace Core
