/*
 * Works the plug-in's editor as a user and a host would, with clicks, drags, typed text, played
 * audio and timer ticks, and then looks at parameter values, at the edits reported to the host and
 * at the brightness of pixels. Changes made on other threads or by the audio reach the screen only
 * at a tick, so the tests call tick() before they look. The last tests build an editor from a
 * made-up list of controls and run several threads against the real one.
 */
#include "editor/CLEDVUMeter.h"
#include "editor/presets/ContentLocation.h"
#include "editor/syspage/CCreditsView.h"
#include "editor/syspage/CLimiterView.h"
#include "editor/syspage/CSysPage.h"
#include "effects/distortion/CFXDistortion.h"
#include "framework/EffectFactory.h"
#include "gui/controls/Moxel_ActionButton.h"
#include "gui/controls/Moxel_AnimKnob.h"
#include "gui/controls/Moxel_BeatTimeEdit.h"
#include "support/allocation/AllocationCounter.h"
#include "support/native/CORE/FakeSystem.h"
#include "support/native/gui/FakeFileDialog.h"
#include "support/plugin_rig/PluginRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace Moxel {
namespace {

using Plugin = CGrendlowe_NerraPlugin;
using Texts = std::vector<std::string>;
using enum CFXDistortion::Parameter;

constexpr Layout::Rect kInputLeft{31, 78, 58, 225};
constexpr Layout::Rect kInputRight{59, 78, 86, 225};
// The points and areas written as 46 plus something lie on the system page, so they mean anything
// only after toggleSysPage().
constexpr CPoint kReleaseDial{273, 46 + 118};
constexpr CPoint kSelectButton{220, 46 + 80};
constexpr CPoint kOpenButton{320, 46 + 80};

// A host expects each change to be framed by a begin and an end. Comparing the whole list also
// shows that a drag gave exactly one change and touched no other parameter.
Texts wholeEdit(const std::string& name) {
    return {"begin " + name, "perform " + name, "end " + name};
}

struct Editor : testing::Test, PluginRig {};

TEST_F(Editor, DistortionsControlsReachTheirParameters) {
    EXPECT_EQ(findDeadControls(getPanel().items), "");

    choose({300, 108}, {"Logic"});
    EXPECT_EQ(parameter(kAlgorithm).getValue(), 2.0f);
    type({378, 311}, "-6");
    EXPECT_EQ(parameter(kGain).getValue(), -6.0f);
    // Hovering is enough to fill the readout, and the text must show the value that has just been
    // typed.
    move({303, 309});
    EXPECT_EQ(readout(), "Distortion Gain: -6.0dB");
    EXPECT_EQ(view().controlsOf(kTone).field->getTag(), Core::fourCC("TAG3"));
}

TEST_F(Editor, CommonControlsReportWholeEdits) {
    const std::pair<CPoint, uint32_t> controls[] = {{{57, 262}, Plugin::kInputGain},
                                                    {{641, 262}, Plugin::kOutputGain},
                                                    {{370, 20}, Plugin::kBypass},  // inside both buttons' rectangles
                                                    {{385, 20}, Plugin::kLimiterEnable}};
    for (const auto& [where, id] : controls) {
        const float before = parameter(id).getValue();
        // One gesture serves both kinds of control: 60 pixels upwards turn a gain knob, and the
        // press and release operate a button.
        drag(where, where - CPoint{0, 60});
        EXPECT_NE(parameter(id).getValue(), before);
        // takeEdits() empties the list as it returns it, so each round sees its own edit only.
        EXPECT_EQ(takeEdits(), wholeEdit(parameter(id).getName()));
    }
}

TEST_F(Editor, BypassButtonFollowsTheHost) {
    const auto lit = [&] { return find<Moxel_ActionButton>().at(0)->isOn(); };
    // The thread is joined before the tick, so the change is complete by then and the result does
    // not depend on timing.
    std::thread([&] { plugin().setBypass(true); }).join();
    tick();
    EXPECT_TRUE(lit());
    // A newly opened editor has to read the current state itself, since no change follows that
    // would light the button.
    reopen();
    EXPECT_TRUE(lit());
}

TEST_F(Editor, MetersShowTheLoudestOfTheReadingsAndComeToRest) {
    const long darkLeft = brightness(kInputLeft);
    const long darkRight = brightness(kInputRight);
    const long darkOutput = brightness(Layout::kOutputStage.meter);
    const long darkReduction = brightness(Layout::kLimiterMeterRect);
    parameter(Plugin::kLimiterEnable).setValue(1.0f);

    // Two blocks do not yet complete a reading, so the meters must stay dark even after ticks.
    play(4.0f, 0.0f, 2);  // 1024 frames are less than 25 ms
    tick(2);
    EXPECT_EQ(brightness(kInputLeft), darkLeft);

    // Counts from here to the check below, which covers the audio side alone: processing a block
    // must not allocate, while the ticks that draw come later and are free to.
    const AllocationCounter allocations;
    play(4.0f, 0.0f, 1);
    // Silence follows the loud block before any tick. A meter that showed just the latest reading
    // would stay dark here.
    play(0.0f, 0.0f);
    EXPECT_EQ(allocations.count(), 0);
    tick(2);
    EXPECT_GT(brightness(kInputLeft), darkLeft);
    EXPECT_EQ(brightness(kInputRight), darkRight);
    EXPECT_GT(brightness(Layout::kOutputStage.meter), darkOutput);
    EXPECT_GT(brightness(Layout::kLimiterMeterRect), darkReduction);

    parameter(Plugin::kLimiterEnable).setValue(0.0f);
    plugin().setBypass(true);
    // 200 rounds of silence give the bars and the held peaks time to fall all the way.
    for (int i = 0; i < 200; ++i) {
        play(0.0f, 0.0f);
        tick();
    }
    EXPECT_EQ(brightness(kInputLeft), darkLeft);
    // Once the meters are at rest, further silence must not cause repaints, or an idle editor
    // would keep drawing for nothing.
    const int repaints = window().repaintCount;
    play(0.0f, 0.0f);
    tick(2);
    EXPECT_EQ(window().repaintCount, repaints);
}

TEST_F(Editor, SysPageCoversTheEffectUntilTheWindowCloses) {
    const CPoint mixKnob = centerOf(*view().controlsOf(kMix).knob);
    toggleSysPage();
    // This spot is the input gain knob, which answers such a drag while the page is closed. Here
    // neither it nor the mix knob may report an edit.
    drag({57, 262}, {57, 200});
    drag(mixKnob, mixKnob + CPoint{0, 50});
    EXPECT_EQ(takeEdits(), Texts{});
    move(kReleaseDial);
    EXPECT_TRUE(readout().starts_with("Output Limiter Release: ")) << readout();
    drag(kReleaseDial, kReleaseDial - CPoint{0, 50});
    EXPECT_EQ(takeEdits(), wholeEdit("Output Limiter Release"));
    EXPECT_EQ(find<CCreditsView>().at(0)->getVersionText(), "Version: YOX Distortion - 1.0.10 64bit VST3");

    // The page does not come back with the reopened editor, so the same drag on the mix knob now
    // counts.
    reopen();
    drag(mixKnob, mixKnob + CPoint{0, 50});
    EXPECT_EQ(takeEdits(), wholeEdit("Distortion Mix"));
}

TEST_F(Editor, LimiterViewFollowsReductionAndRelease) {
    // Sums a strip one pixel wide and eight high, enough to tell whether the reduction bar covers
    // that x.
    const auto column = [&](int x) { return brightness({x, 46 + 115, x + 1, 46 + 123}); };
    constexpr Layout::Rect kDial{259, 46 + 104, 287, 46 + 132};
    toggleSysPage();
    tick();
    const long inside = column(409);
    const long outside = column(405);
    const long dial = brightness(kDial);

    // The bar grows to the left and ends at 444.5 - 37 = 407.5, so column 409 is covered and
    // column 405 is not.
    find<CSysPage>().at(0)->setGainReduction(0.5f);  // 6 of 24 dB: 37 pixels from x = 444.5
    std::thread([&] { parameter(Plugin::kLimiterRelease).setNormalizedValue(1.0f); }).join();
    tick();
    EXPECT_GT(column(409), inside);
    EXPECT_EQ(column(405), outside);
    EXPECT_GT(brightness(kDial), dial);
}

TEST_F(Editor, SysPageChoosesAndOpensThePresetFolder) {
    const std::string folder = presetFolder();
    toggleSysPage();
    click(kSelectButton);  // cancelled
    EXPECT_TRUE(FakeSystem::shownBoxes().empty());

    FakeFileDialog::chooseNext("D:\\My Presets");
    click(kSelectButton);
    // The chosen folder is stored with forward slashes and a closing one.
    EXPECT_EQ(GetContentLocation("Distortion"), "D:/My Presets/");
    EXPECT_EQ(FakeSystem::shownBoxes().at(0).text, "Don't forget to reload the plugin");
    // The browser that is already running keeps its old folder, which is why the box asks for a
    // reload.
    EXPECT_EQ(presetFolder(), folder);

    click(kOpenButton);
    // A quotation mark cannot be part of a Windows path and would end the quoted argument early.
    // The click after this must start nothing, so the list below holds only the first click's
    // process.
    SetContentLocation("Distortion", "D:\\x\" \"calc.exe");
    click(kOpenButton);
    EXPECT_EQ(FakeSystem::startedProcesses(), Texts{'"' + Core::fileExplorerPath() + "\" \"D:\\My Presets\\\""});
}

TEST(DownloadsPage, OpensOnlyWhenTheBuildNamesAServer) {
    FakeSystem::reset();
    openDownloadsPage("", "Bundle");
    openDownloadsPage("example.org", "Bundle");
    const std::string address = "http://example.org/plugins.php?sub=Bundle&issue=DOWNLOADS";
    // The whole address travels as one quoted argument of the browser. Two calls were made, and
    // only the one with a server may start a process.
    EXPECT_EQ(FakeSystem::startedProcesses(), Texts{'"' + Core::webBrowserPath() + "\" \"" + address + '"'});
}

TEST(EditorWithoutLimiter, LeavesOutItsThreeViews) {
    Deliverable deliverable = kDeliverable;
    deliverable.hasOutputLimiterStage = false;
    PluginRig rig(deliverable);
    // The two left are the input and output meters; the third belongs to the limiter.
    EXPECT_EQ(rig.find<CLEDVUMeter>().size(), 2u);
    EXPECT_TRUE(rig.find<CLimiterView>().empty());
    rig.click(rig.centerOf(Layout::kLimiterFace));
    EXPECT_EQ(rig.takeEdits(), Texts{});

    // Peaks wait behind the system page.
    const long dark = rig.brightness(kInputLeft);
    rig.toggleSysPage();
    rig.play(1.0f, 1.0f);
    rig.tick(2);
    rig.toggleSysPage();
    rig.tick(2);
    EXPECT_EQ(rig.brightness(kInputLeft), dark);
    // The loud block was played while the page was open and stays unseen even after it closes. The
    // next block, itself silent, brings that peak out.
    rig.play(0.0f, 0.0f);
    rig.tick(2);
    EXPECT_GT(rig.brightness(kInputLeft), dark);
}

/// Has the kinds of row that Distortion lacks, and a view for the system page.
struct AssortedEditor : CFXGenericEditor {
    static constexpr Layout::Item kItems[] = {
        Layout::knob(kAlgorithm, "", {150, 100}, {150, 150}).with(Layout::kBeatTimeField),
        Layout::miniKnob(kSymmetry, "", {250, 100}),
        Layout::field(kGain, "", {300, 100}).with(Layout::kWholeNumbers),
        Layout::onOff(kLevel, "", {400, 100}).with(Layout::kMomentary | Layout::kLampOnly),
        Layout::rangeSlider(kTone, kClipFilter, "", {196, 375, 507, 414}, {201, 375}),
        Layout::group({140, 90, 500, 200}),
    };

    explicit AssortedEditor(CInsertFX* effect) : CFXGenericEditor(effect, "AssortedEditor") { addControls(kItems); }
    int getSysPageViewCount() const override { return 2; }
    // Index 0 gives no view at all, which the page has to skip without stopping before index 1.
    CView* createSysPageView(int index) override { return index == 1 ? new CCreditsView({}, "", "") : nullptr; }
};

TEST(GenericEditor, BuildsEveryKindOfRow) {
    PluginRig rig({.createEffect = createInsertFX<EffectWithEditor<CFXDistortion, AssortedEditor>>});
    EXPECT_EQ(rig.findDeadControls(AssortedEditor::kItems), "");
    EXPECT_EQ(rig.view().getNbViews(), 6);
    EXPECT_EQ(rig.find<Moxel_BeatTimeEdit>().size(), 1u);
    // One is the page's usual credits view, the other comes from createSysPageView(1).
    EXPECT_EQ(rig.find<CCreditsView>().size(), 2u);
    EXPECT_STREQ(rig.view().controlsOf(kGain).field->getText(), "0dB");

    rig.drag({171, 121}, {171, 11});  // 0.55 of three steps
    EXPECT_EQ(rig.parameter(kAlgorithm).getValue(), 1.0f);
    // Throws away the edits of the drag, so that the next check concerns the click alone.
    rig.takeEdits();
    // Just inside the corner of the item at (400, 100) a click does nothing, while (416, 114)
    // further in works the button. Being momentary, it is back at 0 once the click is over.
    rig.click({402, 102});
    EXPECT_EQ(rig.takeEdits(), Texts{});
    rig.click({416, 114});
    EXPECT_EQ(rig.parameter(kLevel).getValue(), 0.0f);

    // newCopy() hands over a reference that the caller owns; adopt() takes it without adding
    // another, so the copy goes when this pointer does.
    const auto copy = SharedPointer<CView>::adopt(rig.view().newCopy());
    EXPECT_TRUE(copy->isTypeOf("AssortedEditor") && copy->isTypeOf("CFXGenericEditor"));
    EXPECT_EQ(dynamic_cast<CFXGenericEditor&>(*copy.get()).getPresetName(), "Default Preset");
}

TEST(EditorThreads, InstancesMadeAtOnceShareTheirBitmaps) {
    FakeSystem::reset();
    std::unique_ptr<Plugin> plugins[4];
    {
        // The threads join at the end of this scope, so all plug-ins are complete before their
        // bitmaps are compared.
        std::vector<std::jthread> threads;
        for (auto& plugin : plugins)
            threads.emplace_back([&plugin] {
                // In the second round the new plug-in is built before the assignment destroys the
                // old one, so bitmaps are requested and released on several threads at once.
                for (int i = 0; i < 2; ++i)
                    plugin = std::make_unique<Plugin>(nullptr, kDeliverable);
            });
    }
    const auto dialOf = [](Plugin& plugin) {
        return dynamic_cast<CFXGenericEditor&>(*plugin.getEffectEditor()).controlsOf(kMix).knob->getBackground();
    };
    const SharedPointer<CBitmap> dial = dialOf(*plugins[0]);
    EXPECT_TRUE(dial->isLoaded());
    for (auto& plugin : plugins) {
        EXPECT_EQ(dialOf(*plugin), dial.get());
        plugin.reset();
    }
    // With the plug-ins gone, the test's own pointer must hold the only reference; a higher count
    // would mean that somebody forgot to release the bitmap.
    EXPECT_EQ(dial->getReferenceCount(), 1);
}

TEST(EditorThreads, OpensAndClosesWhileAudioAndHostCarryOn) {
    PluginRig rig;
    // Both threads are declared after the rig and are therefore stopped and joined before it is
    // destroyed. The test has no expectations of its own: it fails by crashing, hanging or
    // upsetting a thread checker.
    const std::jthread audio([&](std::stop_token stop) {
        for (int i = 0; !stop.stop_requested(); ++i) {
            rig.parameter(Plugin::kBypass).setValue(i % 4 == 0);
            rig.parameter(Plugin::kLimiterRelease).setNormalizedValue(i % 2);
            rig.play(2.0f, 0.5f);
        }
    });
    const std::jthread host([&](std::stop_token stop) {
        for (int i = 0; !stop.stop_requested(); ++i) {
            rig.view().setPresetName(std::to_string(i).c_str());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    for (int i = 0; i < 6; ++i) {
        rig.tick(3);
        rig.toggleSysPage();
        rig.chooseFromPresetMenu({"Default Settings"});
        rig.tick(3);
        rig.reopen();
    }
}

}  // namespace
}  // namespace Moxel
