#pragma once

#include <algorithm>
#include <string>
#include <vector>

/// Searches a list of tokens from front to back. The list must outlive it.
class TokenScanner {
public:
    enum class Match { kExact, kContains };

    explicit TokenScanner(const std::vector<std::string>& list) : tokens(list) {}

    /// Finds the next token that matches and moves past it; false, at the end, when there is none.
    bool findNext(std::string_view key, Match match, std::string& token, std::size_t& index) {
        while (position < tokens.size()) {
            const std::string& candidate = tokens[position++];
            if (match == Match::kExact ? candidate == key : candidate.find(key) != candidate.npos) {
                token = candidate;
                index = position - 1;
                return true;
            }
        }
        return false;
    }

private:
    const std::vector<std::string>& tokens;
    std::size_t position = 0;
};

/// Erases the first token that equals the key.
inline void removeToken(std::vector<std::string>& tokens, std::string_view key) {
    if (const auto found = std::ranges::find(tokens, key); found != tokens.end())
        tokens.erase(found);
}
