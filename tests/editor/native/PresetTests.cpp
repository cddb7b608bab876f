/*
 * Tests the preset browser against real files: saving, loading, renaming, deleting, listing and
 * stepping, and the folder in which all this happens. Most tests go through the fixture, which
 * plants files directly, then works the menu, the buttons and the name field, and compares the
 * folder's contents, the current entry and the message boxes. Answers to boxes and file dialogs
 * must be queued before the action that asks for them; a box without a queued answer counts as
 * declined. The last tests do without the fixture, as they remove the plug-in in mid-menu or look
 * at the stored folder.
 */
#include "CORE/Files.h"
#include "editor/presets/CPresetNameField.h"
#include "editor/presets/ContentLocation.h"
#include "effects/distortion/CFXDistortion.h"
#include "gui/controls/COptionMenu.h"
#include "support/native/CORE/FakeSystem.h"
#include "support/native/gui/FakeFileDialog.h"
#include "support/native/gui/FakeOptionMenu.h"
#include "support/native/gui/FakeTextEdit.h"
#include "support/plugin_rig/PluginRig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <thread>

namespace Moxel {
namespace {

namespace fs = std::filesystem;
using FakeSystem::Answer;
using Plugin = CGrendlowe_NerraPlugin;
using Texts = std::vector<std::string>;
using Files = std::set<std::string>;

constexpr CPoint kName{160, 23};
constexpr CPoint kPrevious{265, 23};
constexpr CPoint kNext{278, 23};
constexpr CPoint kMenu{290, 23};
const std::string kKey = "Software\\DRUMLOCKE\\YOX OKJ\\";

class Presets : public testing::Test, protected PluginRig {
protected:
    // A name may contain a sub-folder, as in "Sub/Old", and is given without the extension.
    std::string path(const std::string& name) const { return presetFolder() + name + ".fxPreset"; }
    ParameterProperty& level() const { return parameter(CFXDistortion::kLevel); }
    IPresetBrowserInterface& list() const { return view().getPresetInterface(); }
    std::string shownName() const { return find<CPresetNameField>().at(0)->getText(); }

    // The current preset's path from the preset folder, or an empty text when no entry is current.
    // Cutting by length relies on entries being listed under that same folder.
    std::string current() const {
        const PresetEntry* entry = list().getPresetEntry(list().getCurrentIndex());
        return entry ? entry->path.substr(presetFolder().size()) : "";
    }

    /// Puts a preset there behind the browser's back.
    void plant(const std::string& name, float levelValue) {
        // The browser is not told about the file, so a test sees it only if the browser looks at
        // the folder again.
        fs::create_directories(fs::path(path(name)).parent_path());
        level().setValue(levelValue);
        ASSERT_TRUE(CSinglePresetFile().save(&plugin().getEffect(), path(name).c_str()));
        // With the level back at its default, a later return of the planted value proves that the
        // file was loaded.
        level().resetToDefault();
    }

    // Selecting only marks an entry; the second call is what reads the file into the effect.
    void select(const std::string& name) {
        list().selectPresetByPath(path(name).c_str(), PresetPath::Absolute);
        list().loadPreset(list().getCurrentIndex());
    }

    void saveAs(const char* name) {
        ASSERT_TRUE(type(kName, name));
        chooseFromPresetMenu({"Save Preset"});
    }

    // The menu command opens a text edit and returns, and the renaming itself happens when the
    // text is entered.
    void renameTo(const char* name) {
        chooseFromPresetMenu({"Rename Preset"});
        ASSERT_TRUE(FakeTextEdit::current());
        FakeTextEdit::current()->enter(name);
    }

    std::string read(const std::string& name) const { return std::string(Core::asText(*Core::readFile(path(name)))); }

    /// Every file in the folder and around it, from the folder.
    Files files() const {
        // Starts two folders above the presets, so that a file written outside shows up as well,
        // with a name that begins with "..".
        Files found;
        for (const auto& entry : fs::recursive_directory_iterator(presetFolder() + "../.."))
            if (entry.is_regular_file())
                found.insert(fs::relative(entry.path(), presetFolder()).string());
        return found;
    }

    static std::string lastBox() {
        const auto boxes = FakeSystem::shownBoxes();
        return boxes.empty() ? "" : boxes.back().caption;
    }
};

TEST_F(Presets, FileHoldsHeaderAndStateAndLeavesTheGainsAlone) {
    level().setValue(0.7f);
    saveAs("Lead");

    const Core::Bytes state = plugin().getEffect().saveState();
    // The header has 200 bytes: the effect's name from 0, the preset's name from 65 and the size
    // of the state from 196, low byte first. The upper two size bytes stay zero here, and the
    // state follows at 200.
    std::string expected(200, '\0');
    expected.replace(0, 10, "Distortion").replace(65, 4, "Lead");
    expected[196] = static_cast<char>(state.size() & 0xFF);
    expected[197] = static_cast<char>(state.size() >> 8);
    EXPECT_EQ(read("Lead"), expected.append(Core::asText(state)));
    EXPECT_EQ(current(), "Lead.fxPreset");

    level().setValue(0.1f);
    // The input gain belongs to the user's set-up rather than to the preset, so loading brings the
    // level back to 0.7 and leaves this at 0.5.
    parameter(Plugin::kInputGain).setValue(0.5f);
    chooseFromPresetMenu({"1 - Lead"});
    EXPECT_EQ(level().getValue(), 0.7f);
    EXPECT_EQ(parameter(Plugin::kInputGain).getValue(), 0.5f);
}

TEST_F(Presets, DamagedAndForeignFilesChangeNothing) {
    plant("Good", 0.7f);
    const std::string good = read("Good");
    // Overwrites bytes in a copy without changing its length, so "Chorus" at 0 turns "Distortion"
    // into "Chorustion".
    const auto patched = [&](std::size_t at, std::string bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    // Even a file that is refused shows as much of its name as it holds. Cut at 67 bytes, two
    // letters after offset 65 are left: "Go". The other cases are a state one byte short, sizes
    // that are negative or huge as signed numbers, another effect's name, and a name with no end,
    // which is cut at 127 characters.
    const std::pair<std::string, std::string> contentsAndNames[] = {
        {"", ""},
        {good.substr(0, 67), "Go"},
        {good.substr(0, good.size() - 1), "Good"},
        {patched(196, "\xFF\xFF\xFF\xFF"), "Good"},
        {patched(196, "\xFF\xFF\xFF\x7F"), "Good"},
        {patched(0, "Chorus"), "Good"},
        {std::string(400, 'x'), std::string(127, 'x')},
    };
    level().setValue(0.25f);
    for (const auto& [content, name] : contentsAndNames) {
        ASSERT_TRUE(Core::writeFile(path("Bad"), Core::asBytes(content)));
        select("Bad");
        EXPECT_EQ(level().getValue(), 0.25f) << content.size();
        EXPECT_EQ(view().getPresetName(), name);
    }
}

TEST_F(Presets, FullDiskKeepsTheOldFileAndSaysSo) {
    plant("Lead", 0.7f);
    const std::string before = read("Lead");
    // 100 bytes are less than the header alone, so the write is bound to fail. The Yes allows
    // overwriting the old file, and this must still survive, with no partial file beside it.
    FakeSystem::limitDiskSpace(100);
    FakeSystem::answerNextBox(Answer::kYes);
    saveAs("Lead");
    EXPECT_EQ(lastBox(), "Error!");
    EXPECT_EQ(read("Lead"), before);
    EXPECT_EQ(files(), Files{"Lead.fxPreset"});
}

TEST_F(Presets, OneTargetIsAskedAboutWrittenAndSelected) {
    // The ".5" is part of the name and must not be taken for an extension.
    saveAs("Bass 2.5");
    saveAs("Bass 2.6");  // now beside a current preset
    EXPECT_EQ(current(), "Bass 2.6.fxPreset");
    EXPECT_EQ(shownName(), "Bass 2.6");
    EXPECT_EQ(lastBox(), "");

    const std::string before = read("Bass 2.5");
    chooseFromPresetMenu({"Default Settings"});
    level().setValue(0.9f);
    // A typed extension is not added twice, so this names the existing "Bass 2.5". No answer is
    // queued, the question counts as declined, and the level of 0.9 must not reach the file.
    saveAs("Bass 2.5.fxPreset");
    EXPECT_EQ(lastBox(), "Preset Exists");
    EXPECT_EQ(read("Bass 2.5"), before);

    plant("Sub/Old", 0.1f);
    select("Sub/Old");
    // A new preset goes beside the current one, here into "Sub".
    saveAs("New");
    EXPECT_EQ(files(), (Files{"Bass 2.5.fxPreset", "Bass 2.6.fxPreset", "Sub/New.fxPreset", "Sub/Old.fxPreset"}));
}

TEST_F(Presets, NamesCannotLeaveTheFolder) {
    plant("Lead", 0.7f);
    for (const char* name : {"../Out", "..\\Out", "a/../../Out", "C:Out", "/Out", "\\\\server\\Out"}) {
        SCOPED_TRACE(name);
        const std::size_t boxes = FakeSystem::shownBoxes().size();
        chooseFromPresetMenu({"Default Settings"});
        // The name can arrive without passing through the name field, so saving has to check it
        // again.
        plugin().getEffect().setCurrentPresetName(name);  // as a project does
        chooseFromPresetMenu({"Save Preset"});
        select("Lead");
        renameTo(name);

        const auto shown = FakeSystem::shownBoxes();
        // One box from the refused save and one from the refused renaming, in that order.
        ASSERT_EQ(shown.size(), boxes + 2);
        EXPECT_EQ(shown[boxes].text, std::string("Some error occurred while saving Preset!\n") + name);
        EXPECT_EQ(shown[boxes + 1].text, std::string("Some error occurred while renaming Preset!\n") + name);
        EXPECT_EQ(shownName(), "Lead");
        EXPECT_EQ(current(), "Lead.fxPreset");
        EXPECT_EQ(files(), Files{"Lead.fxPreset"});
    }
}

TEST_F(Presets, ListsOneLevelOfPresetFiles) {
    // "default PRESET" is left out because the name is reserved at the top level in any case,
    // though not in a sub-folder. "Sub/Deep/B" lies too deep, and "C.fxPreset" becomes a file with
    // the extension twice.
    for (const char* name : {"A", "default PRESET", "Sub/Default Preset", "Sub/Deep/B", "C.fxPreset"})
        plant(name, 0.0f);
    for (const char* other : {"D.FXPRESET", "E.fxPreset.bak", "notes.txt"})
        Core::writeFile(presetFolder() + other, {});

    list().rescan();
    Files listed;
    for (int i = 0; i < list().getPresetCount(); ++i)
        listed.insert(list().getPresetEntry(i)->subFolder + '|' + list().getPresetName(i));
    EXPECT_EQ(listed, (Files{"|A", "Sub|Default Preset"}));
}

TEST_F(Presets, StepsThroughSubFoldersFirstAndWrapsAround) {
    click(kNext);  // nothing to step to
    EXPECT_EQ(shownName(), "Default Preset");

    plant("Alpha", 0.1f);
    plant("Sub/Gamma", 0.3f);
    // The header inside still says "Alpha", so the steps below show that the file's name is what
    // counts.
    fs::rename(path("Alpha"), path("Renamed"));
    // The order is Gamma, then Renamed. The third step wraps from the last to the first, and the
    // fourth goes back across the same seam.
    const std::tuple<CPoint, const char*, float> steps[] = {
        {kNext, "Gamma", 0.3f}, {kNext, "Renamed", 0.1f}, {kNext, "Gamma", 0.3f}, {kPrevious, "Renamed", 0.1f}};
    for (const auto& [button, name, value] : steps) {
        click(button);
        EXPECT_EQ(shownName(), name);
        EXPECT_EQ(level().getValue(), value);
    }
    chooseFromPresetMenu({"Default Settings"});
    EXPECT_EQ(shownName(), "Default Preset");
    // From the default settings, which are no entry of the list, stepping back leads to the last
    // preset.
    click(kPrevious);
    EXPECT_EQ(shownName(), "Renamed");
}

TEST_F(Presets, MenuShowsCommandsFoldersAndTheCurrentPreset) {
    const auto describeMenu = [&] {
        Texts entries;
        // Writes each entry down with its state, " *" for checked and " (off)" for disabled, and
        // returns an empty choice so that no command runs. The captured list is filled while
        // click() is still running.
        FakeOptionMenu::onNextPopup([&](COptionMenu& menu) {
            for (const CMenuItem* item : menu.getItems())
                entries.push_back((item->isSeparator() ? "-" : item->getTitle()) + std::string(item->isChecked() ? " *"
                                                                                               : item->isEnabled()
                                                                                                   ? ""
                                                                                                   : " (off)"));
            return OptionMenuChoice{};
        });
        click(kMenu);
        return entries;
    };
    plant("Alpha", 0.1f);
    plant("Sub/Gamma", 0.3f);
    // Deleting and renaming are off as long as no file is current.
    EXPECT_EQ(describeMenu(),
              (Texts{"Save Preset", "Save Preset as..", "-", "Delete Preset (off)", "Rename Preset (off)", "-",
                     "Restore Factory Presets", "-", "Default Settings *", "-", "Sub", "1 - Alpha"}));

    chooseFromPresetMenu({"Sub", "1 - Gamma"});
    EXPECT_EQ(level().getValue(), 0.3f);
    EXPECT_EQ(describeMenu(), (Texts{"Save Preset", "Save Preset as..", "-", "Delete Preset", "Rename Preset", "-",
                                     "Restore Factory Presets", "-", "Default Settings", "-", "Sub *", "1 - Alpha"}));

    for (int i = 0; i < 260; ++i)
        Core::writeFile(path(std::to_string(i)), {});
    // There are 261 presets at the top level alone, but the menu stops at 255 entries, to which
    // the four separators are added.
    EXPECT_EQ(describeMenu().size(), 255u + 4u);  // and the separators
}

TEST_F(Presets, RenamesButNeverOntoAnotherPresetAndSaysWhenItCannot) {
    plant("A", 0.1f);
    plant("B", 0.2f);
    plant("Sub/C", 0.3f);
    const std::string b = read("B");
    select("A");
    renameTo("C 1.5");
    EXPECT_EQ(current(), "C 1.5.fxPreset");
    EXPECT_TRUE(FakeSystem::shownBoxes().empty());

    // Onto another preset, into a folder that isn't there, to no name, and from a folder that has gone meanwhile.
    const Files all{"B.fxPreset", "C 1.5.fxPreset", "Sub/C.fxPreset"};
    // Each row gives the preset to rename, the text to enter and the files that must remain. The
    // last row has fewer because its folder is removed while the edit is open.
    const std::tuple<const char*, const char*, Files> failures[] = {
        {"C 1.5", "B", all},
        {"B", "Gone/B", all},
        {"B", "", all},
        {"C 1.5", "   ", all},
        {"Sub/C", "D", {"B.fxPreset", "C 1.5.fxPreset"}},
    };
    for (const auto& [from, to, left] : failures) {
        SCOPED_TRACE(to);
        select(from);
        // Taken before the attempt, since afterwards both the name field and the readout must be
        // back at it.
        const std::string name = list().getPresetName(list().getCurrentIndex());
        const std::size_t boxes = FakeSystem::shownBoxes().size();
        chooseFromPresetMenu({"Rename Preset"});
        ASSERT_TRUE(FakeTextEdit::current());
        if (std::string_view(from).starts_with("Sub/"))
            fs::remove_all(presetFolder() + "Sub");  // while the name is typed
        FakeTextEdit::current()->enter(to);
        ASSERT_EQ(FakeSystem::shownBoxes().size(), boxes + 1);
        EXPECT_EQ(FakeSystem::shownBoxes().back().caption, "Error!");
        EXPECT_EQ(FakeSystem::shownBoxes().back().text,
                  std::string("Some error occurred while renaming Preset!\n") + to);
        EXPECT_EQ(shownName(), name);
        EXPECT_EQ(readout(), name);
        EXPECT_EQ(files(), left);
    }
    // B was both a target and a source above, and its contents must have come through unchanged.
    EXPECT_EQ(read("B"), b);
}

TEST_F(Presets, LeftoversOfCutOffSavesGoAtTheNextScanAndNothingElseIsTouched) {
    plant("Lead", 0.7f);
    plant("Sub/Old", 0.1f);
    // A leftover is "~yox", exactly eight lower-case hexadecimal digits and ".tmp". The names
    // below each miss this by one detail, such as too few digits, capitals, a further ending or a
    // "g", and must stay.
    const Files ours{"~yox00003c80.tmp", "Sub/~yox0badf00d.tmp"};
    const Files usersOwn{"~3c80.tmp", "~yox3c80.tmp", "~YOX00003C80.tmp", "~yox00003c80.tmp.bak",
                         "Sub/~yox00003c8g.tmp"};
    const auto put = [&](const Files& names) {
        for (const std::string& name : names)
            ASSERT_TRUE(Core::writeFile(presetFolder() + name, Core::asBytes(std::string_view("half a preset"))));
    };
    Files expected = usersOwn;
    expected.insert({"Lead.fxPreset", "Sub/Old.fxPreset"});

    put(ours);
    put(usersOwn);
    list().rescan();
    Files listed;
    for (int i = 0; i < list().getPresetCount(); ++i)
        listed.insert(list().getPresetName(i));
    EXPECT_EQ(listed, (Files{"Lead", "Old"}));
    EXPECT_EQ(files(), expected);

    // This time no rescan is called: saving a preset has to clear the leftovers too.
    put(ours);
    saveAs("Lead 2");
    expected.insert("Lead 2.fxPreset");
    EXPECT_EQ(files(), expected);
}

TEST_F(Presets, RenamingEndsWithItsTextEdit) {
    plant("A", 0.1f);
    select("A");
    chooseFromPresetMenu({"Rename Preset"});
    // The name changes while the edit is open, and the edit then loses its focus without a text
    // being entered. If the renaming stayed pending, the name typed next would be taken as A's new
    // name.
    view().setPresetName("From the host");
    FakeTextEdit::current()->loseFocus();

    type(kName, "Typed");
    // The path has no extension; saving adds it.
    FakeFileDialog::chooseNext(presetFolder() + "B");
    chooseFromPresetMenu({"Save Preset as.."});
    EXPECT_EQ(FakeFileDialog::lastRequest().fileName, "Typed");
    EXPECT_EQ(files(), (Files{"A.fxPreset", "B.fxPreset"}));
    EXPECT_EQ(current(), "B.fxPreset");
}

TEST_F(Presets, DeletesTheChosenFileAlthoughTheFolderHasChanged) {
    for (const char* name : {"A", "B", "C"})
        plant(name, 0.0f);
    list().rescan();
    // The names are read from the list, so the test does not depend on the order in which the
    // presets come.
    const Texts names{list().getPresetName(0), list().getPresetName(1), list().getPresetName(2)};
    select(names[1]);
    chooseFromPresetMenu({"Delete Preset"});  // declined
    EXPECT_EQ(files().size(), 3u);

    select(names[1]);
    // With the first file gone, each later entry moves up by one. Deleting by the remembered index
    // would hit names[2] instead of the chosen names[1].
    fs::remove(path(names[0]));
    FakeSystem::answerNextBox(Answer::kYes);
    chooseFromPresetMenu({"Delete Preset"});
    EXPECT_EQ(files(), Files{names[2] + ".fxPreset"});
    EXPECT_EQ(current(), "");
}

TEST_F(Presets, RestoresFactoryPresetsThatLoadWithBypassOff) {
    // A file of this name in the preset folder takes the place of the built-in default settings,
    // so choosing them gives 0.5 until the restoring replaces it.
    plant("Default Preset", 0.5f);
    chooseFromPresetMenu({"Restore Factory Presets"});  // declined
    chooseFromPresetMenu({"Default Settings"});
    EXPECT_EQ(level().getValue(), 0.5f);

    FakeSystem::answerNextBox(Answer::kOk);
    chooseFromPresetMenu({"Restore Factory Presets"});
    ASSERT_EQ(files().size(), 7u);
    for (int i = 0; i < 6; ++i) {
        // Switched on before each step, so that every preset has to switch it off by itself.
        parameter(Plugin::kBypass).setValue(1.0f);
        click(kNext);
        EXPECT_GT(level().getValue(), 0.0f) << shownName();
        EXPECT_FALSE(plugin().isBypassed());
    }
    chooseFromPresetMenu({"Default Settings"});
    EXPECT_EQ(level().getValue(), 0.0f);
}

TEST_F(Presets, NameFollowsAStateFromAnotherThreadAndSurvivesClosing) {
    // Of the 130 characters 127 are kept, which shows once the state is loaded again.
    view().setPresetName(std::string(130, 'n').c_str());
    void* chunk = nullptr;
    const int size = plugin().getChunk(&chunk);
    type(kName, "Typed");

    std::thread([&] { plugin().setChunk(chunk, size); }).join();
    // The state is already set, but the name field belongs to the editor's thread and changes only
    // at the next tick.
    EXPECT_EQ(shownName(), "Typed");
    tick();
    EXPECT_EQ(shownName(), std::string(127, 'n'));
    reopen();
    EXPECT_EQ(shownName(), std::string(127, 'n'));
}

TEST(PresetMenu, SurvivesThePluginBeingRemovedMeanwhile) {
    auto hosted = std::make_unique<HostedPlugin>();
    auto& editor = dynamic_cast<CMoxeltraEditor&>(*hosted->plugin().getEditor());
    editor.open(nullptr);
    // Keeps the frame alive, because its onMouseDown() is still running when the plug-in and its
    // editor are destroyed from within the menu.
    const SharedPointer<CFrame> frame = editor.getFrame();
    FakeOptionMenu::onNextPopup([&](COptionMenu& menu) {
        // From here on the editor reference dangles. The choice returned next reaches code whose
        // editor has gone, and it must be dropped.
        hosted.reset();
        return FakeOptionMenu::find(menu, {"Default Settings"});
    });
    frame->onMouseDown(kMenu, kLeftButton);
    EXPECT_FALSE(hosted);
}

TEST(PresetFolder, DefaultIsStoredAndAStoredOneIsKept) {
    using FakeSystem::Hive;
    FakeSystem::reset();
    FakeSystem::setSpecialFolder(SpecialFolder::kCommonProgramFiles, "C:\\Common");
    const std::string fallback = "C:/Common/Drumlocke/YOX OKJ/Delay";
    const std::string tooLong(2000, 'x');
    const auto stored = [] { return FakeSystem::registryValue(Hive::kUser, kKey, "ContentLocation_Delay"); };

    EXPECT_EQ(GetContentLocation("Delay"), fallback);
    EXPECT_EQ(stored(), fallback);

    // Each row holds the value stored before, the answer and the value stored afterwards. The
    // overlong path is answered with the default but stays stored as it was.
    const std::array<std::string, 3> storedAnsweredKept[] = {
        {"D:\\Mine", "D:\\Mine", "D:\\Mine"}, {"", fallback, fallback}, {tooLong, fallback, tooLong}};
    for (const auto& [before, answer, after] : storedAnsweredKept) {
        FakeSystem::setRegistryValue(Hive::kUser, kKey, "ContentLocation_Delay", before);
        EXPECT_EQ(GetContentLocation("Delay"), answer);
        EXPECT_EQ(stored(), after);
    }
}

}  // namespace
}  // namespace Moxel
