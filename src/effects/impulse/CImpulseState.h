#pragma once

#include "CORE/Bytes.h"
#include "effects/impulse/DecodedSamples.h"

#include <string>

/// The "IMP_" container: the engine's parameter values, the path of the impulse file and its samples in 16 bits, so
/// that a project finds its impulse when the file is gone. Throws only when memory runs out.
///
///     packed:  "IMP_", 0, total size, inner size, stream size, zlib stream of the inner block
///     inner:   text[128], inner size, offset of "PARM", offset of "SMPL",
///              "PARM", count, count x {name[128], value, min, max},
///              "SMPL", path[1024], frames, frames x {left, right}
class CImpulseState {
public:
    static constexpr std::size_t kMaxSampleNameLength = 1023;

    struct ParameterRecord {
        std::string name;
        float value = 0.0f;
        float min = 0.0f;
        float max = 0.0f;

        bool operator==(const ParameterRecord&) const = default;
    };

    /// Makes the state empty.
    void release() { *this = {}; }

    // Writing: the two counts, `build`, the content, `pack`. Texts are cut to their fields.

    void setParameterCount(int count) { parameterCount = std::max(count, 0); }
    void setFrameCount(int count) { frameCount = std::max(count, 0); }
    /// Makes room for the counts, with all content zero.
    void build();
    void setParameterRecord(int index, const ParameterRecord& record);
    void setHeaderText(std::string_view text) { headerText = text; }
    void setSampleName(std::string_view path) { sampleName = path.substr(0, kMaxSampleNameLength); }
    void writeSamples(StereoSpan audio);
    /// Empty before `build` or `unpack`.
    Core::Bytes pack() const;

    // Reading

    /// A container that is damaged, cut or absurdly large leaves the state empty and gives false.
    bool unpack(Core::ByteSpan packed);
    int getParameterCount() const { return static_cast<int>(records.size()); }
    /// All zero for an index that doesn't exist.
    ParameterRecord getParameterRecord(int index) const;
    int getFrameCount() const {
        return static_cast<int>(storedSize == 0 ? samples.size() / 2 : storedSize / kStoredFrameSize);
    }
    DecodedSamples readSamples() const;
    const std::string& getSampleName() const { return sampleName; }

private:
    static constexpr std::size_t kStoredFrameSize = 4;

    Core::Bytes writeInner() const;
    bool readInner(Core::ByteSpan inner);

    int parameterCount = 0;
    int frameCount = 0;
    bool hasContent = false;
    std::string headerText;
    std::vector<ParameterRecord> records;
    std::string sampleName;
    std::vector<int16_t> samples;  ///< interleaved, as written
    Core::Bytes unpacked;          ///< the inner block: the samples are read from it, not copied
    std::size_t storedOffset = 0;  ///< of the samples in `unpacked`
    std::size_t storedSize = 0;
};
