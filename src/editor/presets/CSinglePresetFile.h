#pragma once

#include "CORE/CFileFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CInsertFX;

namespace Moxel {

inline constexpr std::string_view kPresetExtension = ".fxPreset";
inline constexpr std::size_t kMaxPresetNameLength = 127;

/// The start of a preset file, byte for byte; the effect's state follows. The names are padded with zeros, and
/// unterminated when they fill their field.
struct PresetFileHeader {
    char effectName[64] = {};
    char reserved1 = 0;
    char presetName[kMaxPresetNameLength] = {};
    char reserved2[4] = {};
    int32_t dataSize = 0;
};

/// One preset of one effect. A file has no magic number: it is recognised by the effect's name.
class CSinglePresetFile : public Nerra::CFileFormat {
public:
    CSinglePresetFile();

    /// False only without an effect or when the file can't be read. A file that is cut short or belongs to another
    /// effect leaves the effect as it is.
    bool load(CInsertFX* effect, const char* path);

    /// The preset is named after the file. On failure an existing file is untouched.
    bool save(CInsertFX* effect, const char* path);

    /// As it was last loaded or saved.
    std::string getPresetName() const;

private:
    PresetFileHeader header;
};

}  // namespace Moxel
