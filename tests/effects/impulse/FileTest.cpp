/*
 * Checks the WAVE and AIFF readers and the WAVE writer, mostly on files put together in memory.
 * Small helpers build chunks from the inside out, so that a case can state a wrong size, count or
 * format on purpose. Each built file is offered to both readers, and the samples must match
 * exactly or be refused by both. Real files from a folder go through the impulse engine as well,
 * which also brings them to 44100 Hz.
 */
#include "CORE/StreamFile.h"
#include "Impulses.h"
#include "effects/impulse/CImpulseEngine.h"
#include "effects/impulse/files/CAIFFReader.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using namespace std::string_literals;
using std::endian;
using Floats = std::vector<float>;

// Each number is written at the width of its own type, in the order given. The callers' argument
// types therefore decide the layout: 44100u takes four bytes, a uint16_t two.
template <class... Numbers>
std::string bytesOf(endian order, Numbers... numbers) {
    Core::ByteWriter out(order);
    (out.write<Numbers>(numbers), ...);
    return std::string(Core::asText(out.data()));
}

// The stated size leaves out the padding byte that follows a body of odd length.
std::string chunk(const char* id, const std::string& body, endian order = endian::little) {
    return id + bytesOf(order, static_cast<uint32_t>(body.size())) + body + std::string(body.size() % 2, '\0');
}

// The block alignment is given separately, so that it can contradict the channels and bits.
std::string waveFormat(uint16_t tag, uint16_t channels, uint16_t bits, uint16_t blockAlign) {
    return chunk("fmt ", bytesOf(endian::little, tag, channels, 44100u, 0u, blockAlign, bits));
}

std::string wave(const std::string& chunks) {
    return chunk("RIFF", "WAVE" + chunks);
}

std::string common(int16_t channels, int32_t frames, int16_t bits, const char* compression = "") {
    // The rate as an 80-bit float. The s suffix keeps the zero bytes, at which a plain literal
    // would end.
    const std::string rate44100 = "\x40\x0E\xAC\x44\0\0\0\0\0\0"s;
    return chunk("COMM", bytesOf(endian::big, channels, frames, bits) + rate44100 + compression, endian::big);
}

// The eight zeros are the offset and block size that precede the samples.
std::string sound(const std::string& samples) {
    return chunk("SSND", std::string(8, '\0') + samples, endian::big);
}

std::string aiff(const std::string& chunks, const char* type = "AIFF") {
    return chunk("FORM", type + chunks, endian::big);
}

// Gives the samples of the first reader that accepts the file, or nothing if both refuse.
std::optional<DecodedSamples> decode(const std::string& file) {
    CWaveFile waveReader;
    CAIFFReader aiffReader;
    for (CChunkFileReader* reader : std::initializer_list<CChunkFileReader*>{&waveReader, &aiffReader})
        if (reader->loadFromMemory(Core::asBytes(file)))
            return reader->getSamples();
    return std::nullopt;
}

Floats halfScaleSine(double hertz, int frames) {
    Floats samples(frames);
    for (int i = 0; i < frames; ++i)
        samples[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hertz * i / 44100));
    return samples;
}

TEST(ImpulseFiles, ThoseOfAnotherProgramLoadAt44100Hz) {
    // The tolerances are those of 8 bits, and of a straight line between two samples of the sine.
    const std::pair<std::string, float> files[] = {
        {"8-mono.wav", 1e-2f},    {"16-stereo.WAV", 5e-5f}, {"24-stereo.wav", 3e-4f},    {"24-mono.wav", 1.2e-3f},
        {"32-stereo.wav", 1.2e-3f}, {"32-mono.wav", 1e-6f},   {"float-stereo.wav", 1e-4f}, {"8-stereo.aiff", 5e-3f},
        {"16-mono.AIF", 6e-3f},   {"24-stereo.aif", 1.2e-3f}, {"32-stereo.aiff", 3e-4f},   {"float-stereo.aif", 1e-6f},
    };
    CImpulseEngine engine;
    for (const auto& [name, tolerance] : files) {
        SCOPED_TRACE(name);
        engine.loadImpulseFile(FOREIGN_FOLDER + name);
        EXPECT_EQ(engine.getImpulseName(), name.substr(0, name.find('.')));
        DecodedSamples loaded = *engine.getImpulseData();
        // 50 ms at 44100 Hz; converting the rate may gain or lose a frame. The comparison stops at
        // 2200 to stay clear of that.
        EXPECT_NEAR(loaded.frames(), 2205, 1);

        constexpr int kCompared = 2200;
        loaded.left.resize(kCompared);
        loaded.right.resize(kCompared);
        // A mono file gives its 1000 Hz on both sides, while the stereo ones hold 500 Hz on the
        // right.
        const double rightHertz = name.find("mono") == name.npos ? 500 : 1000;
        EXPECT_LT(distance(loaded, stereoOf(halfScaleSine(1000, kCompared), halfScaleSine(rightHertz, kCompared))),
                  tolerance);
    }

    const auto before = engine.getImpulseData();
    for (const std::string name : {"double.wav", "a-law.wav", "integer-aifc.aif", "missing.wav", "../cmake_install.cmake"}) {
        engine.loadImpulseFile(FOREIGN_FOLDER + name);
        // The same pointer means that the impulse was not even replaced by an equal one. Unlike an
        // impulse that is too long, a file that cannot be read sets no error.
        EXPECT_EQ(engine.getImpulseData(), before) << name;
        EXPECT_EQ(engine.getImpulseName(), "float-stereo");
        EXPECT_FALSE(engine.hasImpulseError());
    }
}

TEST(ImpulseFiles, DecodeToTheseSamples) {
    // 16 bits are divided by 32767, so these two give exactly 1 and -1.
    constexpr int16_t kTop = 32767;
    constexpr int16_t kBottom = -32767;
    const std::string mono8 = waveFormat(1, 1, 8, 1);
    // Drops the eight header bytes of a plain format and wraps its body again with the extension
    // behind it. The 3 that starts the last 16 bytes marks the samples as floats.
    const std::string extensibleFloat =
        chunk("fmt ", waveFormat(0xFFFE, 1, 32, 4).substr(8) + std::string(8, '\0') + "\3" + std::string(15, '\0'));
    // Integers of other widths are divided by a power of two: the 8-bit 0xC0 in a WAVE file is
    // (192 - 128) / 128 = 0.5, and 0x40 as the top byte of 24 bits is 0.5 as well. Floats above 1
    // are kept, but NAN and infinity become 0. Where the claimed size and the bytes present
    // disagree, the smaller one counts.
    const struct {
        const char* what;
        std::string file;
        Floats left, right;
    } cases[] = {
        {"8 bits", wave(mono8 + chunk("data", "\0\x80\xFF"s)), {-1, 0, 0.9921875f}, {-1, 0, 0.9921875f}},
        {"the first of three channels",
         wave(waveFormat(1, 3, 16, 6) + chunk("data", bytesOf(endian::little, kTop, kBottom, kBottom))), {1}, {1}},
        {"the first two of three at 24 bits",
         wave(waveFormat(1, 3, 24, 9) + chunk("data", "\0\0\x40\0\0\x80\1\2\3"s)), {0.5f}, {-1}},
        {"24 bits as floats",
         wave(waveFormat(1, 2, 24, 8) + chunk("data", bytesOf(endian::little, 4194304.0f, NAN))), {0.5f}, {0}},
        {"extensible floats", wave(extensibleFloat + chunk("data", bytesOf(endian::little, 2.0f, -INFINITY))),
         {2, 0}, {2, 0}},
        {"behind an odd chunk", wave(chunk("JUNK", "odd") + mono8 + chunk("data", "\xC0")), {0.5f}, {0.5f}},
        {"data that claims 4 GB", wave(mono8 + "data\xFF\xFF\xFF\xFF\xC0\x80"), {0.5f, 0}, {0.5f, 0}},
        {"no frames", wave(mono8 + chunk("data", "")), {}, {}},
        {"the first of two formats",
         aiff(common(2, 1, 16) + common(1, 4, 8) + sound(bytesOf(endian::big, kTop, kBottom))), {1}, {-1}},
        {"20 bits", aiff(sound("\xC0\0\0"s) + common(1, 1, 20)), {-0.5f}, {-0.5f}},
        {"fewer frames than there is room for", aiff(common(1, 1, 8) + sound("\x40\x40")), {0.5f}, {0.5f}},
        {"two billion frames claimed", aiff(common(1, INT32_MAX, 8) + sound("\x40")), {0.5f}, {0.5f}},
        {"floats", aiff(common(2, 1, 32, "fl32") + sound(bytesOf(endian::big, 0.25f, NAN)), "AIFC"), {0.25f}, {0}},
    };
    for (const auto& [what, file, left, right] : cases) {
        const auto samples = decode(file);
        ASSERT_TRUE(samples) << what;
        EXPECT_EQ(samples->left, left) << what;
        EXPECT_EQ(samples->right, right) << what;
    }
}

TEST(ImpulseFiles, DamagedOnesGiveNoSamples) {
    const std::string data = chunk("data", std::string(16, '\1'));
    // Each case breaks one thing in an otherwise readable file. The short format has 15 of its 16
    // bytes, for example, and the short COMM 17 of 18.
    const std::pair<const char*, std::string> cases[] = {
        {"no format", wave(data)},
        {"data behind the end", wave(waveFormat(1, 1, 8, 1)) + data},
        {"a short format", wave(chunk("fmt ", waveFormat(1, 1, 8, 1).substr(8, 15)) + data)},
        {"extensible without its extension", wave(waveFormat(0xFFFE, 1, 16, 2) + data)},
        {"frames too small for their samples", wave(waveFormat(1, 2, 32, 1) + data)},
        {"no channels", wave(waveFormat(1, 0, 16, 0) + data)},
        {"12 bits", wave(waveFormat(1, 1, 12, 2) + data)},
        {"12 bits in AIFF", aiff(common(1, 1, 12) + sound("ab"))},
        {"negative channels", aiff(common(-2, 1, 8) + sound("ab"))},
        {"a short COMM", aiff(chunk("COMM", common(1, 1, 8).substr(8, 17), endian::big) + sound("a"))},
        {"AIFC without a type", aiff(common(1, 1, 32) + sound("abcd"), "AIFC")},
        {"a short SSND", aiff(common(1, 1, 8) + chunk("SSND", "1234567", endian::big))},
        {"no SSND", aiff(common(1, 1, 8))},
    };
    for (const auto& [what, file] : cases)
        EXPECT_FALSE(decode(file)) << what;

    // Both files end with 16 bytes of samples, at four bytes a frame. Cutting one byte leaves 15 /
    // 4 = 3 whole frames and cutting all 16 leaves none, which still decodes; one more damages the
    // chunk in front of them, and nothing is returned.
    for (const std::string& whole :
         {wave(waveFormat(1, 2, 16, 4) + data), aiff(common(2, 4, 16) + sound(std::string(16, '\1')))})
        for (std::size_t missing = 1; missing <= whole.size(); ++missing) {
            const auto samples = decode(whole.substr(0, whole.size() - missing));
            EXPECT_EQ(samples ? samples->frames() : -1, missing <= 16 ? static_cast<int>(16 - missing) / 4 : -1);
        }

    CAIFFReader reader;
    EXPECT_FALSE(reader.load("missing.aif"));
    EXPECT_EQ(reader.getLastError().code, 100);
    EXPECT_EQ(reader.getSampleRate(), -1.0f);
}

TEST(WaveFile, InfoTextsStayInsideTheirList) {
    // The second text claims about 2 GB but has three bytes, and must end with its list. "cut" is
    // a literal of its own because its c would otherwise be read as part of the hex number before
    // it.
    const std::string list = chunk("LIST", "INFO" + chunk("INAM", "Hall\0"s) + "ICMT\xFF\xFF\xFF\x7F" + "cut");
    CWaveFile file;
    ASSERT_TRUE(file.loadFromMemory(Core::asBytes(wave(list + chunk("data", "")))));
    EXPECT_EQ(file.infoEntries, (std::vector<InfoEntry>{{"INAM", "Hall"}, {"ICMT", "cut"}}));

    // So many texts would take far more memory than the file; only the first list counts.
    std::string manyTexts = "INFO";
    while (manyTexts.size() <= CWaveFile::kMaxInfoListSize)
        manyTexts += chunk("INAM", "");
    ASSERT_TRUE(file.loadFromMemory(Core::asBytes(wave(chunk("LIST", manyTexts) + list + chunk("data", "")))));
    // The oversized first list is skipped and the good one behind it is not used instead. Nothing
    // remains from the previous load either.
    EXPECT_EQ(file.infoEntries.size(), 0u);
}

TEST(WaveFile, WritesSixteenBitsAndTexts) {
    const TempFolder folder;
    const float left[] = {1.0f, 0.5f}, right[] = {-1.0f, -0.00005f};
    const float* channels[] = {left, right};
    CWaveFile file;
    file.infoEntries = {{"INAM", "Hall"}};
    ASSERT_TRUE(file.write(folder.path("a.wav"), channels, 2));
    // Samples alternate between left and right: 1 becomes 0x7FFF, -1 becomes 0x8001, 0.5 becomes
    // 0x4000 and -0.00005 becomes -1. The text is stored with its final zero, so its size is 5,
    // and a padding byte follows.
    EXPECT_EQ(folder.read("a.wav"),
              "RIFF\x46\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0"
              "data\x08\0\0\0\xFF\x7F\x01\x80\0\x40\xFF\xFF"
              "LIST\x12\0\0\0INFOINAM\5\0\0\0Hall\0\0"s);

    StreamFile open;
    // Moved off the start on purpose, since parse() has to find the header from any position.
    ASSERT_TRUE(open.openPath(folder.path("a.wav"), StreamFile::kShareRead) && open.seek(9));
    ASSERT_TRUE(file.parse(open));
    EXPECT_EQ(file.getSamples()->frames(), 2);

    EXPECT_FALSE(file.write(folder.path("missing/b.wav"), channels, 2));
    // Writing is limited to 16 bits, so other widths are refused.
    file.bitsPerSample = 24;
    EXPECT_FALSE(file.write(folder.path("b.wav"), channels, 2));
}

}  // namespace
