#pragma once

#include "CORE/Bytes.h"

#include <string>

class TempFolder;

/// Every fuzzer defines `makeSeeds` and `run`.
///
/// Compression would hide a payload from the search. So in these programs zlib checks no checksums, and the seeds are
/// made twice: as they are stored, and with zlib streams that hold their content in the clear, however deeply nested.
namespace Fuzzer {

/// Small, sound inputs for the search to start from.
std::vector<Core::Bytes> makeSeeds();

/// Reads one input, and uses what came of it.
void run(Core::ByteSpan input);

/// Unless it holds, ends the program with the input as a finding.
void require(bool condition, const char* expectation);

/// Reads every byte, so that the sanitizer sees a range that isn't all there.
void touch(const void* data, std::size_t size);

/// Lasts as long as the program.
const TempFolder& scratchFolder();

/// Writes a file into that folder and answers its path.
std::string writeScratchFile(std::string_view name, Core::ByteSpan content);

inline Core::Bytes copyOf(const void* data, std::size_t size) {
    const Core::ByteSpan bytes = Core::asBytes(data, size);
    return {bytes.begin(), bytes.end()};
}

}  // namespace Fuzzer
