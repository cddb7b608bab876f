/*
 * Turns sound files into seeds and plays fuzzed ones through a single impulse engine. An input is
 * decoded and its samples checked first; only then are the same bytes written to a scratch file,
 * loaded by the engine and played with noise.
 */
#include "fuzz/support/Impulses.h"

#include "effects/impulse/CImpulseEngine.h"
#include "effects/impulse/Impulses.h"
#include "fuzz/support/Fuzzer.h"

namespace Fuzzer {
namespace {

constexpr std::size_t kSeedSize = 256;
constexpr int kPlayedFrames = 2048;  // a whole turn of the convolver's head

/// At a very low rate a few bytes make minutes of impulse, which is allowed but would take up all the time.
bool isSlowToLoad(int frames, float rate) {
    constexpr double kMostQuickFrames = 50'000;
    // Working in double keeps the product from overflowing an int. A rate below 1 truncates to
    // zero, and the infinity or NaN that follows counts as not slow.
    const double resampled = frames * double{CImpulseEngine::kSampleRate} / std::trunc(rate);
    // Lengths beyond the upper bound are let through, so over-long impulses still reach the
    // engine.
    return resampled > kMostQuickFrames && resampled < CImpulseEngine::kMaxImpulseFrames + 2;
}

bool isFinite(const DecodedSamples& audio) {
    const auto finite = [](float sample) { return std::isfinite(sample); };
    return std::ranges::all_of(audio.left, finite) && std::ranges::all_of(audio.right, finite);
}

}  // namespace

std::vector<Core::Bytes> foreignFiles(std::string_view id) {
    std::vector<Core::Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(FOREIGN_FOLDER))
        if (const Core::Bytes file = *Core::readFile(entry.path()); Core::asText(file).starts_with(id))
            files.push_back(copyOf(file.data(), std::min(file.size(), kSeedSize)));
    // Folders are listed in no set order; sorting gives the seeds the same order everywhere.
    std::ranges::sort(files);
    return files;
}

void readAndPlay(CChunkFileReader& reader, Core::ByteSpan file, std::string_view fileName) {
    const bool isLoaded = reader.loadFromMemory(file);
    // Asked for before the result is looked at, so this also runs on a reader that has refused its
    // file.
    const auto samples = reader.getSamples();
    if (!isLoaded || !samples)
        return;
    require(samples->left.size() <= file.size(), "there are no more frames than the file holds");
    require(isFinite(*samples), "the samples are finite");
    if (isSlowToLoad(samples->frames(), reader.getSampleRate()))
        return;
    sharedEngine().loadImpulseFile(writeScratchFile(fileName, file));
    playEngine();
}

CImpulseEngine& sharedEngine() {
    static CImpulseEngine engine;
    return engine;
}

void playEngine() {
    CImpulseEngine& engine = sharedEngine();
    // The block size matches the frame count, so the noise goes through as one block.
    engine.setBlockSize(kPlayedFrames);
    const auto process = [&](StereoBuffer& in, StereoBuffer& out, int frames) { engine.process(in, out, frames); };
    require(isFinite(inBlocks(stereoNoise(kPlayedFrames, 1), {kPlayedFrames}, process)), "the output is finite");
}

}  // namespace Fuzzer
