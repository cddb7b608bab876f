#include "CORE/Files.h"
#include "CORE/StreamFile.h"
#include "platform/regex/TRex.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

struct Member {
    std::string name, content;
    uint16_t method = Z_DEFLATED;
    uint16_t flags = 0;
};

constexpr uint16_t kEncrypted = 1, kSizesFollow = 8;

/// The wrapper of a zlib stream is two bytes before and four after the raw data.
std::string deflateRaw(const std::string& content) {
    uLongf size = compressBound(content.size());
    std::string stream(size, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, Core::asBytes(content).data(), content.size());
    return stream.substr(2, size - 6);
}

std::string makeZip(const std::vector<Member>& members) {
    Core::ByteWriter out, directory;
    for (const Member& member : members) {
        const std::string data = member.method == Z_DEFLATED ? deflateRaw(member.content) : member.content;
        const auto writeSizes = [&](Core::ByteWriter& to) {
            to.write<uint32_t>(crc32(0, Core::asBytes(member.content).data(), member.content.size()));
            to.write<uint32_t>(data.size());
            to.write<uint32_t>(member.content.size());
        };
        const auto writeHeader = [&](Core::ByteWriter& to, bool withSizes) {
            for (int word : {20, +member.flags, +member.method, 0, 0})
                to.write<uint16_t>(word);
            withSizes ? writeSizes(to) : to.zeros(12);
            to.write<uint32_t>(member.name.size());
        };
        directory.text("PK\1\2\24\3");
        writeHeader(directory, true);
        directory.zeros(10);
        directory.write<uint32_t>(out.size());
        directory.text(member.name);

        out.text("PK\3\4");
        writeHeader(out, !(member.flags & kSizesFollow));
        out.text(member.name + data);
        if (member.flags & kSizesFollow) {
            out.text("PK\7\10");
            writeSizes(out);
        }
    }
    const std::size_t directoryOffset = out.size();
    out.bytes(directory.data());
    out.text("PK\5\6");
    for (std::size_t word : {std::size_t{0}, members.size() * 0x10001, directory.size(), directoryOffset})
        out.write<uint32_t>(word);
    out.zeros(2);
    return std::string(Core::asText(out.data()));
}

std::string namesFrom(const ZipEntry* entry) {
    return entry ? entry->name + ' ' + namesFrom(entry->next) : "";
}

std::optional<std::string> readByName(StreamFile& zip, const char* name) {
    uint64_t length = 0;
    const std::unique_ptr<char, decltype(&free)> content(zip.readEntryByName("%s", &length, name), free);
    return content ? std::optional(std::string(content.get(), length)) : std::nullopt;
}

}  // namespace

TEST(Zip, ListsAndReadsWhatItSupports) {
    std::string archive = makeZip({{"docs/", "", 0},
                                   {"docs/README.TXT", "read me"},
                                   {"secret", "x", 0, kEncrypted},
                                   {"other method", "x", 12},
                                   {"100%s", "stored", 0}});
    StreamFile zip;
    EXPECT_EQ(namesFrom(zip.attachZipMemory(archive.data(), archive.size())), "docs/ docs/README.TXT 100%s ");
    EXPECT_EQ(readByName(zip, "docs/readme.txt"), "read me");
    EXPECT_EQ(readByName(zip, "#\\d+%s"), "stored");
    EXPECT_EQ(readByName(zip, "#README"), std::nullopt);
    EXPECT_THROW(readByName(zip, "#("), TRexParseException);
    EXPECT_TRUE(zip.hasEntry("/100%s"));
    EXPECT_EQ(zip.totalUncompressedSize(), 13);
    std::vector<std::string> names;
    zip.listEntryNames(names, "/docs/");
    EXPECT_EQ(names, std::vector<std::string>{"docs/README.TXT"});
}

TEST(Zip, SizesAfterTheDataNeedAFile) {
    std::string archive = makeZip({{"docs/", "", 0}, {"a", "first", Z_DEFLATED, kSizesFollow}, {"b", "second", 0}});
    StreamFile zip;
    EXPECT_EQ(zip.attachZipMemory(archive.data(), archive.size()), nullptr);
    EXPECT_EQ(zip.state(), StreamFile::State::kZipScanFailed);

    const TempFolder folder;
    EXPECT_EQ(namesFrom(zip.listZipEntries("%s", folder.write("a.zip", archive).c_str())), "a b ");
    EXPECT_EQ(readByName(zip, "a"), "first");
    EXPECT_EQ(readByName(zip, "b"), "second");
    EXPECT_EQ(zip.listZipEntries("%s", folder.write("b.zip", "no archive").c_str()), nullptr);
    zip.close();
}

TEST(Zip, ExtractsInBlocksAndChecksTheLength) {
    const std::string content(40000, 'x');
    std::string archive = makeZip({{"big", content}});
    const TempFolder folder;
    StreamFile zip;
    ZipEntry entry = *zip.attachZipMemory(archive.data(), archive.size());
    std::vector<float> steps;
    EXPECT_EQ(zip.extractEntry(&entry, folder.path("big").c_str(), [&](float done) { steps.push_back(done); }), 0);
    EXPECT_EQ(steps, (std::vector{0.4096f, 0.8192f, 1.0f}));
    EXPECT_EQ(folder.read("big"), content);
    EXPECT_EQ(zip.extractEntry(&entry, folder.path("missing/big").c_str(), {}), -3);
    for (uint32_t claimed : {39999u, 0xFFFFFFFFu}) {
        entry.uncompressedSize = claimed;
        EXPECT_EQ(zip.extractEntry(&entry, folder.path("big").c_str(), {}), -3);
        EXPECT_EQ(zip.readEntry(&entry, nullptr), nullptr);
    }
}

TEST(Zip, ExtractionStaysInsideItsFolder) {
    std::string archive = makeZip({{"docs/", "", 0},
                                   {"docs/a.txt", "a"},
                                   {"b.wav", "b"},
                                   {"../up/", "", 0},
                                   {"../c.txt", "c"},
                                   {"..\\d.txt", "d"},
                                   {"/e.txt", "e"},
                                   {"C:f.txt", "f"}});
    const TempFolder folder;
    StreamFile zip;
    zip.attachZipMemory(archive.data(), archive.size());
    EXPECT_EQ(zip.extractMatching(folder.path("out").c_str(), ".*\\.txt", false), 1);
    EXPECT_EQ(folder.read("out/docs/a.txt"), "a");
    EXPECT_EQ(zip.extractMatching(folder.path("out").c_str(), ".*\\.txt", true), 3);
    EXPECT_EQ(folder.read("out/c.txt"), "c");
    EXPECT_FALSE(folder.has("up") || folder.has("c.txt") || folder.has("d.txt"));
}

TEST(Zip, ACutArchiveIsRefused) {
    const std::string archive = makeZip({{"a", "first"}, {"b", "second", 0}});
    for (std::size_t length = 0; length < archive.size(); ++length) {
        std::vector<char> cut(archive.begin(), archive.begin() + length);
        EXPECT_EQ(StreamFile().attachZipMemory(cut.data(), length), nullptr) << length;
    }
}
