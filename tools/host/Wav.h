#pragma once

#include "host/Stereo.h"

#include <string>

namespace Host {

struct Wav {
    Stereo audio;
    double sampleRate;
};

/// Reads 16, 24 and 32-bit integers and 32-bit floats; mono goes to both sides. Throws std::runtime_error.
Wav readWav(const std::string& path);
/// Writes 32-bit floats. Throws std::runtime_error.
void writeWav(const std::string& path, const Wav& wav);

}  // namespace Host
