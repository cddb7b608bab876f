/*
 * Gives formats their names and finds library files.
 */
#include "host/Format.h"

#include <filesystem>

namespace Host {

const char* formatName(Format format) {
    // In the order of the enumerators, which serve as indices.
    constexpr std::array<const char*, kFormats.size()> kNames{"vst2", "vst3", "aax"};
    return kNames[static_cast<size_t>(format)];
}

std::string libraryPath(const std::string& nameOrPath, Format format) {
    std::filesystem::path path(nameOrPath);
    if (!path.has_extension() && !path.has_parent_path())
        path = format == Format::Vst3 ? YOX_DIST_DIR "/VST3/" + nameOrPath + ".vst3"
                                      : YOX_DIST_DIR "/VST2/" + nameOrPath + ".dll";
    // A bundle is a folder: X.vst3 leads to X.vst3/Contents/x86_64-win/X.vst3.
    if (std::filesystem::is_directory(path))
        path = path / "Contents" / "x86_64-win" / path.filename();
    return path.string();
}

}  // namespace Host
