/*
 * Opens real popup menus and file dialogs and steers them from inside their modal loops. The call
 * that opens one does not return before it has gone, so each test first arms whenShown(), whose
 * action inspects the window and then ends it with a key, a command or EndMenu(). Armed
 * afterwards, it would come too late and the test would hang.
 */
#include "WindowTest.h"

#include "CORE/Paths.h"
#include "gui/CFileSelector.h"
#include "gui/controls/COptionMenu.h"
#include "support/TempFolder.h"

namespace Moxel {
namespace {

// The window classes that Windows itself uses for popup menus and for dialogs.
constexpr const wchar_t* kMenuClass = L"#32768";
constexpr const wchar_t* kDialogClass = L"#32770";

std::wstring textOf(HMENU menu, int position) {
    std::wstring text(1000, L'\0');
    // The call returns the number of characters copied, without the null, and the text is cut to
    // that. The buffer is far larger than 255, so a title of that length was cut by the menu and
    // not here.
    text.resize(GetMenuStringW(menu, position, text.data(), static_cast<int>(text.size()), MF_BYPOSITION));
    return text;
}

struct NativeMenuTest : WindowTest {
    void pressKeys(std::initializer_list<WPARAM> keys) const {
        // Posted and not sent: the keys wait in the queue until the action has returned and the
        // menu's own loop fetches them.
        for (const WPARAM key : keys)
            PostMessageW(frameWindow(), WM_KEYDOWN, key, 0);
    }

    // The page's corner is added to the control's rectangle: it lies at (40, 50) to (100, 64) in
    // the frame, so the menu is expected at (40, 64).
    CViewContainer* page = frame().addNew<CViewContainer>(CRect(10, 20, 200, 200));
    COptionMenu* menu = page->addNew<COptionMenu>(CRect(30, 30, 90, 44));
};

TEST_F(NativeMenuTest, ShowsTheEntriesBelowTheControl) {
    menu->setStyle(kStyleCheckCurrent);
    // The separator counts as an entry too, so the fifth one starts the second column.
    menu->setNbItemsPerColumn(4);
    menu->addEntry("Drum & Bäss", COptionMenu::kAppend, CMenuItem::kChecked);
    menu->addSeparator();
    menu->addEntry("Off", COptionMenu::kAppend, CMenuItem::kDisabled);
    menu->addEntry("Heading", COptionMenu::kAppend, CMenuItem::kTitle);
    menu->addEntry("Next column");

    HMENU shown = nullptr;
    whenShown(kMenuClass, [&](HWND popup) {
        shown = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
        EXPECT_EQ(rectOf(popup).getTopLeft(), CPoint(40, 64));
        // Windows takes a single ampersand as the mark of a shortcut letter, so it has to be
        // doubled.
        EXPECT_EQ(textOf(shown, 0), L"Drum && Bäss");
        for (int position = 0; const UINT flag : {MF_CHECKED, MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_MENUBARBREAK})
            EXPECT_TRUE(GetMenuState(shown, position++, MF_BYPOSITION) & flag) << flag;
        // A title cannot be chosen, yet it is not greyed as a disabled entry is.
        EXPECT_FALSE(GetMenuState(shown, 3, MF_BYPOSITION) & (MF_GRAYED | MF_MENUBARBREAK));
        EndMenu();
    });
    EXPECT_FALSE(menu->popup());
    // A null handle is no menu either, so `shown` is checked as well to prove that the action ran.
    EXPECT_TRUE(shown && !IsMenu(shown));
}

TEST_F(NativeMenuTest, AnswersTheSubmenuAndCutsAnEndlessTitle) {
    const auto submenu = makeShared<COptionMenu>();
    submenu->addEntry("First");
    submenu->addSeparator();
    submenu->addEntry("Last");
    menu->addEntry(submenu, "More");
    menu->addEntry(std::string(5000, 'i').c_str());

    whenShown(kMenuClass, [&](HWND popup) {
        EXPECT_EQ(textOf(reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0)), 1).size(), 255u);
        // Down selects "More", Right opens it on "First", Down passes over the separator to
        // "Last". The separator still counts in the index, which is therefore 2.
        pressKeys({VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN});
    });
    ASSERT_TRUE(menu->popup());
    std::int32_t index = 0;
    EXPECT_EQ(menu->getLastItemMenu(index), submenu);
    EXPECT_EQ(index, 2);
}

TEST_F(NativeMenuTest, SurvivesTheEditorClosingUnderIt) {
    menu->addEntry("Only");
    // Kept now, since the editor has no window to ask for after it was closed.
    const HWND closedWindow = frameWindow();
    whenShown(kMenuClass, [&](HWND) {
        editor.close();
        EndMenu();
    });
    window.click({50, 55});
    EXPECT_FALSE(editor.isOpen());
    EXPECT_FALSE(IsWindow(closedWindow));
}

using FileDialogTest = WindowTest;

TEST_F(FileDialogTest, AnswersThePathThatWasConfirmed) {
    const TempFolder folder;
    const std::string directory = convertSlashes(SlashKind::kBackslash, folder.path("Hall.fxPreset"));
    CFileSelector selector(&frame());
    selector.addFileType({"Preset", {"fxPreset"}});
    selector.setInitialDirectory(getDirectory(directory));
    selector.setDefaultFileName("Größe");
    const auto press = [this](WPARAM button) {
        // The action runs after `press` has returned, so it holds a copy of the button. One action
        // is awaited at a time, hence a new press before each run.
        whenShown(kDialogClass, [=, this](HWND dialog) {
            EXPECT_EQ(GetWindow(dialog, GW_OWNER), window.handle());
            PostMessageW(dialog, WM_COMMAND, button, 0);
        });
    };

    press(IDOK);
    ASSERT_TRUE(selector.run(CFileSelector::Mode::Save));
    // The name comes back as it was given, without the extension of the file type.
    EXPECT_EQ(selector.getSelectedFiles().at(0), getDirectory(directory) + "Größe");
    press(IDOK);
    ASSERT_TRUE(selector.run(CFileSelector::Mode::Folder));
    EXPECT_EQ(selector.getSelectedFiles().at(0) + "\\", getDirectory(directory));
    press(IDCANCEL);
    EXPECT_FALSE(selector.run(CFileSelector::Mode::Open));
    SetCurrentDirectoryW(L"C:\\");  // the dialogs went into the folder, which could not be deleted then
}

}  // namespace
}  // namespace Moxel
