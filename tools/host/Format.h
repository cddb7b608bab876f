#pragma once

#include <array>
#include <string>

namespace Host {

/// The plug-in interfaces through which the test host can drive a library.
enum class Format { Vst2, Vst3, Aax };
inline constexpr std::array kFormats{Format::Vst2, Format::Vst3, Format::Aax};

/// As on the command line: "vst2", "vst3", "aax".
const char* formatName(Format format);

/// The library of a plug-in. A name such as "YOX Delay" is looked up in dist/; a path may name a bundle. AAX
/// has no folder there: it is served by the VST 2.4 file.
std::string libraryPath(const std::string& nameOrPath, Format format);

}  // namespace Host
