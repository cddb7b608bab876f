#pragma once

#include "platform/vst3/Parameter.h"

#include <algorithm>
#include <vector>

namespace Vst3 {

/// A choice between at least two named entries. Its plain value is the entry's index.
class StringListParameter : public Parameter {
public:
    StringListParameter(ParamId tag, std::string_view title, int32_t flags, std::vector<std::string> names)
        : Parameter(tag, title, flags, static_cast<int32_t>(names.size()) - 1), entries(std::move(names)) {}

    std::string toString(double value) const override { return entries[static_cast<size_t>(toPlain(value))]; }

    std::optional<double> fromString(const std::string& text) override {
        const auto entry = std::find(entries.begin(), entries.end(), text);
        if (entry == entries.end())
            return std::nullopt;
        return toNormalized(static_cast<double>(entry - entries.begin()));
    }

    double toPlain(double value) const override {
        return std::min(info.stepCount, static_cast<int32_t>(clampNormalized(value) * (info.stepCount + 1)));
    }

    double toNormalized(double plain) const override { return plain / info.stepCount; }

private:
    std::vector<std::string> entries;
};

}  // namespace Vst3
