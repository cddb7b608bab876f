/*
 * Tests bitmaps from two sides. For loading, a small PNG writer builds files byte by byte, sound
 * ones and broken ones, and the tests read back pixels or sizes. For drawing, a fixture paints a
 * two-coloured strip onto a blue surface and turns rows and columns of the result into strings of
 * letters, so that an edge off by one pixel shows in the comparison.
 */
#include "gui/CBitmap.h"
#include "gui/PNGStreams.h"
#include "support/TempFolder.h"
#include "support/gui/Probe.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace Moxel {
namespace {

using Core::Bytes;

// The numbers are those of the PNG standard, because `encode` writes them into the header as they
// are.
enum ColorType : std::uint8_t { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

/// A PNG file, put together by hand.
struct Png {
    // The tests fill the members by position, so a new one belongs at the end, with a default.
    ColorType type;
    std::uint8_t depth;
    Bytes rows;  ///< each starts with its filter byte
    Bytes palette;
    Bytes transparency;
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    std::uint8_t interlace = 0;

    // Highest byte first, as PNG wants it: 0x8000 becomes 0, 0, 0x80, 0.
    static void put(Bytes& out, std::uint32_t number) {
        for (const int shift : {24, 16, 8, 0})
            out.push_back(static_cast<std::uint8_t>(number >> shift));
    }
    static void putChunk(Bytes& out, std::string_view name, const Bytes& content) {
        put(out, content.size());
        // The checksum covers the name and the content but not the length, so the start is noted
        // after the length is written.
        const std::size_t start = out.size();
        std::ranges::copy(name, std::back_inserter(out));
        std::ranges::copy(content, std::back_inserter(out));
        put(out, crc32(0, &out[start], out.size() - start));
    }
    // Nothing here compares the rows with the width, height or depth. Tests use that to make files
    // whose header promises more than the data holds.
    Bytes encode() const {
        Bytes header;
        put(header, width);
        put(header, height);
        std::ranges::copy(Bytes{depth, type, 0, 0, interlace}, std::back_inserter(header));
        // `compress` needs room for the worst case and then sets the length to what it used, hence
        // the resize afterwards.
        uLongf length = compressBound(rows.size());
        Bytes packed(length);
        compress(packed.data(), &length, rows.data(), rows.size());
        packed.resize(length);

        Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        putChunk(file, "IHDR", header);
        if (!palette.empty())
            putChunk(file, "PLTE", palette);
        if (!transparency.empty())
            putChunk(file, "tRNS", transparency);
        putChunk(file, "IDAT", packed);
        putChunk(file, "IEND", {});
        return file;
    }
};

bool load(CBitmap& bitmap, Bytes file) {
    PNGMemoryStream stream(std::move(file));
    return bitmap.loadFromStream(&stream);
}

CColor pixelOf(CBitmap& bitmap, int x, int y) {
    return bitmap.getDrawContext()->getPixelColor(x, y);
}

TEST(Bitmap, DecodesEveryColourTypeToPixelsPremultipliedBy256ths) {
    // Each row starts with filter byte 0. A channel becomes value * alpha / 256, cut off: 200 at
    // alpha 128 gives 100, and 255 at alpha 255 gives 254. Samples of 16 bits count by their high
    // byte. The transparency of an RGB file names one colour, here 9, 8, 7, that turns clear; that
    // of a palette holds an alpha for each entry. In the 4-bit case 0x10 means entry 1 for the
    // first pixel, which has alpha 128.
    const std::pair<Png, CColor> cases[] = {
        {{kRgba, 8, {0, 200, 100, 50, 128}}, {100, 50, 25, 128}},
        {{kRgba, 8, {0, 200, 100, 50, 0}}, {0, 0, 0, 0}},
        {{kRgb, 8, {0, 255, 100, 50}}, {254, 99, 49, 255}},
        {{kRgb, 16, {0, 200, 1, 100, 2, 50, 3}}, {199, 99, 49, 255}},
        {{kRgb, 8, {0, 9, 8, 7}, {}, {0, 9, 0, 8, 0, 7}}, {0, 0, 0, 0}},
        {{kGrey, 8, {0, 100}}, {99, 99, 99, 255}},
        {{kGrey, 1, {0, 0x80}}, {254, 254, 254, 255}},
        {{kGreyAlpha, 8, {0, 100, 64}}, {25, 25, 25, 64}},
        {{kPalette, 8, {0, 1}, {0, 0, 0, 200, 100, 50}}, {199, 99, 49, 255}},
        {{kPalette, 4, {0, 0x10}, {0, 0, 0, 200, 100, 50}, {255, 128}}, {100, 50, 25, 128}},
    };
    // One bitmap takes all the cases, so each load has to replace the picture before it.
    CBitmap bitmap;
    for (const auto& test : cases) {
        EXPECT_TRUE(load(bitmap, test.first.encode())) << &test - cases;
        EXPECT_EQ(pixelOf(bitmap, 0, 0), test.second) << &test - cases;
    }
}

TEST(Bitmap, KeepsTheTopRowOnTopAlsoWhenInterlaced) {
    const Png plain{kGrey, 8, {0, 11, 21, 0, 31, 41}, {}, {}, 2, 2};
    // Interlacing splits the four pixels into passes, each row with its own filter byte: first 11
    // alone, then 21 to its right, then the whole lower row with 31 and 41.
    const Png interlaced{kGrey, 8, {0, 11, 0, 21, 0, 31, 41}, {}, {}, 2, 2, 1};
    for (const Png& png : {plain, interlaced}) {
        CBitmap bitmap;
        ASSERT_TRUE(load(bitmap, png.encode()));
        // The stored values are one higher than those expected, as an opaque 11 is scaled to 10
        // and 41 to 40.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pixelOf(bitmap, i % 2, i / 2).red, 10 * (i + 1));
    }
}

TEST(Bitmap, LoadsAFileAndIsEmptyWhenThatIsMissing) {
    const TempFolder folder;
    const Bytes file = Png{kGrey, 8, {0, 101}}.encode();
    CBitmap bitmap(folder.write("grey.png", std::string(file.begin(), file.end())).c_str(), true);
    EXPECT_EQ(pixelOf(bitmap, 0, 0).red, 100);
    // The failed load must also drop the picture that was there, which the width of 0 shows.
    EXPECT_FALSE(bitmap.loadFromFile(folder.path("missing.png").c_str()));
    EXPECT_EQ(bitmap.getWidth(), 0);
}

TEST(Bitmap, ADamagedOrHugeFileLeavesItEmpty) {
    const Bytes good = Png{kRgb, 8, {0, 1, 2, 3}}.encode();
    // 0x8000 * 0x8000 pixels of 4 bytes would wrap to 0 in 32 bits, and 0x40000001 of them to 4,
    // the size of a single pixel. The third file promises two rows and holds one.
    std::vector<Bytes> files{Png{kRgba, 8, {0}, {}, {}, 0x8000, 0x8000}.encode(),  // 2^32 bytes
                             Png{kRgba, 8, {0}, {}, {}, 0x40000001, 1}.encode(),
                             Png{kRgb, 8, {0, 1, 2, 3}, {}, {}, 1, 2}.encode(), good};
    // The signature takes 8 bytes, the header chunk 25, and the next length and name 8, so the
    // packed data starts at 41. The flipped byte lies within it and no longer fits the chunk's
    // checksum.
    files.back()[45] ^= 0xFF;
    // Every shorter beginning of the good file, from nothing at all to one byte missing.
    for (std::size_t length = 0; length < good.size(); ++length)
        files.emplace_back(good.begin(), good.begin() + length);

    CBitmap bitmap;
    for (const Bytes& file : files) {
        // The good picture is loaded anew each time, so that an empty bitmap afterwards is the
        // work of the failed load.
        ASSERT_TRUE(load(bitmap, good));
        EXPECT_FALSE(load(bitmap, file)) << &file - files.data();
        EXPECT_EQ(bitmap.getWidth() + bitmap.getHeight(), 0);
    }
    EXPECT_FALSE(CBitmap("Missing.png").isLoaded());
    EXPECT_FALSE(CBitmap("Missing.png", true).isLoaded());
    EXPECT_FALSE(bitmap.loadFromResource({L"Missing"}));
}

/// A film strip of a red frame above a green one, and a blue surface to draw it on.
class BitmapDrawing : public testing::Test {
protected:
    BitmapDrawing() {
        strip.setSize(4, 8);
        strip.getDrawContext()->fillAll(kRedColor);
        strip.getDrawContext()->setFillColor(kGreenColor);
        strip.getDrawContext()->drawRect({0, 4, 4, 8}, kDrawFilled);
        surface.setSize(10, 10);
        context.fillAll(kBlueColor);
    }

    /// A letter for each pixel of a row or a column.
    std::string line(CPoint point, const CPoint& step) {
        std::string letters;
        for (int i = 0; i < 10; ++i, point = point + step) {
            const CColor color = context.getPixelColor(point.x, point.y);
            // A question mark stands for any other colour, such as a blend.
            letters += color == kRedColor ? 'r' : color == kGreenColor ? 'g' : color == kBlueColor ? '.' : '?';
        }
        return letters;
    }
    std::string row(int y) { return line(CPoint(0, y), {1, 0}); }
    std::string column(int x) { return line(CPoint(x, 0), {0, 1}); }

    CBitmap strip;
    CBitmap surface;
    // Must be declared after the surface it comes from. It is bound before the constructor sets
    // the size, so the tests rely on the context staying the same object.
    CDrawContext& context = *surface.getDrawContext();
};

TEST_F(BitmapDrawing, DrawsExactlyTheChosenPart) {
    context.setOffset({1, 1});
    // The offset moves the target to columns 2 to 4 and rows 3 to 6. Reading starts at row 3 of
    // the strip, the last red one, so one red row is followed by three green ones.
    strip.draw(&context, {1, 2, 4, 6}, {0, 3});
    EXPECT_EQ(row(4), "..ggg.....");
    EXPECT_EQ(column(2), "...rggg...");
}

TEST_F(BitmapDrawing, KeepsToTheClipEvenWhenThatIsOnePixelWide) {
    context.setClipRect({2, 1, 3, 6});
    strip.draw(&context, {0, 0, 4, 8});
    EXPECT_EQ(row(1), "..r.......");
    EXPECT_EQ(column(2), ".rrrgg....");
    // Drawing may narrow the clip for itself but has to put it back.
    EXPECT_EQ(context.getClipRect(), CRect(2, 1, 3, 6));
}

TEST_F(BitmapDrawing, AlphaBlendsUpToAndIncludingTheFarEdge) {
    // The rectangle ends at 6, yet row 6 is blended too: five rows change, not four.
    strip.drawAlphaBlend(&context, {2, 2, 6, 6}, {0, 0}, 128);
    EXPECT_EQ(column(3), "..?????...");
    EXPECT_NEAR(context.getPixelColor(3, 3).red, 128, 1);
    EXPECT_NEAR(context.getPixelColor(3, 3).blue, 127, 1);
}

TEST_F(BitmapDrawing, StretchesASourceRectangle) {
    // Two by two pixels from the green frame grow to eight by eight, with no red let in from the
    // frame above.
    strip.drawStretched(&context, {1, 1, 9, 9}, {1, 5, 3, 7});
    EXPECT_EQ(row(5), ".gggggggg.");
}

TEST_F(BitmapDrawing, CopiesFromAContext) {
    // Here too the far edge is included: rows 3, 4 and 5 of the strip arrive as one red and two
    // green pixels.
    surface.copyFromContext(*strip.getDrawContext(), {0, 3, 1, 5}, {5, 5});
    EXPECT_EQ(column(5), ".....rgg..");
}

}  // namespace
}  // namespace Moxel
