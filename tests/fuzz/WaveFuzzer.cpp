/*
 * Fuzzes the WAVE reader. The seeds are foreign files and one file from the project's own writer,
 * and each input is read and played under the same file name.
 */
#include "effects/impulse/files/CWaveFile.h"
#include "fuzz/support/Fuzzer.h"
#include "fuzz/support/Impulses.h"

namespace {

constexpr const char* kFileName = "Hall.wav";

}  // namespace

std::vector<Core::Bytes> Fuzzer::makeSeeds() {
    const float samples[] = {0.5f, -0.25f, 0.125f, 0.0f};
    const float* channels[] = {samples, samples};
    // The empty file only provides a path; the writer then fills it with four stereo frames and
    // two info entries.
    const std::string path = writeScratchFile(kFileName, {});
    CWaveFile writer;
    writer.infoEntries = {{"INAM", "Hall"}, {"ICMT", "Row 7"}};
    require(writer.write(path, channels, std::size(samples)), "a file can be written");

    std::vector<Core::Bytes> seeds = foreignFiles("RIFF");
    seeds.push_back(*Core::readFile(path));
    return seeds;
}

void Fuzzer::run(Core::ByteSpan input) {
    CWaveFile reader;
    readAndPlay(reader, input, kFileName);
}
