/*
 * Drives the impulse effect's editor with clicks, drags and typed values, and checks the
 * parameters, the labels and the sound that result. The fixture is both a test and a plug-in rig,
 * with fakes in place of the file dialog, the registry and message boxes. Most checks of the sound
 * go through heardPeak, which sends one spike through the effect and finds where it comes out
 * highest. The last test builds the scope's overview directly, without the rig.
 */
#include "CORE/Registry.h"
#include "effects/impulse/CFXImpulse.h"
#include "effects/impulse/Impulses.h"
#include "effects/impulse/editor/CFXImpulseEnvelope.h"
#include "effects/impulse/editor/CFXImpulseScope.h"
#include "effects/impulse/editor/CMTOptionView.h"
#include "effects/impulse/editor/ImpulseLayout.h"
#include "framework/CSettingStore.h"
#include "gui/controls/CTextLabel.h"
#include "gui/controls/Moxel_AnimKnob.h"
#include "gui/controls/Moxel_TextEdit.h"
#include "support/native/CORE/FakeSystem.h"
#include "support/native/gui/FakeFileDialog.h"
#include "support/plugin_rig/PluginRig.h"

#include <gtest/gtest.h>

namespace Moxel {
namespace {

using enum Impulse::Parameter;

// The envelope's area is (172, 82) to (527, 173).
class ImpulseEditor : public testing::Test, public PluginRig {
protected:
    // The answer has to be set before the click, which opens the dialog.
    void pick(const std::string& path) {
        FakeFileDialog::chooseNext(path);
        click(centerOf(ImpulseLayout::kLoadButton.rect));
        while (effect.isLoading())
            tick();  // the editor goes on while the file loads, and shows it at a tick
        tick(12);
    }

    /// Where and how high the highest peak of the impulse is heard, as a share of the one that was loaded.
    std::pair<int, float> heardPeak() {
        parameter(kDryWet).setValue(1);
        parameter(kPreDelay).setValue(0);
        effect.reset();
        // The impulses here are spikes 0.5 high, so 0.5 * kWetScale * 2 / kWetScale makes an
        // unshaped one come out as 1. A peak later than 2048 frames isn't seen.
        const auto heard = inBlocks(spike(2048, 0, 2 / kWetScale), {512}, [this](auto& in, auto& out, int n) {
                               effect.process(in, out, nullptr, n);
                           }).left;
        // Of equal peaks this is the first, so silence gives frame 0 and level 0.
        const auto peak = std::ranges::max_element(heard);
        return {static_cast<int>(peak - heard.begin()), *peak};
    }

    bool showsLabel(std::string_view text) const {
        return std::ranges::any_of(find<CTextLabel>(), [&](auto* label) { return label->getText() == text; });
    }

    float valueOf(uint32_t id) const { return parameter(id).getValue(); }

    static std::optional<std::string> setting(const char* name) {
        return FakeSystem::registryValue(FakeSystem::Hive::kUser, Core::productRegistryKey(), name);
    }

    CFXImpulse& effect = dynamic_cast<CFXImpulse&>(plugin().getEffect());
    const TempFolder folder;
    // Needs `folder`, which is declared before it and so exists by now. Its spike is at frame 500.
    const std::string hall = writeWave(folder, "Hall.wav", spike(1000, 500));
};

TEST_F(ImpulseEditor, EveryControlIsWhereItsCaptionIs) {
    EXPECT_EQ(findDeadControls(getPanel().items), "");
}

TEST_F(ImpulseEditor, TheLoadButtonBringsAnImpulseThatOutlastsTheWindow) {
    // The spike below is at frame 355 of 710, the middle of an area 355 pixels wide: x = 172 +
    // 177.5 = 349.5.
    constexpr Layout::Rect kBelowTheSpike{347, 140, 353, 148};
    tick();
    const long empty = brightness(kBelowTheSpike);
    const long buttonAtRest = brightness(ImpulseLayout::kLoadButton.rect);
    EXPECT_TRUE(showsLabel("No File"));

    click(centerOf(ImpulseLayout::kLoadButton.rect));  // cancelled
    tick();
    EXPECT_GT(brightness(ImpulseLayout::kLoadButton.rect), buttonAtRest);
    EXPECT_TRUE(showsLabel("No File"));

    pick(writeWave(folder, "Hall.wav", spike(710, 355)));
    EXPECT_EQ(brightness(ImpulseLayout::kLoadButton.rect), buttonAtRest);
    // The new file has the name and folder of `hall` and replaces it, so the paths are equal.
    EXPECT_EQ(setting("LastImpulse"), hall);
    reopen();
    tick();
    EXPECT_TRUE(showsLabel("Hall"));
    EXPECT_GT(brightness(kBelowTheSpike), empty);

    // A file without an impulse leaves the loaded one in place, and no message box appears.
    pick(folder.write("Notes.txt", "no impulse"));
    EXPECT_EQ(FakeFileDialog::lastRequest().title, "Select Impulse");
    EXPECT_NE(FakeFileDialog::lastRequest().directory.find("yox-test-"), std::string::npos);
    EXPECT_TRUE(showsLabel("Hall"));
    EXPECT_TRUE(FakeSystem::shownBoxes().empty());
}

TEST_F(ImpulseEditor, AProjectWithoutAnImpulseLeavesNoneWhateverWasLoaded) {
    const Core::Bytes project = CFXImpulse().saveState();
    pick(hall);
    ASSERT_TRUE(showsLabel("Hall"));

    effect.loadState(project);
    tick();
    // The label of a project without an impulse is in small letters, unlike the "No File" of a
    // fresh editor.
    EXPECT_TRUE(showsLabel("no file"));
    // Without an impulse the spike comes out at its full height even though the mix is set to wet.
    EXPECT_EQ(heardPeak(), std::make_pair(0, 2 / kWetScale)) << "the input passes";
    CSettingStore saved;
    ASSERT_TRUE(saved.parse(effect.saveState()));
    CImpulseState impulse;
    ASSERT_TRUE(impulse.unpack(*saved.getData("IMPULSE")));
    EXPECT_EQ(impulse.getFrameCount(), 0);
    EXPECT_TRUE(FakeSystem::shownBoxes().empty());
}

TEST_F(ImpulseEditor, ThePitchIsHeardHoweverItWasSet) {
    pick(hall);
    ASSERT_TRUE(type(centerOf(*view().controlsOf(kImpulsePitch).field), "12"));
    // Twelve semitones up play twice as fast, so frame 500 is heard at 250.
    EXPECT_EQ(heardPeak().first, 250);
    chooseFromPresetMenu({"Default Settings"});
    EXPECT_EQ(heardPeak().first, 500);

    const CPoint knob = centerOf(*view().controlsOf(kImpulsePitch).knob);
    // A drag of 400 pixels takes the knob to its lowest pitch, an octave down. The peak stays at
    // 500 until the button is released, and then comes at 1000.
    press(knob);
    move({knob.x, knob.y + 400}, kLeftButton);
    EXPECT_EQ(heardPeak().first, 500) << "rendering waits for the end of the edit";
    release(knob);
    EXPECT_EQ(heardPeak().first, 1000);
}

TEST_F(ImpulseEditor, DraggingPointsSetsTheEnvelopeThatIsHeard) {
    pick(hall);
    drag({172, 82}, {243, 82});
    // (243 - 172) / 355 = 0.2.
    EXPECT_FLOAT_EQ(valueOf(kEnvAttackTime), 0.2f);
    drag({527, 173}, {314, 150.25});
    // The release time is a share of what the attack leaves: (314 - 243) / (527 - 243) = 0.25. The
    // level is (173 - 150.25) / 91 = 0.25.
    EXPECT_FLOAT_EQ(valueOf(kEnvReleaseTime), 0.25f);
    EXPECT_FLOAT_EQ(valueOf(kEnvReleaseLevel), 0.25f);
    // The release ends at frame 200 + 0.25 * 800 = 400, so the spike at 500 has the release level.
    EXPECT_NEAR(heardPeak().second, 0.25f, 1e-4f);
    // The start point is caught from 2 pixels below the area. It moves up and down alone, and the
    // level stops at 1.
    drag({172, 175}, {300, 0});
    EXPECT_EQ(valueOf(kEnvStartLevel), 1.0f);

    move({314, 150});
    // The time shown counts from the impulse's start: 400 frames are 9.07 ms.
    EXPECT_EQ(readout(), "Rls.Level: 25.00% / Rls.Time: 25.00%(@9.07ms)");
    click({314, 150}, kRightButton);
    move({400, 100});
    EXPECT_FLOAT_EQ(valueOf(kEnvReleaseLevel), 0.25f) << "a right click starts no drag";
    EXPECT_EQ(readout(), "");

    // The attack now takes the whole width, and the release point lies on the right edge.
    drag({243, 82}, {600, 82});
    drag({527, 150}, {520, 173});
    EXPECT_EQ(valueOf(kEnvReleaseLevel), 0.0f);
    EXPECT_FLOAT_EQ(valueOf(kEnvReleaseTime), 0.25f) << "the release point has no room to move sideways";
}

TEST_F(ImpulseEditor, SegmentsBendTowardsTheMouseAndRestAtStraight) {
    parameter(kEnvAttackTime).setValue(0.5f);
    // 0.005 of the range of 40 for each pixel, after two pixels at rest.
    drag({260, 128}, {260, 116});
    // Twelve pixels up less the two at rest make 10 * 0.005 * 40 = 2. Upwards lowers the attack's
    // curve and raises the release's.
    EXPECT_NEAR(valueOf(kEnvAttackCurve), -2.0f, 1e-4f);

    press({438, 128});
    move({438, 127}, kLeftButton);
    EXPECT_EQ(valueOf(kEnvReleaseCurve), 0.0f);
    move({438, 116}, kLeftButton);
    EXPECT_NEAR(valueOf(kEnvReleaseCurve), 2.0f, 1e-4f);
    // With Shift held, 10 pixels add 0.2 rather than 2. The first move with Shift goes sideways
    // and adds nothing.
    move({439, 116}, kLeftButton | kShiftKey);
    move({439, 106}, kLeftButton | kShiftKey);
    EXPECT_NEAR(valueOf(kEnvReleaseCurve), 2.2f, 1e-4f);
    release({439, 106});

    const CFXImpulseEnvelope& envelope = *find<CFXImpulseEnvelope>().front();
    // The segment is found where it is drawn, not on the straight line between its ends.
    EXPECT_EQ(envelope.elementAt({438, 104}), CFXImpulseEnvelope::kReleaseSegment);
    EXPECT_EQ(envelope.elementAt({438, 128}), std::nullopt);
}

TEST_F(ImpulseEditor, TheSystemPageSwitchesTheWorker) {
    toggleSysPage();
    tick(20);
    const CPoint middle = centerOf(*find<CMTOptionView>().front());
    click({middle.x - 100, middle.y - 5});
    EXPECT_EQ(setting("THREADING"), "TRUE");
    click({middle.x - 9, middle.y - 5});
    EXPECT_EQ(setting("THREADING"), "FALSE");
    EXPECT_FALSE(effect.isThreaded());
}

TEST(ImpulseScope, EachColumnSpansItsFramesOfBothChannels) {
    const auto overviewOf = [](const DecodedSamples& impulse) {
        // Four columns wide, so eight frames give two to a column. The second column sees 3, 4 on
        // the left and 9, 9 on the right: from 3 to 9.
        CFXImpulseScope scope({0, 0, 4, 10});
        scope.buildOverview(impulse);
        std::vector<float> ends;
        for (const FloatRange& column : scope.getOverview())
            ends.insert(ends.end(), {column.min, column.max});
        return ends;
    };
    EXPECT_EQ(overviewOf(stereoOf({1, 2, 3, 4, 5, 6, 7, 8}, {0, 0, 9, 9, 5, 5, -1, 0})),
              (std::vector<float>{0, 2, 3, 9, 5, 6, -1, 8}));
    // With half a frame to a column, the second lies between both frames, at 2 and -1; the last
    // one goes past the end and keeps the last frame's values.
    EXPECT_EQ(overviewOf(stereoOf({0, 4}, {0, -2})), (std::vector<float>{0, 0, -1, 2, -2, 4, -2, 4}));
    EXPECT_EQ(overviewOf(DecodedSamples()), std::vector<float>(8));
}

}  // namespace
}  // namespace Moxel
