/*
 * Types into the system's edit window that a text field opens over itself on a double click. The
 * tests find that window as a child of the frame's, and its absence shows that typing has ended.
 * Then they compare the field's text with what was committed.
 */
#include "WindowTest.h"

#include "gui/controls/Moxel_TextEdit.h"

namespace Moxel {
namespace {

struct NativeTextEditTest : WindowTest {
    Moxel_TextEdit* addField(double top) {
        return frame().addNew<Moxel_TextEdit>(CRect::fromSize(20, top, 60, 14), 0, "Größe", nullptr, 0, nullptr);
    }
    HWND editWindow() const { return FindWindowExW(frameWindow(), nullptr, L"EDIT", nullptr); }
    void startTyping() { window.doubleClick({50, 37}); }

    Moxel_TextEdit* field = addField(30);
};

TEST_F(NativeTextEditTest, LiesOverItsFieldInTheFieldsLook) {
    field->setBackColor(kBlueColor);
    field->setHoriAlign(TextAlign::Right);
    startTyping();
    // The edit window is 12 high in a field of 14, so one pixel is left above and below.
    EXPECT_EQ(rectOf(editWindow()), CRect(20, 31, 80, 43));
    EXPECT_EQ(GetWindowLongW(editWindow(), GWL_STYLE) & (ES_CENTER | ES_RIGHT), ES_RIGHT);
    // The text stands at the right, so this pixel shows the background alone.
    EXPECT_EQ(window.screenshot().at({21, 37}), 0x0000FFu);
    window.pressKey(Host::Key::Enter);

    // This font needs more than the field's 14 pixels, and the edit window is then held to the
    // field.
    field->setNativeFontSize(20);
    startTyping();
    EXPECT_EQ(rectOf(editWindow()), field->getViewSize());
}

TEST_F(NativeTextEditTest, OnlyEnterCommits) {
    startTyping();
    // Right leaves the caret at the end, so the letter is appended to the old text.
    window.pressKey(Host::Key::Right);
    window.type("Ω");
    window.pressKey(Host::Key::Escape);
    ASSERT_TRUE(editWindow());
    EXPECT_TRUE(editor.onKeyDown({0, kKeyReturn, 0})) << "as a host passes it on";
    EXPECT_FALSE(editWindow());
    EXPECT_STREQ(field->getText(), "GrößeΩ");

    const Moxel_TextEdit* next = addField(60);
    const auto tab = [&] {
        window.pressKey(Host::Key::Tab);
        EXPECT_EQ(frame().getFocusView(), next);
    };
    // Destroying the frame's window comes last, as nothing can be typed after it.
    const std::function<void()> waysOut[] = {tab, [&] { window.click({200, 100}); }, [] { SetFocus(nullptr); },
                                             [&] { DestroyWindow(frameWindow()); }};
    for (const auto& leave : waysOut) {
        startTyping();
        const HWND typedInto = editWindow();
        ASSERT_TRUE(typedInto);
        window.type("lost");
        leave();
        EXPECT_FALSE(IsWindow(typedInto));
        EXPECT_STREQ(field->getText(), "GrößeΩ");
    }
}

}  // namespace
}  // namespace Moxel
