/*
 * Pins down the bytes of the "IMP_" container and checks that damaged ones are refused. A
 * container is a header of 20 bytes and a zlib stream; the stream unpacks to a block of parameter
 * records followed by the samples. The helpers open that block, overwrite one word and pack it
 * again, so a test can damage a field that lies under the compression.
 */
#include "CORE/Compression.h"
#include "Impulses.h"
#include "effects/impulse/CImpulseEngine.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Core::ByteReader;
using Core::Bytes;

Bytes innerBlockOf(const Bytes& packed) {
    return Core::zlibUncompress(Core::ByteSpan(packed).subspan(20), 1 << 20).value();
}

// Works on its own copy, so one intact container can serve many cases.
Bytes patched(Bytes bytes, std::size_t offset, uint32_t value) {
    std::memcpy(&bytes[offset], &value, sizeof value);
    return bytes;
}

// The stream's length at offset 16 is renewed because the changed block may compress to another
// size.
Bytes withInnerWord(Bytes packed, std::size_t offset, uint32_t value) {
    const Bytes stream = Core::zlibCompress(patched(innerBlockOf(packed), offset, value));
    packed.resize(20);
    packed.insert(packed.end(), stream.begin(), stream.end());
    return patched(packed, 16, static_cast<uint32_t>(stream.size()));
}

TEST(ImpulseState, HasTheLayoutThatProjectsHold) {
    CImpulseEngine engine;
    engine.setState(containerOf(stereoOf({1.0f, 0.5f}, {-1.0f, -0.00005f})));
    engine.setParameter(Impulse::kImpuseGain, 2.0f);
    const Bytes packed = engine.getState();

    ByteReader outer(packed);
    EXPECT_EQ(outer.text(4), "IMP_");
    // In order: a zero, the size of the whole container, of the unpacked block and of the
    // compressed stream.
    for (const std::size_t word : {std::size_t{0}, packed.size(), std::size_t{3848}, packed.size() - 20})
        EXPECT_EQ(outer.read<uint32_t>(), word);

    const Bytes inner = innerBlockOf(packed);
    ByteReader in(inner);
    EXPECT_EQ(in.field(128), "");
    // The block's size, the size of a record and the offset of the samples: 148 bytes of header
    // and 19 records of 140 make 2808. The samples' part takes 1032 bytes and two frames of 4,
    // which ends at 3848.
    for (const int word : {3848, 140, 2808, Core::fourCC("MRAP"), 19})
        EXPECT_EQ(in.read<int32_t>(), word);
    in.skip(15 * 140);
    EXPECT_EQ(in.field(128), "kImpuseGain");
    for (const float number : {2.0f, -24.0f, 24.0f})
        EXPECT_EQ(in.read<float>(), number);
    in.seek(2808);
    EXPECT_EQ(in.text(4), "SMPL");
    EXPECT_EQ(in.field(1024), "C:\\Rooms\\Hall.wav");
    EXPECT_EQ(in.read<int32_t>(), 2);
    // Left and right alternate. -0.00005 is about -1.6 steps of 16 bits and is cut to -1, not
    // rounded to -2.
    for (const int sample : {32767, -32767, 16384, -1})
        EXPECT_EQ(in.read<int16_t>(), sample);
    EXPECT_TRUE(in.ok() && in.remaining() == 0);
}

TEST(ImpulseState, ADamagedContainerIsEmpty) {
    const Bytes whole = containerOf(spike(10), {0.5f});
    constexpr std::size_t kFrameCountOffset = 148 + 140 + 1028;
    // This block has 1360 bytes, so 1359 is one too few. Eleven frames need four bytes more than
    // there are, and 0x40000001 frames of 4 bytes would wrap to 4 in 32 bits and seem to fit.
    std::vector<Bytes> damaged{patched(whole, 0, 0),
                               patched(whole, 12, 1359),
                               patched(whole, 16, 0x7FFFFFFF),
                               withInnerWord(whole, 132, 0xFFFFFFFC),
                               withInnerWord(whole, 136, 1000),
                               withInnerWord(whole, 144, 0x80000000),
                               withInnerWord(whole, kFrameCountOffset, 11),
                               withInnerWord(whole, kFrameCountOffset, 0x40000001)};
    for (std::size_t size = 0; size < whole.size(); ++size)
        damaged.emplace_back(whole.begin(), whole.begin() + size);

    CImpulseState state;
    for (const Bytes& bytes : damaged) {
        // Loading an intact container first shows that a refusal also clears what was there, and
        // that repacking alone does no damage.
        ASSERT_TRUE(state.unpack(withInnerWord(whole, kFrameCountOffset, 10)));
        // Cases 0 to 7 are the patches; case n from 8 on is the container cut to n - 8 bytes.
        EXPECT_FALSE(state.unpack(bytes)) << "case " << &bytes - damaged.data();
        EXPECT_TRUE(state.getParameterCount() == 0 && state.getFrameCount() == 0 && state.getSampleName().empty());
    }
}

}  // namespace
