/*
 * Reads and writes a preset as a fixed header followed by the effect's state. The header struct is
 * copied byte for byte in both directions, and the last one stays in the object to answer for the
 * preset's name.
 */
#include "editor/presets/CSinglePresetFile.h"

#include "CORE/Files.h"
#include "CORE/Paths.h"
#include "framework/CInsertFX.h"

#include <cstring>

namespace Moxel {
namespace {

// The fields add up to 64 + 1 + 127 + 4 = 196 bytes before the size. Padding or another byte order
// would change the file layout.
static_assert(sizeof(PresetFileHeader) == 200 && offsetof(PresetFileHeader, dataSize) == 196);
static_assert(std::endian::native == std::endian::little);

void fillField(std::span<char> field, std::string_view text) {
    // Clearing first pads short texts. Longer ones are cut: 130 characters in the preset name keep
    // 127 and get no terminator.
    std::ranges::fill(field, '\0');
    text.copy(field.data(), field.size());
}

}  // namespace

CSinglePresetFile::CSinglePresetFile() {
    fillField(header.presetName, "Default Preset");
}

bool CSinglePresetFile::load(CInsertFX* effect, const char* path) {
    // Otherwise a failed load would still answer with the previous preset's name.
    header = {};
    const std::optional<Core::Bytes> file = effect ? Core::readFile(path) : std::nullopt;
    if (!file)
        return false;

    // Even a header that is cut short may hold a name to show.
    std::copy_n(file->begin(), std::min(file->size(), sizeof header), reinterpret_cast<uint8_t*>(&header));

    Core::ByteReader reader(*file);
    reader.skip(sizeof header);
    const Core::ByteSpan state = reader.bytes(static_cast<std::size_t>(header.dataSize));
    if (reader.ok() && std::strncmp(effect->getName(), header.effectName, sizeof header.effectName) == 0)
        effect->loadPreset(state);
    return true;
}

bool CSinglePresetFile::save(CInsertFX* effect, const char* path) {
    const Core::Bytes state = effect ? effect->saveState() : Core::Bytes{};
    // Returns before the header is changed, so it still describes the last preset.
    if (state.empty())
        return false;

    fillField(header.effectName, effect->getName());
    fillField(header.presetName, getFileName(path));
    header.dataSize = static_cast<int32_t>(state.size());

    Core::ByteWriter file;
    file.bytes(Core::asBytes(&header, sizeof header));
    file.bytes(state);
    return Core::replaceFile(path, file.data());
}

std::string CSinglePresetFile::getPresetName() const {
    // Without a zero, the search ends at the field's end and the whole field is the name.
    return {header.presetName, std::ranges::find(header.presetName, '\0')};
}

}  // namespace Moxel
