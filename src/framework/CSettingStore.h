#pragma once

#include "CORE/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

/// Named records that travel as one compressed blob: the form in which hosts keep a plug-in's state.
/// Names count up to their 63rd character; of several records with one name, the getters answer the last.
class CSettingStore {
public:
    void addData(std::string_view name, Core::ByteSpan data);
    void addString(std::string_view name, const char* text);

    /// The view is valid until `parse` or `clear`.
    std::optional<Core::ByteSpan> getData(std::string_view name) const;
    std::optional<std::string> getString(std::string_view name) const;

    /// False for an empty record too.
    bool hasData(std::string_view name) const;

    /// Empty when there are no records.
    Core::Bytes serialize() const;

    /// Replaces the records. A blob that is damaged anywhere gives no records and false.
    bool parse(Core::ByteSpan blob);

    void clear() { records.clear(); }

private:
    struct Record {
        std::string name;
        Core::Bytes data;
    };

    bool readRecords(Core::ByteSpan bytes, int count);

    std::vector<Record> records;
};
