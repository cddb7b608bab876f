#pragma once

#include "CORE/Bytes.h"

class CChunkFileReader;
class CImpulseEngine;

/// For the fuzzers that load an impulse.
namespace Fuzzer {

/// The beginnings of another program's files that start with this id, in all their sample formats.
std::vector<Core::Bytes> foreignFiles(std::string_view id);

/// Decodes a sound file and plays through it.
void readAndPlay(CChunkFileReader& reader, Core::ByteSpan file, std::string_view fileName);

/// The output for a short block of noise is finite.
bool playsFinitely(CImpulseEngine& engine);

}  // namespace Fuzzer
