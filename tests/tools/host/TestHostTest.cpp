#include "host/Signals.h"
#include "host/Wav.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Host;
using namespace std::string_view_literals;

TEST(Wav, ReadsIntegersAndWhatItWrote) {
    // Mono, 8000 Hz, 24 bits, behind a chunk of odd length: the samples 0.5 and -0.25.
    constexpr auto kFile = "RIFF\0\0\0\0WAVEnote\1\0\0\0x\0"
                           "fmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\xC0\x5D\0\0\3\0\x18\0"
                           "data\6\0\0\0\0\0\x40\0\0\xE0"sv;
    const TempFolder folder;
    const Wav read = readWav(folder.write("in.wav", kFile));
    EXPECT_EQ(read.sampleRate, 8000.0);
    EXPECT_TRUE(read.audio == Stereo(Samples{0.5f, -0.25f}));
    EXPECT_THROW(readWav(folder.write("cut.wav", kFile.substr(0, 30))), std::runtime_error);

    const Stereo audio = stereoNoise(2.0f, 100);
    writeWav(folder.path("out.wav"), {audio, 48000.0});
    EXPECT_TRUE(readWav(folder.path("out.wav")).audio == audio);
}

TEST(Signals, MeasureWhatTheorySays) {
    EXPECT_NEAR(toneAmplitude(sine(1234.5, 0.3f, 10000), 1234.5), 0.3, 1e-5);
    EXPECT_LT(toneAmplitude(sine(1234.5, 0.3f, 10000), 2000.0), 1e-5);
    // A delay of one frame turns a quarter of the rate by a quarter of a circle.
    EXPECT_LT(std::abs(responseAt(impulse(1.0f, 8, 1), kDefaultRate / 4) - std::complex(0.0, -1.0)), 1e-12);
    EXPECT_TRUE(std::isnan(maxDifference(Samples{NAN, 1.0f}, Samples{0.0f, 0.0f})));
}
