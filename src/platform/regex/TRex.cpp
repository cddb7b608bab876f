/*
 * Wraps std::regex behind a private struct, so that users of the header don't have to include the
 * regex library.
 */
#include "platform/regex/TRex.h"

#include <regex>

struct TRex::Compiled {
    std::regex expression;
};

TRex::TRex(const std::string& pattern) : compiled(std::make_unique<Compiled>()) {
    try {
        compiled->expression.assign(pattern);
    } catch (const std::regex_error& error) {
        throw TRexParseException(error.what());
    }
}

// Defaulted here because unique_ptr can delete Compiled only where its definition is visible.
TRex::~TRex() = default;

bool TRex::match(const std::string& text) const {
    return std::regex_match(text, compiled->expression);
}
