#include "CORE/Paths.h"
#include "CORE/PathComponents.h"

#include <gtest/gtest.h>

TEST(Paths, Split) {
    const std::array<std::string_view, 5> cases[] = {
        {"D:/Presets/Bass.fxPreset", "D:", "/Presets/", "Bass", ".fxPreset"},
        {"D:\\Audio/Impulses\\Hall.wav", "D:", "\\Audio/Impulses\\", "Hall", ".wav"},
        {"archive.tar.gz", "", "", "archive.tar", ".gz"},
        {"D:/My.Folder/File", "D:", "/My.Folder/", "File", ""},
        {"D:/a/b.wav:stream/x.y", "D:", "/a/", "b", ".wav"},
        {".profile", "", "", "", ".profile"},
        {"a/", "", "a/", "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& expected : cases) {
        const Core::PathParts parts = Core::splitPath(expected[0]);
        EXPECT_EQ((std::array{expected[0], parts.drive, parts.directory, parts.name, parts.extension}), expected);
    }
    EXPECT_STREQ(sdkGetDirectory("D:/Presets/Bass.fxPreset"), "D:/Presets/");
    EXPECT_STREQ(PathComponents("/a\\b/c.wav").last(), "c.wav");
}

TEST(Paths, AResultThatDoesNotFitIsRefused) {
    char out[5];
    EXPECT_STREQ(getFileName("Bass.x", out), "Bass");
    EXPECT_STREQ(getFileName("Bass2.x", out), "");
}

TEST(Paths, NamesFromOutsideMustStayInside) {
    for (const char* name : {"Bass 2.5", "Old/Bass", "a..b", "..a", "./a", "Größe/"})
        EXPECT_TRUE(Core::staysInsideFolder(name)) << name;
    for (const char* name :
         {"", "..", "../x", "a\\..\\..\\x", "a/.. /x", "/x", "\\\\server\\x", "C:x", "a:b", "..\xC3"})
        EXPECT_FALSE(Core::staysInsideFolder(name)) << name;
}

TEST(Paths, Normalize) {
    const std::pair<std::string, const char*> cases[] = {
        {"D:\\a//b/../c", "D:\\a\\c\\"}, {"/../a/", "\\..\\a\\"}, {"a/..b", "a\\..b\\"}, {"", "\\"}};
    for (auto [path, expected] : cases) {
        normalizeDirectoryPath(path);
        EXPECT_EQ(path, expected);
    }
}

TEST(Paths, NamesAndExtensions) {
    EXPECT_EQ(SanitizeFileName("Bäss^:*.\",/\\[];|=<> ?Low"), "Bäss ?Low");
    EXPECT_TRUE(hasExtensionIn("Hall.AIF", "wav|.aif"));
    EXPECT_FALSE(hasExtensionIn("Hall.aiff", "wav|.aif"));
    EXPECT_STREQ(pathAfterBase("D:\\a\\", "D:/a/b.wav"), "b.wav");
}
