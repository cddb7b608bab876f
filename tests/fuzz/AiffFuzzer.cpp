/*
 * Fuzzes the AIFF reader, with seeds from foreignFiles("FORM") and each input read and played as
 * "Hall.aiff".
 */
#include "effects/impulse/files/CAIFFReader.h"
#include "fuzz/support/Fuzzer.h"
#include "fuzz/support/Impulses.h"

std::vector<Core::Bytes> Fuzzer::makeSeeds() {
    return foreignFiles("FORM");
}

void Fuzzer::run(Core::ByteSpan input) {
    CAIFFReader reader;
    readAndPlay(reader, input, "Hall.aiff");
}
