#pragma once

#include <string>
#include <string_view>

/// Translates the parameter ids of a stored state before they are looked up.
class IIDConverter {
public:
    virtual ~IIDConverter() = default;

    /// The id to look up; empty to skip the record.
    virtual std::string convertId(std::string_view storedId) const = 0;
};
