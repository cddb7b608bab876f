#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

/// Values under keys of four integers, kept sorted for a bisecting search.
class KeyedRecordList {
public:
    using Key = std::array<int32_t, 4>;
    enum class Sorting { kNow, kDeferred };

    /// After `kDeferred`, call `sort` before `find`.
    void add(const Key& key, void* value, Sorting sorting = Sorting::kNow) {
        records.push_back({key, value});
        if (sorting == Sorting::kNow)
            sort();
    }

    void sort() { std::ranges::stable_sort(records, {}, &Record::key); }

    /// Null when there is no such key. A hit reports the length of the search on the standard output.
    void* find(const Key& key) const {
        int steps = 0;
        const auto found = std::ranges::partition_point(records, [&](const Record& record) {
            ++steps;
            return record.key < key;
        });
        if (found == records.end() || found->key != key)
            return nullptr;
        std::printf("Steps %i\n", steps);
        return found->value;
    }

private:
    struct Record {
        Key key;
        void* value;
    };

    std::vector<Record> records;
};
