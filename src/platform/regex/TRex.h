#pragma once

#include <memory>
#include <stdexcept>
#include <string>

/// A pattern that can't be compiled; `what` says why.
class TRexParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A compiled regular expression, in the ECMAScript syntax.
class TRex {
public:
    /// Throws `TRexParseException`.
    explicit TRex(const std::string& pattern);
    ~TRex();

    /// Whether the whole text matches. The matcher recurses for every byte, so keep texts to a few thousand.
    bool match(const std::string& text) const;

private:
    struct Compiled;

    std::unique_ptr<Compiled> compiled;
};
