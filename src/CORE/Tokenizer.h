#pragma once

#include "CORE/Strings.h"

/// Cuts a text into the non-empty pieces between any of its delimiters. The text must outlive it.
class Tokenizer {
public:
    Tokenizer(std::string_view text, std::string_view delimiters) : pieces(Core::split(text, delimiters)) {}

    /// Appends the next token; false when there is none left.
    bool next(std::vector<std::string>& tokens) {
        if (position == pieces.size())
            return false;
        tokens.emplace_back(pieces[position++]);
        return true;
    }

private:
    std::vector<std::string_view> pieces;
    std::size_t position = 0;
};
