/*
 * Offers note lengths on a right click and sets the parameter to the chosen one in milliseconds.
 * addNoteLengths fills a menu whose entries carry note and variant packed into their tag, and
 * onMouseDown unpacks the picked tag through durationMs. Any other click goes to Moxel_TextEdit.
 */
#include "gui/controls/Moxel_BeatTimeEdit.h"

#include "dsp/NoteLength.h"
#include "framework/ParameterProperty.h"
#include "gui/CFrame.h"
#include "gui/controls/COptionMenu.h"

namespace Moxel {
namespace {

struct NoteVariant {
    const char* suffix;
    float numerator;
    float denominator;
};

constexpr std::array kVariants{NoteVariant{"", 1.0f, 1.0f}, NoteVariant{"D", 3.0f, 2.0f}, NoteVariant{"T", 2.0f, 3.0f}};

/// An entry's tag is its note length plus this for each variant before its own.
constexpr int kTagsPerVariant = 100;

// Undoes the packing of the tag, so note numbers must stay below kTagsPerVariant. Tag 104 is note
// 4 of variant 1, so a plain length of 500 ms would become 500 * 3 / 2 = 750 ms.
float durationMs(float bpm, int tag) {
    const NoteVariant& variant = kVariants[tag / kTagsPerVariant];
    return noteLengthToMs(bpm, tag % kTagsPerVariant) * variant.numerator / variant.denominator;
}

void addNoteLengths(COptionMenu& menu, float bpm, float shortestMs, float longestMs) {
    for (int variant = 0; variant < std::ssize(kVariants); ++variant) {
        if (variant > 0)
            menu.addSeparator();
        for (int note = kShortestNote; note >= kLongestNote; --note) {
            const int tag = variant * kTagsPerVariant + note;
            const float ms = durationMs(bpm, tag);
            if (ms >= shortestMs && ms <= longestMs)
                menu.addEntry((std::string(noteLengthName(note)) + kVariants[variant].suffix).c_str())->tag = tag;
        }
    }
}

}  // namespace

Moxel_BeatTimeEdit::Moxel_BeatTimeEdit(const CRect& rect, CControlListener* listener, std::int32_t tag,
                                       const char* initialText, ParameterProperty* parameter)
    : Moxel_TextEdit(rect, tag, initialText, nullptr, 0, parameter) {
    setListener(listener);
}

CMouseEventResult Moxel_BeatTimeEdit::onMouseDown(const CPoint& where, CButtonState buttons) {
    if (buttons != kRightButton || !parameter || !getFrame())
        return Moxel_TextEdit::onMouseDown(where, buttons);

    // Holds the field until the edit is closed, even if something drops it while the menu is open
    // or the value is set.
    const SharedPointer<CView> self(this);
    // One tempo serves both the range check and the chosen value, so a tempo change under the open
    // menu cannot push the result out of range.
    const float bpm = getFrame()->getHostTempo();
    const auto noteMenu = makeShared<COptionMenu>();
    addNoteLengths(*noteMenu, bpm, parameter->getMin(), parameter->getMax());
    if (!noteMenu->popupAt(getFrame(), getViewRect()))
        return kMouseNotHandled;

    beginEditFor(parameter);
    parameter->setValue(durationMs(bpm, noteMenu->getCurrent()->tag));
    performEdit();
    endEditFor(parameter);
    updateValueReadout();
    return kMouseHandledNoTracking;
}

}  // namespace Moxel
