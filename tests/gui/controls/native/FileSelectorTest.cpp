/*
 * Runs the file selector against a fake dialog, which records the request it was given and answers
 * with a path set beforehand, or with none. The tests look at both ends: the filter, mode and
 * directory that reach the dialog, and the result and file list that come back.
 */
#include "ControlTest.h"

#include "support/native/gui/FakeFileDialog.h"

namespace Moxel {
namespace {

using namespace std::string_literals;
using Mode = CFileSelector::Mode;

struct FileSelectorTest : ControlTest {
    CFileSelector selector{&rig.frame()};
};

TEST_F(FileSelectorTest, ListsTheFileTypes) {
    selector.addFileType({"Impulse Samples", {"wav", "aif", "aiff"}});
    selector.addFileType({"all Files", {"*"}});
    EXPECT_FALSE(selector.run(Mode::Open));
    // The s suffix keeps the embedded zeros, which end each name and pattern; a plain C string
    // would stop at the first one.
    EXPECT_EQ(FakeFileDialog::lastRequest().filter,
              "Impulse Samples (*.wav;*.aif;*.aiff)\0*.wav;*.aif;*.aiff;\0all Files (*.*)\0*.*\0\0"s);

    // A type without extensions makes the run fail early, so the last recorded request is still
    // the Open from above.
    selector.addFileType({"Nothing", {}});
    EXPECT_FALSE(selector.run(Mode::Save));
    EXPECT_EQ(FakeFileDialog::lastRequest().mode, Mode::Open) << "no dialog is shown";
}

TEST_F(FileSelectorTest, ResumesWhereTheLastFileWasUnlessForced) {
    selector.setInitialDirectory("C:/Presets/", false);
    FakeFileDialog::chooseNext("D:\\Hall\\Big.wav");
    ASSERT_TRUE(selector.run(Mode::Open));
    EXPECT_EQ(FakeFileDialog::lastRequest().directory, "C:\\Presets\\");
    EXPECT_EQ(selector.getSelectedFiles(), Log{"D:\\Hall\\Big.wav"});

    // No answer is set here, so the run counts as cancelled. It clears the earlier selection but
    // still starts in the folder of the last chosen file, ahead of the unforced initial directory.
    EXPECT_FALSE(selector.run(Mode::Save));
    EXPECT_EQ(FakeFileDialog::lastRequest().directory, "D:\\Hall\\");
    EXPECT_TRUE(selector.getSelectedFiles().empty());

    selector.setInitialDirectory("C:/Presets/", true);
    selector.run(Mode::Save);
    EXPECT_EQ(FakeFileDialog::lastRequest().directory, "C:\\Presets\\");
}

TEST_F(FileSelectorTest, ClosingTheEditorDuringADialogCancelsIt) {
    FakeFileDialog::onNextDialog([this](const FileDialogRequest&) {
        // The dialog still returns a folder after the editor has closed, and that answer has to be
        // dropped.
        editor.close();
        return "C:\\Presets";
    });
    EXPECT_FALSE(selector.run(Mode::Folder));
}

}  // namespace
}  // namespace Moxel
