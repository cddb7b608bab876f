/*
 * Checks the parts that an effect builds on: the queue of pending changes, saved states and
 * presets, the tempo, the silence counter, the beat and grid arithmetic and MIDI decoding. Gains
 * are observed through render(), where an input of 0.25 comes out as 0.5 once the gain is 2.
 * States travel between effects as the bytes of saveState(), handed over directly or through
 * FakeEditorLibrary, which supplies the preset that a new effect starts with.
 */
#include "support/allocation/AllocationCounter.h"
#include "support/no_editor/NoEditor.h"
#include "support/test_effect/Stereo.h"
#include "support/test_effect/TestEffect.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// Drains the queue, so a second call in a row gives an empty string. Ids are printed as
// characters, which is why the test posts 'a' and 'b'.
std::string takeAll(PendingChanges& pending) {
    std::string log;
    for (const PendingChanges::Change& change : pending.take())
        log += change.isReset() ? "reset " : static_cast<char>(change.id) + std::to_string(int(change.value)) + ' ';
    return log;
}

TEST(PendingChanges, KeepsTheOrderAndTheLatestValueOnEachSideOfAReset) {
    PendingChanges pending(2);
    {
        const AllocationCounter allocations;
        // Each round makes the one before it obsolete: a later value replaces the earlier one of
        // the same id and moves to the end, so "a1 b2 a3" shrinks to "b2 a3". Only one reset
        // survives, with the latest values on either side of it.
        for (int i = 0; i < 100; ++i) {
            pending.postReset();
            pending.post('a', 1);
            pending.post('b', 2);
            pending.post('a', 3);
        }
        pending.post('b', 4);
        EXPECT_EQ(allocations.count(), 0);
    }
    EXPECT_EQ(takeAll(pending), "b2 a3 reset a3 b4 ");
    EXPECT_EQ(takeAll(pending), "");
}

TEST(Effect, NumbersItsParametersAndStartsAtTheirDefaults) {
    const TestEffect effect;
    const ParameterProperty& tone = *effect.getParameter(TestEffect::kTone);
    EXPECT_STREQ(tone.getIdString(), "#FX#kPad1FX0Tone");
    EXPECT_STREQ(tone.getName(), "Tone 0");
    EXPECT_EQ(tone.getValue(), 440);
}

TEST(Effect, StartsWithTheDefaultPresetEvenFromAnotherSlot) {
    TestEffect saved;
    saved.setPadAndSlot(4, 12);
    saved.getParameter(TestEffect::kGain)->setValue(2);
    // The library has to hold the preset before the effect below is constructed, because the
    // effect reads it while starting.
    FakeEditorLibrary library;
    library.presetState = saved.saveState();

    TestEffect effect;
    EXPECT_EQ(render(effect, Stereo(4, 0.25f)), Stereo(4, 0.5f));
}

TEST(Effect, RefusesAnUnreadableStateWholeButFallsBackToTheDefaultsForAPreset) {
    TestEffect effect;
    effect.getParameter(TestEffect::kGain)->setValue(2);
    Core::Bytes otherVersion = effect.saveState();
    otherVersion[24 + 3] = 1;  // version 0x1000000
    for (const Core::ByteSpan state : {Core::asBytes("rubbish"), Core::ByteSpan(otherVersion)})
        EXPECT_FALSE(effect.loadState(state));
    // Still the gain of 2 set above: a refused state changes no parameter and causes no reset.
    EXPECT_EQ(render(effect, Stereo(4, 0.25f)), Stereo(4, 0.5f));
    EXPECT_EQ(effect.resetCount, 0);

    effect.loadPreset(Core::asBytes("rubbish"));
    EXPECT_EQ(render(effect, Stereo(4, 0.25f)), Stereo(4, 0.25f));
    EXPECT_EQ(effect.resetCount, 1);
}

TEST(Effect, KeepsTheLastUsableTempo) {
    TestEffect effect;
    for (float tempo : {90.0f, 0.0f, -1.0f, NAN, INFINITY}) {
        render(effect, Stereo(1), {.tempo = tempo});
        EXPECT_EQ(effect.getTempo(), 90);
    }
}

TEST(TailCounter, CountsSilenceWithoutOverflowing) {
    // An impulse of height 0 is plain silence. The tiny negative sample then makes frame 0 count
    // as sound, leaving exactly the 10 silent frames that end a tail of 10.
    Stereo click = Stereo::impulse(11, 0);
    click.right[0] = -2e-10f;
    TailCounter tail(10);
    tail.countFrames(click.view(0, 11), 11);
    EXPECT_FALSE(tail.isActive());
    // Counted as a whole, a block with any sound in it sets the count back to 0, even if silence
    // follows within the block.
    tail.countWholeBlock(click.view(0, 11), 11);
    EXPECT_EQ(tail.getSilentCount(), 0);

    // The count is at its limit here, and ten more silent frames must not wrap it to a negative
    // number, which would make the tail active again.
    tail.addSilence(INT_MAX);
    tail.countWholeBlock(click.view(1, 10), 10);
    EXPECT_FALSE(tail.isActive());
}

TEST(Transport, FindsTheNextBeatAndGridPoint) {
    // A beat at 120 BPM lasts 24000 samples. Standing on a beat gives the distance to the
    // following one, not 0.
    EXPECT_EQ(samplesToNextBeat(120, 1.0, 48000), 24000);
    EXPECT_EQ(samplesToNextBeat(120, 1.25, 48000), 18000);
    EXPECT_EQ(samplesToNextBeat(120, -0.25, 48000), 30000);
    // A tempo of 5 gives the same distance as 10 would: 6 seconds of 48000 samples.
    EXPECT_EQ(samplesToNextBeat(5, 0, 48000), 288000);
    EXPECT_EQ(samplesToNextBeat(120, NAN, 48000), 0);
    // Unlike the beat, a grid point that is hit exactly gives 0. Grid 0 has its next point at
    // 12000 + 84000 = 96000, which is four beats.
    EXPECT_EQ(samplesToNextGridPoint(12000, 120, 48000, 3), 0);
    EXPECT_EQ(samplesToNextGridPoint(12000, 120, 48000, 0), 84000);
    EXPECT_EQ(samplesToNextGridPoint(6000, 120, 48000, 7), 18000);
    EXPECT_EQ(samplesToNextGridPoint(6000, 0, 48000, 2), 0);
}

TEST(Midi, DecodesEventsAndPutsAllNotesOffFirstInItsFrame) {
    struct Receiver : NerraOS {
        Receiver() : NerraOS(nullptr) {}
        void processMidiEvent(MidiEvent& event) override {
            // One number is enough to compare, as a note-on is expected to carry only its velocity
            // and a pitch bend only its value.
            received.emplace_back(event.type, event.value + event.velocity);
        }
        std::vector<std::pair<MidiEvent::Type, float>> received;
    } receiver;

    // The bend's two data bytes form 14 bits around a centre of 8192: 0x7F, 0x7F is 16383, hence
    // 8191 above it. One step above the centre still reads as exactly 0. A note-on with velocity 0
    // is a note-off.
    std::vector<MidiEvent> events{{0, {0x93, 60, 127}}, {5, {0x93, 60, 0}},   {5, {0xE0, 0x7F, 0x7F}}, {5, {0xB0, 123}},
                                  {6, {0xE0, 0, 0}},    {6, {0xE0, 1, 0x40}}, {7, {0xB0, 120}}};
    receiver.processMidiEvents(events);
    using enum MidiEvent::Type;
    const decltype(receiver.received) expected{
        {kNoteOn, 1},     {kAllNotesOff, 0}, {kNoteOff, 0},    {kPitchBend, 8191.0f / 8152.0f},
        {kPitchBend, -1}, {kPitchBend, 0},   {kAllSoundOff, 0}};
    EXPECT_EQ(receiver.received, expected);
    EXPECT_EQ(events[0].channel, 3);
}

}  // namespace
