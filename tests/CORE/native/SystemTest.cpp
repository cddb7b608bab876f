// What needs a scripted user, a machine-wide setting, a link, a full disk or a stalled thread.

#include "CORE/Files.h"
#include "CORE/FunctionThread.h"
#include "CORE/MessageBoxes.h"
#include "CORE/RecursiveFileListing.h"
#include "CORE/Registry.h"
#include "CORE/ThreadEvent.h"
#include "support/TempFolder.h"
#include "support/native/CORE/FakeSystem.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>

using namespace FakeSystem;

namespace {

class System : public testing::Test {
protected:
    void TearDown() override { reset(); }

    TempFolder folder;
};

}  // namespace

TEST_F(System, EachKindOfBoxHasItsStyleAndItsConfirmingAnswer) {
    const std::tuple<MessageKind, Answer, unsigned, bool> cases[] = {
        {MessageKind::kError, Answer::kNotShown, 0x10, true},   {MessageKind::kOkCancel, Answer::kOk, 0x31, true},
        {MessageKind::kOkCancel, Answer::kCancel, 0x31, false}, {MessageKind::kYesNo, Answer::kYes, 0x24, true},
        {MessageKind::kYesNo, Answer::kNotShown, 0x24, false},
    };
    for (const auto& [kind, answer, style, confirmed] : cases) {
        answerNextBox(answer);
        EXPECT_EQ(showMessageBox(nullptr, kind, "Caption", "%300s", ""), confirmed);
        EXPECT_EQ(shownBoxes().back().style, style);
        EXPECT_EQ(shownBoxes().back().text.size(), 255u);
    }
}

TEST_F(System, LabelsChooseTheButtons) {
    const std::tuple<unsigned, const char*, Answer, unsigned, int> cases[] = {
        {0, "OK", Answer::kOk, 0x51000, 1},
        {0x10000, "Save||Discard", Answer::kNo, 0x51014, 0},
        {0x30000, "Save|Discard", Answer::kYes, 0x51034, 1},
        {0x40000, "Save|Discard|Cancel|More", Answer::kCancel, 0x51033, 2},
    };
    for (const auto& [flags, labels, answer, style, result] : cases) {
        answerNextBox(answer);
        EXPECT_EQ(showButtonMessageBox(flags, labels, "Caption", "100%%s"), result);
        EXPECT_EQ(shownBoxes().back().style, style);
    }
    EXPECT_EQ(shownBoxes().back().text, "100%s");
    EXPECT_EQ(shownBoxes().back().labels, (std::vector<std::string>{"Save", "Discard", "Cancel"}));
}

TEST_F(System, ConfirmationsNameTheFile) {
    EXPECT_TRUE(confirmOverwrite(folder.path("New.fxPreset").c_str(), true));
    const std::string path = folder.write("A%s.fxPreset", "");
    EXPECT_FALSE(confirmOverwrite(path.c_str(), true));
    answerNextBox(Answer::kYes);
    EXPECT_TRUE(confirmDelete(path.c_str(), true));
    ASSERT_EQ(shownBoxes().size(), 2u);
    EXPECT_EQ(shownBoxes()[0].text, "File \"A%s\" alread Exists, overwrite ?\n(" + path + ")");
    EXPECT_EQ(shownBoxes()[1].text, "Do you really want to delete \"A%s\" ?\n(" + path + ")");
}

TEST_F(System, ReadingASettingFallsBackAndStoresOnlyWhatIsMissing) {
    using Text = std::optional<std::string>;
    const std::string tooLong(260, 'x');
    const struct {
        Text user, machine;
        const char* fallback;
        Text read, userAfterwards;
    } cases[] = {
        {"u", "m", "d", "u", "u"},
        {{}, "m", "d", "m", "m"},
        {{}, "", "d", "", ""},
        {{}, {}, "d", {}, "d"},
        {{}, {}, "", {}, ""},
        {{}, {}, nullptr, {}, {}},
        {{}, tooLong, "d", {}, {}},
        {tooLong, {}, "d", {}, tooLong},
        {tooLong, "m", "d", "m", tooLong},
    };
    for (const auto& c : cases)
        for (bool storesEmpty : {true, false}) {
            SCOPED_TRACE(&c - cases);
            reset();
            if (c.user)
                setRegistryValue(Hive::kUser, "Key", "Name", *c.user);
            if (c.machine)
                setRegistryValue(Hive::kMachine, "Key", "Name", *c.machine);
            std::string out = "stale";
            const auto read = storesEmpty ? readRegistryString : sdkReadRegistryString;
            EXPECT_EQ(read("Key", "Name", out, c.fallback), c.read.has_value());
            EXPECT_EQ(out, c.read.value_or(c.fallback ? c.fallback : ""));
            EXPECT_EQ(registryValue(Hive::kUser, "Key", "Name"),
                      storesEmpty || c.userAfterwards != "" ? c.userAfterwards : Text());
        }
}

TEST_F(System, TheTwoFolderLookUpsDifferAtARootAndOnFailure) {
    const std::array<const char*, 3> cases[] = {
        {"C:\\a\\b", "C:/a/b/x", "C:/a/b/x"}, {"D:\\", "D:/x", "D:/"}, {"", "x", ""}};
    for (const auto& [found, core, sdk] : cases) {
        setSpecialFolder(SpecialFolder::kDesktop, found);
        EXPECT_EQ(getSpecialFolderPath(SpecialFolder::kDesktop, "x"), core);
        EXPECT_EQ(sdkGetSpecialFolderPath(SpecialFolder::kDesktop, "x"), sdk);
    }
}

TEST_F(System, AFullDiskIsReportedAndLosesNothing) {
    const std::string path = folder.write("preset", "old");
    limitDiskSpace(2);
    EXPECT_FALSE(Core::replaceFile(path, Core::asBytes("newer")));
    EXPECT_EQ(folder.read("preset"), "old");
    EXPECT_FALSE(sdkWriteBufferToFile(folder.path("other").c_str(), "newer", 5));
    EXPECT_FALSE(CopyFileWithProgress(path.c_str(), folder.path("copy").c_str(), {}, {}));
}

TEST_F(System, AReplaceCutOffHalfWayLeavesTheOldFileAndALeftoverKnownAsOurs) {
    const std::string path = folder.write("preset", "old");
    const pid_t child = fork();
    if (child == 0) {
        // The first byte written to the temporary file ends the process, as a host that crashes would.
        const rlimit noCore{0, 0};
        const rlimit noGrowth{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &noGrowth);
        Core::replaceFile(path, Core::asBytes(std::string_view("newer")));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;

    EXPECT_EQ(folder.read("preset"), "old");
    std::vector<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename() != "preset")
            others.push_back(entry.path().filename().string());
    ASSERT_EQ(others.size(), 1u);
    EXPECT_TRUE(Core::isReplaceLeftover(others[0])) << others[0];
    for (const char* name : {"~3c80.tmp", "~yox3c80.tmp", "~YOX00003C80.tmp", "~yox00003c80.tmp.bak",
                             "~yox00003c8g.tmp", "x~yox00003c80.tmp", "~yox00003c80.TMP"})
        EXPECT_FALSE(Core::isReplaceLeftover(name)) << name;
}

TEST_F(System, LinksAreRemovedButNotEntered) {
    folder.write("outside/precious", "x");
    folder.write("tree/file", "");
    for (const char* link : {"tree/link", "top"})
        std::filesystem::create_directory_symlink(folder.locate("outside"), folder.locate(link));
    EXPECT_EQ(RecursiveFileListing(folder.path("tree").c_str(), "*.*", 0).getFiles().size(), 1u);
    EXPECT_TRUE(DeleteDirectoryTree(folder.path("tree").c_str()));
    EXPECT_TRUE(DeleteDirectoryTree(folder.path("top/").c_str()));
    EXPECT_TRUE(folder.has("outside/precious"));
}

TEST_F(System, NoSpellingOfARootIsDeleted) {
    sealDirectories(true);
    folder.write("tree/file", "");
    ASSERT_TRUE(DeleteDirectoryTree(folder.path("tree").c_str()));
    ASSERT_TRUE(folder.has("tree/file")) << "without the seal, what follows puts real files at risk";

    for (const char* path : {"", "/", "\\\\", "C:", "C:\\", "/.", "C:/./", "C:..", "C:/a/.. ", "C:/ ", "."})
        EXPECT_FALSE(DeleteDirectoryTree(path) || sdkDeleteDirectoryTree("%s", path)) << path;
    EXPECT_TRUE(DeleteDirectoryTree("C:/a/../.b."));
}

TEST_F(System, ThreadsMayDestroyAnEventAsSoonAsTheirWaitReturns) {
    // The waiter sees the mark within one 50 ms step, long before the slow platform part of `set` is done.
    delayEvents(150);
    for (int round = 0; round < 3; ++round) {
        auto event = std::make_unique<Core::Threads::ThreadEvent>();
        FunctionThread setter([&event = *event] { event.set(); });
        event->wait();
        event.reset();
        setter.join();
    }
}

TEST_F(System, ThreadsAreNotWokenTwiceByOneSlowSet) {
    Core::Threads::ThreadEvent event;
    delayEvents(150);
    FunctionThread slow([&] { event.set(); });
    event.wait();
    event.reset();
    slow.join();

    delayEvents(0);
    std::atomic<bool> setAgain{false};
    FunctionThread later([&] {
        sleepMs(30);
        setAgain = true;
        event.set();
    });
    event.wait();
    EXPECT_TRUE(setAgain);
    later.join();
}
