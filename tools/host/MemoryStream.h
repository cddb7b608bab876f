/*
 * Keeps a byte buffer and one cursor that reading, writing and seeking share, so bytes just
 * written can be read only after seeking back. Reads and writes end in the same helper, which
 * moves the cursor and reports the count. The cursor stays between 0 and the buffer's size: reads
 * are cut short, seeks clamp, and writes grow the buffer first.
 */
#pragma once

#include "CORE/Bytes.h"
#include "platform/vst3/Object.h"

namespace Host {

/// The stream through which a VST 3 plug-in saves and restores. It may live on the stack: plug-ins only borrow it.
class MemoryStream final : public Vst3::Object<Vst3::IBStream> {
public:
    explicit MemoryStream(Core::Bytes content = {}) : bytes(std::move(content)) {}

    Vst3::Result read(void* target, int32_t count, int32_t* countRead) override {
        // With 10 bytes and the cursor at 8, a request for 5 yields 2. At the end it yields 0,
        // still with kResultOk.
        const int64_t available = std::clamp<int64_t>(count, 0, std::ssize(bytes) - position);
        std::copy_n(bytes.begin() + position, available, static_cast<uint8_t*>(target));
        return advance(available, countRead);
    }

    Vst3::Result write(const void* source, int32_t count, int32_t* countWritten) override {
        // Only ever grows, so overwriting the middle keeps the bytes behind it.
        bytes.resize(std::max(bytes.size(), static_cast<size_t>(position + count)));
        std::copy_n(static_cast<const uint8_t*>(source), count, bytes.begin() + position);
        return advance(count, countWritten);
    }

    Vst3::Result seek(int64_t offset, Vst3::SeekOrigin origin, int64_t* newPosition) override {
        const int64_t origins[] = {0, position, std::ssize(bytes)};
        position = std::clamp<int64_t>(origins[origin] + offset, 0, std::ssize(bytes));
        return newPosition ? tell(newPosition) : Vst3::kResultOk;
    }

    Vst3::Result tell(int64_t* current) override {
        *current = position;
        return Vst3::kResultOk;
    }

    Core::Bytes bytes;

private:
    Vst3::Result advance(int64_t count, int32_t* reported) {
        position += count;
        if (reported)
            *reported = static_cast<int32_t>(count);
        return Vst3::kResultOk;
    }

    int64_t position = 0;
};

}  // namespace Host
