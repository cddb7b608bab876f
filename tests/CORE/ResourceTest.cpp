#include "CORE/Compression.h"
#include "CORE/FunctionThread.h"
#include "CORE/ResourceArchive.h"
#include "CORE/ResourceChunkReader.h"
#include "CORE/ResourceIndexReader.h"
#include "fonts/FontArchive.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace std::literals;
using Core::asBytes;
using Core::asText;
using Core::Bytes;

namespace {

Bytes makeArchive(const char* name, std::string_view content) {
    ResourceIndexReader builder;
    builder.add(name, asBytes(content));
    return builder.serialize();
}

std::optional<std::string> readOpen(const char* name) {
    const auto content = ResourceArchive::read(name);
    return content ? std::optional<std::string>(asText(*content)) : std::nullopt;
}

void writeWords(Core::ByteWriter& out, std::initializer_list<int> words) {
    for (int word : words)
        out.write<int32_t>(word);
}

void writeChunkRecord(Core::ByteWriter& out, const char* name, std::string_view data, int headerSize = 280) {
    out.field("Rcnk", 5);
    out.field(name, 255);
    writeWords(out, {0, headerSize, 4096, static_cast<int>(data.size()), 0});
    out.text(data);
}

}  // namespace

TEST(FontArchive, HoldsTwoTrueTypeFonts) {
    const ResourceArchive::Scope fonts(Resources::fontArchive());
    EXPECT_EQ(ResourceArchive::entryCount(), 2);
    const std::string regular = readOpen("arial.ttf").value(), bold = readOpen("arialbd.ttf").value();
    EXPECT_TRUE(regular.starts_with("\0\1\0\0"sv));
    EXPECT_EQ(regular.find("LiberationSans-Bold"), regular.npos);
    EXPECT_NE(bold.find("LiberationSans-Bold"), bold.npos);
}

TEST(ResourceIndex, WritesTheLayoutAndReadsItBack) {
    const TempFolder folder;
    const std::string repetitive(1000, 'r');
    ResourceIndexReader builder;
    EXPECT_TRUE(builder.addFile(folder.write("Größe.png", repetitive).c_str(), nullptr));
    EXPECT_TRUE(builder.addFile(folder.write("odd", "abc").c_str(), "presets/a"));
    EXPECT_FALSE(builder.addFile(folder.path("missing").c_str(), nullptr));
    ASSERT_EQ(builder.entryCount(), 2);
    EXPECT_STREQ(builder.entryAt(1)->name, "presets/a");
    ASSERT_TRUE(builder.save(folder.path("archive").c_str(), ResourceIndexReader::SaveAs::kBinary));

    const std::string blob = folder.read("archive");
    EXPECT_TRUE(blob.starts_with("RESOURCE2\0\0\0\x14\0\0\0\0\x20\0\0"sv));
    EXPECT_EQ(blob.substr(28, 4), "\x18\2\0\0"sv);  // 2 x 268
    EXPECT_FALSE(blob.ends_with("abc"));

    ResourceIndexReader reader(asBytes(blob));
    ASSERT_EQ(reader.entryCount(), 2);
    EXPECT_EQ(reader.entryAt(1)->storedLength, -1);
    EXPECT_EQ(reader.entryAt(1)->offset, reader.entryAt(0)->storedLength);
    EXPECT_EQ(asText(reader.read("Größe.png").value()), repetitive);
    unsigned length = 0;
    const char* first = reader.load("presets/a", &length);
    reader.release(reader.load("presets/a", &length));
    reader.release(blob.data());
    EXPECT_EQ(std::string(first, length), "abc");
    EXPECT_EQ(reader.load("Presets/a", &length), nullptr);
    EXPECT_EQ(length, 0u);
}

TEST(ResourceIndex, ChecksEverySizeOfAPlainDirectory) {
    const Bytes stream = Core::zlibCompress(asBytes("content"));
    const int size = static_cast<int>(stream.size());
    const auto readWith = [&](int count, int rawLength, int storedLength, int offset) {
        Core::ByteWriter blob;
        blob.field("RESOURCE2", 12);
        writeWords(blob, {20, 8192, 0, 288, 268, -1, count});
        blob.field("a", 256);
        writeWords(blob, {rawLength, storedLength, offset});
        blob.bytes(stream);
        return ResourceIndexReader(blob.data()).read("a");
    };
    EXPECT_EQ(asText(readWith(1, 7, size, 0).value()), "content");
    const std::array<int, 4> damaged[] = {{2, 7, size, 0},     {-1, 7, size, 0},    {1, -7, size, 0},
                                          {1, 7, size - 1, 0}, {1, 7, size + 1, 0}, {1, size + 1, -1, 0},
                                          {1, 7, size, -1},    {1, 7, size, 1}};
    for (const auto& words : damaged)
        EXPECT_FALSE(std::apply(readWith, words)) << testing::PrintToString(words);
}

TEST(ResourceIndex, ExportsHeaderText) {
    const TempFolder folder;
    const std::size_t size = ResourceIndexReader().serialize().size();
    ASSERT_TRUE(ResourceIndexReader().save(folder.path("a.h").c_str(), ResourceIndexReader::SaveAs::kHeaderText));
    const std::string text = folder.read("a.h");
    EXPECT_TRUE(text.starts_with("unsigned char kResource[] = {\r\n"
                                 "0x52,0x45,0x53,0x4f,0x55,0x52,0x43,0x45,0x32,0,0,0,0x14,0,0,\r\n0,0,0x20,"));
    EXPECT_TRUE(text.ends_with(",};\r\nunsigned int kResource_size = " + std::to_string(size) + ";\r\n"));
}

TEST(ResourceChunk, PacksAndParsesUpToAnUnsoundRecord) {
    Core::ByteWriter records;
    writeChunkRecord(records, "a", "first");
    writeChunkRecord(records, "b", "second");
    writeChunkRecord(records, "never advances", "", 0);
    for (bool compress : {true, false}) {
        ResourceChunkReader packer, reader;
        packer.setCompress(compress);
        char* chunk = nullptr;
        const unsigned length = packer.pack(records.data().data(), static_cast<int>(records.size()), &chunk);
        EXPECT_EQ(length == records.size() + 32, !compress);
        EXPECT_EQ(reader.parse(chunk, length - 1), ResourceChunkReader::kRefused);

        const ResourceArchive::Scope scope(asBytes(chunk, length));
        EXPECT_EQ(ResourceArchive::entryCount(), 2);
        EXPECT_STREQ(ResourceArchive::entryAt(1)->name, "b");
        EXPECT_EQ(readOpen("b"), "second");
        const Bytes index = makeArchive("c", "third");
        ResourceArchive::open(index);
        EXPECT_EQ(readOpen("b"), std::nullopt);

        chunk[16] = 1;  // a version of 4097
        EXPECT_EQ(reader.parse(chunk, length), ResourceChunkReader::kRefused);
    }
}

TEST(ResourceArchive, ScopesNestAndKeepThreadsApart) {
    const auto useOwnArchive = [](const char* content) {
        const Bytes outer = makeArchive("name", content), inner = makeArchive("name", "inner");
        for (int i = 0; i < 300; ++i) {
            const ResourceArchive::Scope scope(outer);
            {
                const ResourceArchive::Scope nested(inner);
                ASSERT_EQ(readOpen("name"), "inner");
            }
            ASSERT_EQ(readOpen("name"), content);
        }
    };
    FunctionThread other([&] { useOwnArchive("other"); });
    useOwnArchive("own");
    other.join();
    EXPECT_EQ(ResourceArchive::entryCount(), -1);
}
