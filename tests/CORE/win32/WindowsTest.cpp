#include "CORE/DirectoryIterator.h"
#include "CORE/Files.h"
#include "CORE/MessageBoxes.h"
#include "CORE/Registry.h"
#include "CORE/Shell.h"
#include "CORE/StreamFile.h"
#include "CORE/TextConversion.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <clocale>

#include <windows.h>

namespace {

class Registry : public testing::Test {
protected:
    void TearDown() override {
        for (HKEY hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
            RegDeleteKeyW(hive, wideKey.c_str());
    }

    void store(DWORD type, const void* data, DWORD size, HKEY hive = HKEY_CURRENT_USER) {
        ASSERT_EQ(RegSetKeyValueW(hive, wideKey.c_str(), L"Name", type, data, size), ERROR_SUCCESS);
    }
    std::string read() {
        std::string out;
        readRegistryString(key.c_str(), "Name", out, "default");
        return out;
    }
    DWORD storedSize() {
        DWORD size = 0;
        RegGetValueW(HKEY_CURRENT_USER, wideKey.c_str(), L"Name", RRF_RT_ANY, nullptr, nullptr, &size);
        return size;
    }

    const std::string key = makeRegistryKeyName("YOX tests", "Größe");
    const std::wstring wideKey = L"Software\\YOX tests\\Größe";
};

/// Notes the labels of the open message box and presses one of its buttons.
struct BoxUser {
    static inline std::string labels;
    static inline int button = 0;

    static void CALLBACK act(HWND, UINT, UINT_PTR timer, DWORD) {
        const HWND box = FindWindowW(nullptr, L"Größe?");
        if (!box)
            return;
        KillTimer(nullptr, timer);
        labels.clear();
        for (int id : {IDOK, IDYES, IDNO, IDCANCEL}) {
            wchar_t label[64] = {};
            if (IsWindowVisible(GetDlgItem(box, id)) && GetDlgItemTextW(box, id, label, 64))
                labels += Core::toUtf8(label) + ';';
        }
        PostMessageW(box, WM_COMMAND, button, 0);
    }
};

}  // namespace

TEST_F(Registry, KeepsUnicodeAndCreatesTheDefault) {
    EXPECT_EQ(read(), "default");
    EXPECT_GE(storedSize(), 16u);
    EXPECT_TRUE(writeRegistryString(key.c_str(), "Name", "D:/Größe \U0001F3B9"));
    EXPECT_FALSE(sdkWriteRegistryString(key.c_str(), "Name", ""));
    EXPECT_EQ(read(), "D:/Größe \U0001F3B9");
}

TEST_F(Registry, CopiesTheMachinesValueToTheUser) {
    store(REG_SZ, L"all", 8, HKEY_LOCAL_MACHINE);
    EXPECT_EQ(read(), "all");
    store(REG_SZ, L"new", 8, HKEY_LOCAL_MACHINE);
    EXPECT_EQ(read(), "all");
}

TEST_F(Registry, AcceptsOnlyStringsThatFitAndOverwritesNoOther) {
    const std::wstring text(300, L'x');
    store(REG_SZ, text.substr(0, 259).c_str(), 520);
    EXPECT_EQ(read(), std::string(259, 'x'));
    store(REG_SZ, L"abc", 7);
    EXPECT_EQ(read(), "abc");
    for (const auto& [type, size] : {std::pair{REG_SZ, 520u}, {REG_SZ, 602u}, {REG_BINARY, 100u}}) {
        store(type, text.c_str(), size);
        EXPECT_EQ(read(), "default");
        EXPECT_GE(storedSize(), size);
    }
}

TEST(Windows, NumbersIgnoreTheHostsLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "German"), nullptr);
    const std::string point = std::localeconv()->decimal_point;
    const std::string text = Core::format("%.2f, %g", -0.5, 1.25);
    const double value = Core::parseDouble("1.5");
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(point, ",");
    EXPECT_EQ(text, "-0.50, 1.25");
    EXPECT_EQ(value, 1.5);
}

TEST(Windows, ButtonsCarryTheirLabels) {
    const std::tuple<const char*, int, const char*, int> cases[] = {
        {"Schön", IDOK, "Schön;", 1}, {"Save|Discard|Back", IDNO, "Save;Discard;Back;", 0}};
    for (const auto& [labels, button, shown, result] : cases) {
        BoxUser::button = button;
        SetTimer(nullptr, 0, 20, BoxUser::act);
        EXPECT_EQ(messageBoxWithButtons(0, labels, "Größe?", "Text"), result);
        EXPECT_EQ(BoxUser::labels, shown);
    }
}

TEST(Windows, HiddenFilesHaveEmptyNamesAndCanBeRewritten) {
    const TempFolder folder;
    const std::string path = folder.write("a", "old");
    SetFileAttributesW(folder.locate("a").c_str(), FILE_ATTRIBUTE_HIDDEN);
    for (int flags : {0, +DirectoryIterator::kIncludeHidden}) {
        DirectoryIterator iterator;
        iterator.open(folder.path().c_str(), false, flags);
        std::string names;
        for (std::string name; iterator.next(name);)
            names += name + ';';
        EXPECT_EQ(names, flags ? "/.;/..;a;" : "/.;/..;;");
    }
    EXPECT_TRUE(Core::writeFile(path, Core::asBytes("n")));
    EXPECT_EQ(folder.read("a"), "n");
}

TEST(Windows, WholeFilesAreReadAndWrittenWhileAnotherProgramHoldsThem) {
    const TempFolder folder;
    const std::string path = folder.write("take.wav", "old");
    const auto whileHeld = [&](DWORD access, auto action) {
        const HANDLE other = CreateFileW(Core::toWide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         nullptr, OPEN_EXISTING, 0, nullptr);
        const bool done = other != INVALID_HANDLE_VALUE && action();
        CloseHandle(other);
        return done;
    };
    EXPECT_TRUE(whileHeld(GENERIC_WRITE, [&] { return Core::readFile(path).has_value(); }));
    EXPECT_TRUE(whileHeld(GENERIC_READ, [&] { return Core::writeFile(path, Core::asBytes("new")); }));
}

TEST(Windows, StartsAProgramWithAUnicodeArgument) {
    const TempFolder folder;
    ASSERT_TRUE(startProcess(
        ("cmd.exe /c mkdir \"" + Core::toUtf8(folder.locate("Größe").make_preferred().native()) + '"').c_str()));
    for (int waited = 0; waited < 3000 && !folder.has("Größe"); ++waited)
        Sleep(10);
    EXPECT_TRUE(folder.has("Größe"));
}

TEST(Windows, ReadsAnArchiveAmongAModulesResources) {
    using namespace std::string_literals;
    std::string archive =
        "PK\3\4"s + std::string(14, '\0') + "\3\0\0\0\3\0\0\0\1\0\0\0nabcPK\5\6"s + std::string(18, '\0');
    const TempFolder folder;
    const auto library = folder.locate("carrier.dll");
    wchar_t anyLibrary[MAX_PATH];
    GetModuleFileNameW(GetModuleHandleW(L"shlwapi.dll"), anyLibrary, MAX_PATH);
    ASSERT_TRUE(CopyFileW(anyLibrary, library.c_str(), TRUE));
    const HANDLE update = BeginUpdateResourceW(library.c_str(), TRUE);
    ASSERT_TRUE(
        UpdateResourceW(update, reinterpret_cast<LPCWSTR>(RT_RCDATA), L"PACK1", 0, archive.data(), archive.size()));
    ASSERT_TRUE(EndUpdateResourceW(update, FALSE));

    const HMODULE module = LoadLibraryExW(library.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    StreamFile zip;
    char* content = zip.readEntry(zip.openZipResource(module, "PACK%d", 1), nullptr);
    EXPECT_STREQ(content, "abc");
    EXPECT_EQ(zip.write("x", 1), 0u);  // the bytes are read-only
    std::free(content);
    FreeLibrary(module);
}

TEST(Windows, FindsFoldersProgramsAndTheUser) {
    EXPECT_TRUE(getSpecialFolderPath(SpecialFolder::kDesktop).ends_with("/Desktop/"));
    EXPECT_TRUE(getSpecialFolderPath(SpecialFolder::kCommonProgramFiles, "a").ends_with("(x86)/Common Files/a"));
    EXPECT_EQ(getSpecialFolderPath(static_cast<SpecialFolder>(7), "a"), "a");
    EXPECT_TRUE(fileExists(Core::fileExplorerPath().c_str()));
    EXPECT_FALSE(startProcess("\"C:\\no such program.exe\""));

    char path[1024];
    getModulePath(path);
    EXPECT_TRUE(std::string(path).ends_with("/core_tests.exe"));
    uint64_t length = 1;
    EXPECT_EQ(StreamFile().openResource(Core::moduleHandle(), "missing", &length), nullptr);
    EXPECT_EQ(length, 0u);

    std::string name;
    isAdminUser(&name);
    EXPECT_FALSE(name.empty());
}
