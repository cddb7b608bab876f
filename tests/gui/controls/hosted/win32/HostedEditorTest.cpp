/*
 * Drives the built plug-in through a host, once for each format, with mouse, wheel and keys on its
 * real window. What the host hears is turned into a short list of texts, in which a gesture reads
 * as begin, values, end. Taking the list empties it, so each check sees only what happened since
 * the one before. Further tests cover tempo, automation from another thread and what is left over
 * after closing.
 */
#include "CORE/Format.h"
#include "gui/controls/panel/ControlPanel.h"
#include "host/Plugin.h"
#include "host/ProcessCounters.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

namespace ControlPanel {
namespace {

using Log = std::vector<std::string>;

Host::Point centerOf(const Moxel::CRect& rect, int pixelsUp = 0) {
    // Rows count downwards, so going up means subtracting.
    return {static_cast<int>(rect.getCenter().x), static_cast<int>(rect.getCenter().y) - pixelsUp};
}

Host::Image partOf(const Host::Image& image, const Moxel::CRect& rect) {
    return image.crop({static_cast<int>(rect.left), static_cast<int>(rect.top)},
                      {static_cast<int>(rect.getWidth()), static_cast<int>(rect.getHeight())});
}

/// VST 2.4 hears a new value twice: from the parameter, and from the edit.
bool repeatsValue(const std::string& step, const std::string& next) {
    // Begin and end are left alone, so a gesture reported twice still fails a test.
    return step == next && !step.starts_with("begin") && !step.starts_with("end");
}

struct HostedEditorTest : testing::TestWithParam<Host::Format> {
    /// What the host has heard, with the normalised value of each step.
    Log takeLog() {
        Log log;
        for (const Host::Edit& edit : plugin->takeEdits()) {
            if (edit.kind == Host::Edit::Kind::Perform)
                log.push_back(Core::format("%.3f", edit.normalized));
            else
                log.push_back((edit.kind == Host::Edit::Kind::Begin ? "begin " : "end ") + edit.name);
        }
        // Only neighbours are merged: a value that comes back after another one stays in the list.
        log.erase(std::unique(log.begin(), log.end(), repeatsValue), log.end());
        return log;
    }

    // Loaded anew for every test, so values set in one don't carry over to the next.
    std::unique_ptr<Host::Plugin> plugin = Host::Plugin::load(CONTROL_PANEL_DLL, GetParam());
};

TEST_P(HostedEditorTest, MouseWheelAndKeysReachTheHost) {
    Host::EditorWindow& window = plugin->openEditor();
    EXPECT_EQ(window.size(), (Host::Size{kWidth, kHeight}));
    window.press(centerOf(kKnob));
    window.move(centerOf(kKnob, 30));
    window.release(centerOf(kKnob, 30));
    EXPECT_EQ(takeLog(), (Log{"begin Level", "0.150", "end Level"}));

    window.wheel(centerOf(kKnob), 2);
    // Entry 1 is the value after the begin. The steps build on each other: two notches take 0.150
    // to 0.350, the key adds 0.1, and the next key with shift takes off 0.01.
    EXPECT_EQ(takeLog().at(1), "0.350");
    window.pressKey(Host::Key::Up);
    EXPECT_EQ(takeLog(), (Log{"begin Level", "0.450", "end Level"}));
    EXPECT_TRUE(plugin->sendKey({.virtualKey = 14, .modifiers = {.shift = true}}));
    EXPECT_EQ(takeLog(), (Log{"begin Level", "0.440", "end Level"}));
    window.click(centerOf(kKnob), Host::Button::Left, {.control = true});
    EXPECT_EQ(takeLog(), (Log{"begin Level", "0.750", "end Level"}));

    // The wheel message sent next names no place, so the pointer has to be over the knob first.
    window.move(centerOf(kSteppedKnob));
    EXPECT_TRUE(plugin->sendWheel(1));
    // One notch moves by one step, and 0.143 is a seventh of the range.
    EXPECT_EQ(takeLog(), (Log{"begin Voices", "0.143", "end Voices"}));
    window.click(centerOf(kButton));
    EXPECT_EQ(takeLog(), (Log{"begin Switch", "0.000", "1.000", "end Switch"}));
}

TEST_P(HostedEditorTest, AnInterruptedDragStillEndsAndAutomationGoesOn) {
    Host::EditorWindow& window = plugin->openEditor();
    window.press(centerOf(kKnob));
    // Takes the mouse away in mid-drag, as another window might. The gesture has to end without
    // the button being released.
    ReleaseCapture();
    EXPECT_EQ(takeLog(), (Log{"begin Level", "end Level"}));
    // Must add nothing: a second end would turn up in the next log.
    window.release(centerOf(kKnob));

    window.press(centerOf(kKnob));
    // Closing with the button still down has to end the gesture too.
    plugin->closeEditor();
    EXPECT_EQ(takeLog(), (Log{"begin Level", "end Level"}));
    plugin->automate("Level", 0.5, 0);
    // The automated value is handed over with a rendered block, so the text is read after it.
    plugin->render(Host::Stereo(64));
    EXPECT_EQ(plugin->text("Level"), "50.0");
}

TEST_P(HostedEditorTest, TypedValuesAndMenuChoicesReachTheHost) {
    Host::EditorWindow& window = plugin->openEditor();
    window.doubleClick(centerOf(kField));
    window.type("12");
    window.pressKey(Host::Key::Enter);
    EXPECT_EQ(takeLog(), (Log{"begin Level", "0.120", "end Level"}));

    EXPECT_TRUE(window.chooseFromMenu(centerOf(kMenu), "Square"));
    EXPECT_EQ(takeLog(), (Log{"begin Shape", "1.000", "end Shape"}));
    EXPECT_TRUE(window.chooseFromMenu(centerOf(kMenu), "Sine"));
    EXPECT_EQ(takeLog(), (Log{"begin Shape", "0.000", "end Shape"}));

    // This text is not confirmed before the editor closes, so it is dropped: the host hears
    // nothing and the value stays at 12.
    window.doubleClick(centerOf(kField));
    window.type("99");
    plugin->closeEditor();
    EXPECT_EQ(takeLog(), Log{});
    EXPECT_EQ(plugin->text("Level"), "12.0");
}

TEST_P(HostedEditorTest, NoteLengthsFollowTheHostsTempo) {
    Host::EditorWindow& window = plugin->openEditor();
    const auto choose = [&](double bpm, const char* note) {
        plugin->transport.tempo = bpm;
        // A block is rendered in between, so that the plug-in learns the new tempo before the menu
        // opens.
        plugin->render(Host::Stereo(64));
        return window.chooseFromMenu(centerOf(kBeatTimeField), note, Host::Button::Right) ? plugin->text("Time") : "";
    };
    // At 120 a quarter lasts 500 ms, and the dot makes it 750. A triplet eighth is two thirds of
    // 250.
    EXPECT_EQ(choose(120, "1/4D"), "750.0ms");
    EXPECT_EQ(takeLog(), (Log{"begin Time", "0.372", "end Time"}));
    EXPECT_EQ(choose(120, "1/8T"), "166.7ms");
    EXPECT_EQ(choose(120, "1/1"), "2000.0ms");
    // At 120 this note would last 7.8 ms, and a whole note at 100 lasts 2400 ms. Neither can be
    // chosen, and `choose` answers with an empty text.
    EXPECT_EQ(choose(120, "1/256"), "") << "shorter than the range";
    EXPECT_EQ(choose(100, "1/1"), "") << "longer than the range";
    EXPECT_EQ(choose(100, "1/4"), "600.0ms");
}

TEST_P(HostedEditorTest, ShowsWhatTheAudioThreadAutomates) {
    Host::EditorWindow& window = plugin->openEditor();
    const Host::Image before = window.screenshot();
    // Joined at once, so the second picture is taken after the block with the new values.
    std::jthread([this] {
        for (const char* name : {"Level", "Switch", "Shape", "Time"})
            plugin->automate(name, 1.0, 0);
        plugin->render(Host::Stereo(64));
    }).join();

    const Host::Image after = window.screenshot();
    // The middle of the knob turns from red to blue as its value reaches 1.
    EXPECT_GT(before.at(centerOf(kKnob)), 0xFC0000u);
    EXPECT_NEAR(after.at(centerOf(kKnob)), 0x0000FF, 2);
    for (const Moxel::CRect& shown : {kButton, kField, kBeatTimeField, kMenu, kDisplay})
        EXPECT_FALSE(partOf(after, shown) == partOf(before, shown)) << shown.left << ", " << shown.top;
    EXPECT_EQ(takeLog(), Log{}) << "automation is not echoed";
}

TEST_P(HostedEditorTest, OpensAndClosesUnderAutomationWithoutLeaks) {
    const std::jthread audio([this](std::stop_token stop) {
        for (int block = 0; !stop.stop_requested(); ++block) {
            for (const char* name : {"Level", "Voices", "Switch", "Shape", "Time"})
                plugin->automate(name, block % 7 / 6.0, 0);
            plugin->render(Host::Stereo(64));
            // Waits 0 and 1 ms in turn, which varies how the blocks fall against opening and
            // closing.
            Sleep(block % 2);
        }
    });
    const auto openAndClose = [this] {
        Host::EditorWindow& window = plugin->openEditor();
        window.doubleClick(centerOf(kField));
        window.settle();
        // The double click leaves the focus in the text field, whose parent is the plug-in's own
        // window. Both handles and the class name are fetched now, as they can't be asked for once
        // the editor is closed.
        const HWND edit = GetFocus();
        const HWND frame = GetParent(edit);
        std::array<wchar_t, 64> frameClass{};
        GetClassNameW(frame, frameClass.data(), static_cast<int>(frameClass.size()));
        EXPECT_TRUE(std::wstring_view(frameClass.data()).starts_with(L"MoxelGuiWin"));
        plugin->closeEditor();

        WNDCLASSW registered;
        EXPECT_FALSE(IsWindow(edit) || IsWindow(frame));
        // The window class must be unregistered as well, not just its windows destroyed.
        EXPECT_FALSE(GetClassInfoW(static_cast<HINSTANCE>(plugin->module().handle()), frameClass.data(), &registered));
    };

    constexpr int kRounds = 12;
    // One round goes first, so that what is made once and kept doesn't count as a leak.
    openAndClose();
    const int gdiObjects = Host::ProcessCounters::now().gdiObjects;
    // A count of 0 would mean that nothing was measured, and the comparison below would pass for
    // no reason.
    ASSERT_GT(gdiObjects, 0);
    for (int round = 0; round < kRounds; ++round)
        openAndClose();
    // One object lost per round would add 12, and fewer than 6 are allowed.
    EXPECT_LT(Host::ProcessCounters::now().gdiObjects - gdiObjects, kRounds / 2) << "the system caches a few";
}

INSTANTIATE_TEST_SUITE_P(Formats, HostedEditorTest, testing::Values(Host::Format::Vst2, Host::Format::Vst3));

}  // namespace
}  // namespace ControlPanel
