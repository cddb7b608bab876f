#include "CORE/Files.h"
#include "CORE/CFileFormat.h"
#include "CORE/DirectoryIterator.h"
#include "CORE/RecursiveFileListing.h"
#include "CORE/StreamFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Names = std::multiset<std::string>;

Names unordered(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

class Files : public testing::Test {
protected:
    Names listAll() const {
        std::vector<std::string> names;
        ListDirectoryRecursive(folder.path().c_str(), names, 9);
        return unordered(names);
    }

    TempFolder folder;
};

}  // namespace

TEST_F(Files, NamesMayHoldAnyCharacter) {
    const std::string name = "Größe 100%s \U0001F3B9";
    const std::string path = folder.path(name + '/' + name);
    ASSERT_TRUE(sdkCreateDirectoryTree(path.c_str()));
    Nerra::CFileFormat format;
    ASSERT_TRUE(format.writeFile(path.c_str(), "abc", 3));
    EXPECT_EQ(folder.read(name + '/' + name), "abc");
    EXPECT_EQ(listAll(), (Names{"/.", "/..", '/' + name, name + '/' + name}));
    EXPECT_EQ(getFileSize(path.c_str()), 3);
    EXPECT_NEAR(sdkGetFileModificationTime("%s", path.c_str()), std::time(nullptr), 600);
    EXPECT_EQ(getAccessRights("%s", path.c_str()) & ~kAccessExecute, kAccessExists | kAccessRead | kAccessWrite);

    void* data = nullptr;
    int size = 0;
    ASSERT_TRUE(format.readFile(path.c_str(), &data, &size));
    EXPECT_EQ(std::string(static_cast<char*>(data), size), "abc");
    format.freeData(data);

    EXPECT_TRUE(sdkDeleteFile("%s", path.c_str()));
    EXPECT_FALSE(format.readFile(path.c_str(), &data, &size));
    EXPECT_EQ(getAccessRights("%s", path.c_str()), 0);
}

TEST_F(Files, FailuresAreReported) {
    const std::string file = folder.write("file", "old");
    EXPECT_EQ(writeBufferToFile(folder.path("missing/a").c_str(), "x", 1), -1);
    EXPECT_FALSE(createDirectoryTree(folder.path("file/below").c_str()));
    EXPECT_FALSE(Core::readFile(folder.path()));
    EXPECT_FALSE(Core::readFile(file, 2));
    EXPECT_FALSE(Core::renameFile(folder.write("other", "new"), file));

    std::filesystem::create_directory(folder.locate("folder"));
    EXPECT_FALSE(Core::replaceFile(folder.path("folder"), Core::asBytes("new")));
    EXPECT_EQ(folder.read("file"), "old");
    EXPECT_EQ(listAll(), (Names{"/.", "/..", "/folder", "file", "other"}));
}

TEST_F(Files, AnOverlongFormattedPathIsNotCutAndUsed) {
    const std::string name(259 - folder.path("").size(), 'n');
    const std::string path = folder.write(name, "kept");
    StreamFile stream;
    EXPECT_FALSE(stream.open("%sx", StreamFile::kWrite, path.c_str()));
    EXPECT_FALSE(sdkDeleteFile("%sx", path.c_str()));
    EXPECT_EQ(folder.read(name), "kept");
    EXPECT_TRUE(sdkDeleteFile("%s", path.c_str()));
}

TEST_F(Files, TreesAreCreatedAndDeleted) {
    EXPECT_TRUE(createDirectoryTree(folder.path("x\\y/z").c_str()));
    EXPECT_TRUE(createDirectoryTree(folder.path("x/y/z/").c_str()));
    EXPECT_TRUE(isDirectory(folder.path("x/y/z/").c_str()));
    EXPECT_TRUE(sdkMakeDirectoryPath("%s/x/p/q/", folder.path().c_str()));
    EXPECT_FALSE(sdkMakeDirectoryPath("%s/x/p/q", folder.path().c_str()));
    folder.write("x/y/.hidden", "");
    folder.write("x/z", "");

    const std::string locked = folder.write("x/locked", "");
    using std::filesystem::perms;
    std::filesystem::permissions(folder.locate("x/locked"), perms::owner_read);
    EXPECT_EQ(sdkAccess("%s", kAccessWrite, locked.c_str()), -1);
    EXPECT_FALSE(DeleteDirectoryTree(folder.path("x").c_str()));
    EXPECT_TRUE(folder.has("x/z"));
    EXPECT_FALSE(sdkDeleteDirectoryTree("%s/x", folder.path().c_str()));
    EXPECT_EQ(listAll(), (Names{"/.", "/..", "/x", "x/locked"}));

    std::filesystem::permissions(folder.locate("x/locked"), perms::owner_all);
    EXPECT_TRUE(DeleteDirectoryTree(folder.path("x/").c_str()));
    EXPECT_FALSE(folder.has("x"));
}

TEST_F(Files, ListingsSelectByExtension) {
    for (const char* name : {"Bass.fxPreset", "BASS2.FXPRESET", "notes.txt", "Old/Deep.fxPreset", ".git/x.fxPreset"})
        folder.write(name, "");
    const DirectoryListing listing(folder.path("").c_str(), "*.fxPreset", DirectoryListing::kWithoutExtension);
    EXPECT_EQ(unordered(listing.getFiles()), (Names{"Bass", "BASS2"}));
    EXPECT_EQ(unordered(listing.getSubdirectories()), Names{"Old"});
    EXPECT_EQ(unordered(RecursiveFileListing(folder.path().c_str(), "*.fxpreset", 0).getFiles()),
              (Names{folder.path("Bass.fxPreset"), folder.path("BASS2.FXPRESET"), folder.path("Old/Deep.fxPreset")}));

    DirectoryIterator iterator;
    std::string name;
    iterator.open("");
    EXPECT_FALSE(iterator.next(name));
    iterator.open(folder.path("New").c_str(), true);
    EXPECT_TRUE(iterator.next(name) && name == "/." && iterator.next(name) && name == "/..");
    EXPECT_FALSE(iterator.next(name) || iterator.next(name));
}

TEST_F(Files, CopyingReportsProgressTruncatesAndCanBeStopped) {
    const std::string content(1000, 's');
    const std::string source = folder.write("source", content), target = folder.write("target", content + "tail");
    std::vector<float> steps;
    EXPECT_TRUE(CopyFileWithProgress(source.c_str(), target.c_str(), [&](float done) { steps.push_back(done); }, {}));
    EXPECT_EQ(steps, (std::vector{0.512f, 1.0f}));
    EXPECT_EQ(folder.read("target"), content);

    const auto stop = [] { return false; };
    EXPECT_TRUE(CopyFileWithProgress(source.c_str(), target.c_str(), {}, stop, false));
    EXPECT_EQ(folder.read("target").size(), 512u);
    EXPECT_FALSE(CopyFileWithProgress(source.c_str(), target.c_str(), {}, stop));
    EXPECT_FALSE(folder.has("target"));

    EXPECT_FALSE(sdkCopyFileWithProgress(folder.path("missing").c_str(), source.c_str(), nullptr, nullptr));
    EXPECT_FALSE(sdkCopyFileWithProgress(folder.path("./source").c_str(), source.c_str(), nullptr, nullptr));
    EXPECT_EQ(folder.read("source"), content);
}

TEST_F(Files, AStreamHonoursItsMode) {
    const std::string path = folder.write("file", "123456");
    StreamFile stream;
    ASSERT_TRUE(stream.open("%s", StreamFile::kWrite | StreamFile::kKeepContent, path.c_str()));
    stream.write("ab", 2);
    uint64_t length = 0;
    char* content = stream.readWholeFile("%s/%s", &length, folder.path().c_str(), "file");
    EXPECT_STREQ(content, "ab3456");
    EXPECT_EQ(stream.writeWholeFile("%s", content, 3, StreamFile::AfterWrite::kFreeData, path.c_str()), 3u);
    EXPECT_EQ(folder.read("file"), "ab3");

    EXPECT_FALSE(stream.open("%s", StreamFile::kWrite, folder.path().c_str()));
    EXPECT_EQ(stream.state(), StreamFile::State::kOpenFailed);
    EXPECT_EQ(stream.size(), -1);
    EXPECT_EQ(stream.write("x", 1), 0u);
}

TEST(StreamFile, MemoryNeverGrowsAndTheKeyFollowsThePosition) {
    std::string memory(8, '\0'), back(9, '#');
    StreamFile stream;
    stream.setKey(7);
    stream.attachMemory(memory.data(), memory.size());
    EXPECT_EQ(stream.write("0123456789", 10), 8u);
    EXPECT_NE(memory, "01234567");
    EXPECT_FALSE(stream.seek(1, StreamFile::Origin::kEnd));
    ASSERT_TRUE(stream.seek(0));
    EXPECT_EQ(stream.read(&back[0], 3), 3u);
    EXPECT_EQ(stream.read(&back[3], 6), 5u);
    EXPECT_EQ(back, "01234567#");
}
