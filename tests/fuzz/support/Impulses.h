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

/// Inputs follow each other in one engine: making a new one takes far longer than loading an impulse.
CImpulseEngine& sharedEngine();

/// Plays a block of noise through it.
void playEngine();

}  // namespace Fuzzer
