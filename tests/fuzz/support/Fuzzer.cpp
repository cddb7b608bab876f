/*
 * Supplies what the fuzz programs have in common: the entry points libFuzzer calls, the writing of
 * seeds, the reporting of failures and two wrappers around zlib. Seeds are written during
 * initialisation, and after that each input goes straight to `run`. The compressing wrapper obeys
 * a flag that the seed writer switches.
 */
#include "fuzz/support/Fuzzer.h"

#include "support/TempFolder.h"

#include <cstdio>
#include <cstdlib>

#include <zlib.h>

namespace {

constexpr std::string_view kWriteSeedsOption = "--write-seeds=";  // libFuzzer leaves options with two dashes alone

// True only during the first pass of `writeSeeds`. At other times data is stored uncompressed,
// whatever level the caller asks for.
bool isCompressing = false;

/// Replaces the folder, in which an earlier run may have left inputs of its own.
void writeSeeds(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The count runs on through both passes, so that names don't clash: three seeds become files 0
    // to 2 compressed and 3 to 5 stored.
    int count = 0;
    for (const bool compressed : {true, false}) {
        isCompressing = compressed;
        for (const Core::Bytes& seed : Fuzzer::makeSeeds())
            std::ofstream(folder / std::to_string(count++), std::ios::binary) << Core::asText(seed);
    }
}

}  // namespace

void Fuzzer::require(bool condition, const char* expectation) {
    if (condition)
        return;
    std::fprintf(stderr, "Expected: %s\n", expectation);
    // libFuzzer takes the abort as a crash and keeps the input that led to it.
    std::abort();
}

void Fuzzer::touch(const void* data, std::size_t size) {
    static Core::Bytes copy;
    const Core::ByteSpan bytes = Core::asBytes(data, size);
    copy.assign(bytes.begin(), bytes.end());
}

const TempFolder& Fuzzer::scratchFolder() {
    static const TempFolder folder;
    return folder;
}

std::string Fuzzer::writeScratchFile(std::string_view name, Core::ByteSpan content) {
    return scratchFolder().write(name, Core::asText(content));
}

extern "C" {

// The linker sends our calls of these two functions here.
decltype(compress2) __real_compress2;
decltype(inflateInit2_) __real_inflateInit2_;

int __wrap_compress2(Bytef* out, uLongf* outSize, const Bytef* in, uLong inSize, int level) {
    return __real_compress2(out, outSize, in, inSize, isCompressing ? level : Z_NO_COMPRESSION);
}

int __wrap_inflateInit2_(z_streamp stream, int windowBits, const char* version, int streamSize) {
    const int result = __real_inflateInit2_(stream, windowBits, version, streamSize);
    // Switching off the checksum needs a stream that is already set up, so it follows the real
    // call. A failed set-up is passed on unchanged.
    return result == Z_OK ? inflateValidate(stream, 0) : result;
}

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const std::string_view argument : std::span(*argv, *argc))
        if (argument.starts_with(kWriteSeedsOption))
            writeSeeds(argument.substr(kWriteSeedsOption.size()));
    return 0;
}

int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzzer::run({data, size});
    return 0;
}
}
