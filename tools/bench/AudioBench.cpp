/*
 * Times an audio processor on repeated stereo input and prints one table row per case. A Player
 * builds the case's processor for one block size, warms it up in its constructor, then replays the
 * same buffer, first for the average cost of a frame and afterwards for the slowest block. A row
 * uses a fresh Player for each of the two block sizes, and its closing verdict rests on the
 * average at the large one. The heading and the rows are laid out by separate format strings, so
 * their column widths have to change together.
 */
#include "AudioBench.h"

#include "Timing.h"

#include <chrono>
#include <cstdio>

namespace Bench {
namespace {

constexpr int kLargeBlock = 512;
constexpr int kSmallBlock = 64;

/// One and a half seconds, and a whole number of blocks and of the convolver's partitions.
constexpr int kPassFrames = 65536;
// Forty passes of 65536 frames are 2621440 frames, about 59 seconds of sound at 44100 Hz.
constexpr int kPassesToDieAway = 40;

/// Plays the same stretch of input through a processor, again and again.
class Player {
public:
    Player(const Case& benchCase, int framesPerBlock)
        : process(benchCase.create(framesPerBlock)), blockSize(framesPerBlock),
          input(Host::stereoNoise(benchCase.input == Input::Noise ? 0.25f : 4.0f, kPassFrames)), output(input) {
        // This pass is not timed. For a silence case it plays the loud noise whose tails the
        // following silent passes let decay.
        playPass();
        if (benchCase.input == Input::Silence) {
            input = Host::stereoNoise(0.0f, kPassFrames);
            for (int pass = 0; pass < kPassesToDieAway; ++pass)
                playPass();
        }
    }

    double nanosecondsPerFrame() {
        return secondsPerCall([this] { playPass(); }) / kPassFrames * 1e9;
    }

    /// By the clock on the wall, so waiting counts. Of several passes the calmest, to leave out other programs.
    double slowestBlockMicroseconds() {
        using Clock = std::chrono::steady_clock;
        constexpr int kPasses = 9;
        auto calmest = Clock::duration::max();
        for (int pass = 0; pass < kPasses; ++pass) {
            auto slowest = Clock::duration::zero();
            for (int at = 0; at < kPassFrames; at += blockSize) {
                const auto start = Clock::now();
                playBlock(at);
                slowest = std::max(slowest, Clock::now() - start);
            }
            calmest = std::min(calmest, slowest);
        }
        return std::chrono::duration<double, std::micro>(calmest).count();
    }

private:
    void playBlock(int at) {
        process({{&input.left[at], &input.right[at]}, {output.left.data(), output.right.data()}, blockSize});
    }

    void playPass() {
        for (int at = 0; at < kPassFrames; at += blockSize)
            playBlock(at);
    }

    Processor process;
    int blockSize;
    // The constructor initialises output as a copy of input, so input has to stay declared first.
    Host::Stereo input;
    Host::Stereo output;
};

/// Prints the three columns of one block size, and returns the nanoseconds a frame.
double measureAndPrint(const Case& benchCase, int blockSize) {
    Player player(benchCase, blockSize);
    const double nanoseconds = player.nanosecondsPerFrame();
    // At 44100 Hz a frame lasts about 22676 ns, so a cost of 10 ns gives roughly 2268 times real
    // time.
    const double timesRealTime = 1e9 / Host::kDefaultRate / nanoseconds;
    std::printf(" | %8.1f %7.0f %8.1f", nanoseconds, timesRealTime, player.slowestBlockMicroseconds());
    return nanoseconds;
}

}  // namespace

void printHeading() {
    constexpr const char* kColumns = "ns/frame  x real worst us";
    std::printf("%-46s | blocks of %-15d | blocks of %-15d |\n", "Stereo at 44100 Hz, one core", kLargeBlock,
                kSmallBlock);
    std::printf("%-46s | %s | %s | target\n", "", kColumns, kColumns);
}

void measureAndPrint(const Case& benchCase) {
    std::printf("%-46s", benchCase.name.c_str());
    const double nanoseconds = measureAndPrint(benchCase, kLargeBlock);
    const double timesRealTime = 1e9 / Host::kDefaultRate / nanoseconds;
    measureAndPrint(benchCase, kSmallBlock);
    // A limit in nanoseconds takes precedence over a target, and a case with neither gets no
    // verdict.
    if (benchCase.atMostNanoseconds > 0)
        std::printf(" | %4.1f ns %s\n", benchCase.atMostNanoseconds,
                    nanoseconds <= benchCase.atMostNanoseconds ? "met" : "MISSED");
    else if (benchCase.target > 0)
        std::printf(" | %6d %s\n", benchCase.target, timesRealTime >= benchCase.target ? "met" : "MISSED");
    else
        std::printf(" |\n");
    std::fflush(stdout);
}

}  // namespace Bench
