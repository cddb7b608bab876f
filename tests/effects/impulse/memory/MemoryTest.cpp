/*
 * Measures how much memory loading an impulse takes, by replacing the global operator new and
 * delete with versions that count bytes. Each block carries its size and alignment in front of it,
 * so release can subtract what allocate added. measure runs one change and reports its peak and
 * what remains, both relative to the start. The tests build wave and AIFF files by hand, some with
 * headers that announce far more than they hold, and compare the peak with the size of the decoded
 * samples plus a small margin.
 */
#include "effects/impulse/CImpulseEngine.h"
#include "effects/impulse/Impulses.h"
#include "effects/impulse/files/CAIFFReader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

/// Bytes handed out through `new` and not yet given back, and the most there were since the last `restartPeak`.
std::atomic<int64_t> bytesInUse{0};
// Raised by allocate and set back to the current use by measure.
std::atomic<int64_t> peakBytes{0};

// Returns null when malloc fails and counts nothing then. With 8-byte words, a request for 100
// bytes without a special alignment gets 116: the block starts 16 bytes in, with its size 8 bytes
// before it and its alignment 16 before it. The alignment is raised to that of max_align_t to
// leave room for both words. The extra bytes are not counted.
void* allocate(std::size_t size, std::size_t alignment) {
    // The size lies just before the block.
    alignment = std::max(alignment, alignof(std::max_align_t));
    auto* start = static_cast<char*>(std::malloc(size + alignment));
    if (!start)
        return nullptr;
    char* block = start + alignment;
    reinterpret_cast<std::size_t*>(block)[-1] = size;
    reinterpret_cast<std::size_t*>(block)[-2] = alignment;
    const int64_t now = bytesInUse += static_cast<int64_t>(size);
    // A failed exchange loads the newer peak into `peak`, and the comparison runs again. The loop
    // ends when this thread's value is stored or another thread has stored one at least as high.
    for (int64_t peak = peakBytes; now > peak && !peakBytes.compare_exchange_weak(peak, now);) {
    }
    return block;
}

// Takes blocks from allocate and no others, since it reads the two words in front and frees the
// address that malloc gave, which isn't the block's own.
void release(void* block) noexcept {
    if (!block)
        return;
    const std::size_t size = static_cast<std::size_t*>(block)[-1];
    const std::size_t alignment = static_cast<std::size_t*>(block)[-2];
    bytesInUse -= static_cast<int64_t>(size);
    std::free(static_cast<char*>(block) - alignment);
}

// The ordinary forms of new must throw where the nothrow forms return null.
void* allocateOrThrow(std::size_t size, std::size_t alignment) {
    void* block = allocate(size, alignment);
    if (!block)
        throw std::bad_alloc();
    return block;
}

}  // namespace

// The forms of new and delete are replaced together. A block from here that reached the library's
// own delete would be freed at the wrong address, and one from the library would be read for words
// that it doesn't have.
void* operator new(std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateOrThrow(size, std::size_t(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateOrThrow(size, std::size_t(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocate(size, std::size_t(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocate(size, std::size_t(a));
}
// Sizes and alignments passed to delete are ignored, as the block carries both.
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }

namespace {

using enum Impulse::Parameter;

constexpr int64_t kMiB = 1 << 20;

/// What a change of the impulse held at its peak, and what it left in use.
struct Held {
    int64_t peak;
    int64_t kept;
};

// From 10 MiB in use, a change that climbs to 14 and ends at 11 gives a peak of 4 and keeps 1.
// Other threads' allocations count too, and a measure within a measure would restart the outer
// one's peak.
template <class Change>
Held measure(Change change) {
    const int64_t before = bytesInUse;
    peakBytes = before;
    change();
    return {peakBytes - before, bytesInUse - before};
}

int64_t bytesOf(int frames) {
    // 8 bytes a frame, so 44100 frames take 352800. Starting from int64_t keeps long impulses from
    // overflowing.
    return int64_t{frames} * 2 * sizeof(float);
}

/// Without an impulse, and so without partitions; one octave down, the longest rendering there is.
class Engine : public CImpulseEngine {
public:
    Engine() {
        setBlockSize(512);
        // The engine counts the pitch in octaves, where the plug-in's parameter counts semitones.
        setParameter(kImpulsePitch, -1);
    }
};

/// Announces so many frames, of 16-bit stereo at 44100 Hz unless told otherwise, and holds none of them.
std::string emptyWave(uint32_t frames, uint32_t rate = 44100, uint16_t channels = 2, uint16_t bits = 16) {
    const auto frameSize = static_cast<uint16_t>(channels * bits / 8);
    Core::ByteWriter out;
    out.text("RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36.
    out.write<uint32_t>(36 + frames * frameSize);
    out.text("WAVEfmt ");
    out.write<uint32_t>(16);
    for (const uint16_t field : {uint16_t{1}, channels})
        out.write<uint16_t>(field);
    for (const uint32_t field : {rate, rate * frameSize})
        out.write<uint32_t>(field);
    for (const uint16_t field : {frameSize, bits})
        out.write<uint16_t>(field);
    out.text("data");
    out.write<uint32_t>(frames * frameSize);
    return std::string(Core::asText(out.data()));
}

/// 16-bit stereo, at a rate given as an 80-bit float.
std::string emptyAiff(int32_t frames, std::string_view rate = std::string_view("\x40\x0E\xAC\x44\0\0\0\0\0\0", 10)) {
    Core::ByteWriter out(std::endian::big);
    out.text("FORM");
    // "AIFF" takes 4 bytes, the COMM chunk 8 + 18 and the SSND chunk 16 before its samples: its
    // header and the two words written as zeros below.
    out.write<uint32_t>(4 + 26 + 16 + static_cast<uint32_t>(frames) * 4);
    out.text("AIFFCOMM");
    out.write<uint32_t>(18);
    out.write<int16_t>(2);
    out.write<int32_t>(frames);
    out.write<int16_t>(16);
    out.bytes(Core::asBytes(rate.data(), rate.size()));
    out.text("SSND");
    out.write<uint32_t>(8 + static_cast<uint32_t>(frames) * 4);
    out.zeros(8);
    return std::string(Core::asText(out.data()));
}

/// The file with so many "JUNK" chunks of `size` bytes before its own.
std::string withJunkBefore(const std::string& file, std::endian order, std::size_t count, std::size_t size) {
    Core::ByteWriter junk(order);
    for (std::size_t i = 0; i < count; ++i) {
        junk.text("JUNK");
        junk.write<uint32_t>(static_cast<uint32_t>(size));
        // Chunks start at even offsets, so an odd one gets a padding byte that its size doesn't
        // count: size 1 is followed by two zeros.
        junk.zeros(size + size % 2);
    }
    Core::ByteWriter header(order);
    header.bytes(Core::asBytes(file.data(), 4));
    // The container's size has to grow by the junk, padding and chunk headers included. The junk
    // goes in after the first 12 bytes, before the file's first chunk.
    header.write<uint32_t>(Core::ByteReader(Core::asBytes(file.data() + 4, 4), order).read<uint32_t>() +
                           static_cast<uint32_t>(junk.size()));
    header.bytes(Core::asBytes(file.data() + 8, 4));
    return std::string(Core::asText(header.data())) + std::string(Core::asText(junk.data())) + file.substr(12);
}

TEST(ImpulseMemory, AFileThatIsTooLongIsRefusedBeforeItsSamplesAreRead) {
    const TempFolder folder;
    constexpr int kLongest = CImpulseEngine::kMaxImpulseFrames;
    // Five minutes at 192000 Hz, 57.6 million frames: a limit on what is decoded, apart from the
    // one on the converted length.
    constexpr uint32_t kMostDecodedFrames = 300 * 192000;
    // The length is given because the text ends in a zero byte, which a plain literal would drop.
    const std::string rate6e29("\x40\x61\xFE\x74\x79\x26\x29\x63\x70\0", 10);
    // The headers announce too much while the files hold no samples. "Slow.wav" is the exception:
    // it holds its 301 frames, but at 1 Hz these last 301 seconds. "Fast.wav" would last 0.07
    // seconds, yet has 268 million frames to decode.
    const std::string refused[] = {folder.write("Header.wav", emptyWave(kLongest + 1)),
                                   folder.write("Header.aif", emptyAiff(kLongest + 1)),
                                   writeWave(folder, "Slow.wav", spike(301), 1),
                                   // Converted these would be short enough, but not as they are decoded first.
                                   folder.write("Fast.wav", emptyWave(256 << 20, 4'000'000'000, 1, 8)),
                                   folder.write("Faster.wav", emptyWave(kMostDecodedFrames + 5, 1'000'000, 1, 8)),
                                   folder.write("Fast.aif", emptyAiff(64 << 20, rate6e29))};
    for (const std::string& path : refused) {
        Engine engine;
        engine.loadImpulseFile(writeWave(folder, "Hall.wav", spike(100)));
        // The first load is outside the measurement, and its name has to survive the refusal.
        const Held held = measure([&] { engine.loadImpulseFile(path); });
        EXPECT_TRUE(engine.hasImpulseError()) << path;
        EXPECT_EQ(engine.getImpulseName(), "Hall");
        EXPECT_LT(held.peak, kMiB) << path;
    }

    Engine engine;
    // Exactly at the limit is still accepted. At this rate the frames last 0.0144 seconds, about
    // 635 frames at 44100 Hz, and it doesn't matter that the data is absent.
    engine.loadImpulseFile(folder.write("Longest.wav", emptyWave(kMostDecodedFrames, 4'000'000'000, 1, 8)));
    EXPECT_FALSE(engine.hasImpulseError());
    EXPECT_EQ(engine.getImpulseName(), "Longest");
}

/// A load holds the samples that it decodes, whatever else the file holds.
TEST(ImpulseMemory, ChunksThatHoldNoSamplesAreNotKept) {
    constexpr int kFrames = 44100;
    std::string samples(kFrames * 4, '\0');
    // The pattern repeats after 251 bytes, which is no multiple of a frame's 4, so samples read
    // from a shifted place would differ.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<char>(i * 7 % 251);
    const struct {
        const char* name;
        std::string file;
        std::endian order;
    } plain[] = {{"Room.wav", emptyWave(kFrames) + samples, std::endian::little},
                 {"Room.aif", emptyAiff(kFrames) + samples, std::endian::big}};
    // Many tiny chunks reveal a list kept of them: 8 bytes for each of 262144 would already fill
    // the margin of 2 MiB. Three chunks of 8 MiB reveal contents that are kept.
    const std::pair<std::size_t, std::size_t> junk[] = {{256 << 10, 0}, {100'000, 1}, {3, 8 << 20}};

    const TempFolder folder;
    for (const auto& [name, file, order] : plain) {
        const auto readerOf = [&]() -> std::unique_ptr<CChunkFileReader> {
            if (order == std::endian::little)
                return std::make_unique<CWaveFile>();
            return std::make_unique<CAIFFReader>();
        };
        auto reader = readerOf();
        ASSERT_TRUE(reader->loadFromMemory(Core::asBytes(file)));
        const auto expected = reader->getSamples();
        ASSERT_EQ(expected->frames(), kFrames);

        for (const auto& [count, size] : junk) {
            SCOPED_TRACE(std::string(name) + " behind " + std::to_string(count) + " chunks of " + std::to_string(size));
            const std::string chunky = withJunkBefore(file, order, count, size);
            const std::string path = folder.write(name, chunky);
            for (const bool fromDisk : {true, false}) {
                // Replacing the reader frees the previous one's samples before the measurement
                // starts.
                reader = readerOf();
                std::optional<DecodedSamples> samples;
                const Held held = measure([&] {
                    ASSERT_TRUE(fromDisk ? reader->load(path) : reader->loadFromMemory(Core::asBytes(chunky)));
                    samples = reader->getSamples();
                });
                // A failed ASSERT_TRUE in the lambda leaves just the lambda, so the test itself
                // has to stop here.
                ASSERT_TRUE(samples);
                EXPECT_EQ(samples->left, expected->left);
                EXPECT_EQ(samples->right, expected->right);
                EXPECT_LE(held.peak, bytesOf(kFrames) + 2 * kMiB) << (fromDisk ? "from disk" : "from memory");
            }
        }
    }
}

/// A reader holds the samples that it decodes, and a piece of the file at a time.
TEST(ImpulseMemory, AFileIsReadWithoutACopyOfIt) {
    const TempFolder folder;
    constexpr int kFrames = 20 * 44100;
    const std::string path = writeWave(folder, "Room.wav", stereoNoise(kFrames, 1));
    CWaveFile reader;
    std::optional<DecodedSamples> samples;
    const Held held = measure([&] {
        ASSERT_TRUE(reader.load(path));
        samples = reader.getSamples();
    });
    ASSERT_EQ(samples->frames(), kFrames);
    // The samples take 7056000 bytes as floats. A copy of them even at 16 bits would add 3528000,
    // more than the margin.
    EXPECT_LE(held.peak, bytesOf(kFrames) + 2 * kMiB);
}

/// Beside the convolvers' partitions, which stay as long as the impulse, a restored state holds its own 16-bit samples
/// and the impulse in floats; not the impulse as it is rendered.
TEST(ImpulseMemory, AStateIsRestoredWithoutCopiesOfItsSamples) {
    constexpr int kSeconds = 20;
    const int frames = kSeconds * 44100;
    const Core::Bytes state = containerOf(stereoNoise(frames, 1));
    Engine engine;
    // The state was packed before, so its own bytes don't count.
    const Held held = measure([&] { engine.setState(state); });
    ASSERT_EQ(engine.getRawFrames(), frames);
    // What stays in use is the floats and the partitions; taking the floats away leaves the
    // partitions.
    const int64_t partitions = held.kept - bytesOf(frames);
    // At 16 bits the samples take half of what the floats do, hence three halves. A rendering an
    // octave down would add twice the floats' size and break the limit.
    EXPECT_LE(held.peak - partitions, 3 * bytesOf(frames) / 2 + kMiB) << "its 16-bit samples and its floats";
}

}  // namespace
