/*
 * Defines a small effect whose editor shows the control types side by side, some bound to its five
 * parameters and some to none. The deliverable at the end names the function that creates the
 * effect, and createPluginEditor builds the editor for it. When the frame exists, frameCreated
 * fills a container with the controls and binds them to parameters fetched from the plug-in by Id.
 * Four of them share Level, so a change made in one has to appear in the others.
 */
#include "gui/controls/panel/ControlPanel.h"

#include "framework/CGrendlowe_NerraPlugin.h"
#include "framework/EditorHooks.h"
#include "gui/CFrame.h"
#include "gui/CMoxeltraEditor.h"
#include "gui/controls/COptionMenu.h"
#include "gui/controls/Moxel_ActionButton.h"
#include "gui/controls/Moxel_AnimKnob.h"
#include "gui/controls/Moxel_BeatTimeEdit.h"
#include "gui/controls/Moxel_Label.h"
#include "gui/controls/Moxel_ParamDisplay.h"
#include "gui/controls/panel/FilmStrip.h"

namespace ControlPanel {
namespace {

using namespace Moxel;

// The values double as positions in the table below, so both must keep the same order: kShape is 3
// and its row is the fourth.
enum Id : uint32_t { kLevel, kVoices, kSwitch, kShape, kTime };

constexpr ParameterDefinition kParameters[] = {
    {"Level", "Level", "Level", 0, 100, 0, 75, true, 0, DisplayType::Number, kLevel},
    {"Voices", "Voices", "Voices", 1, 8, 1, 1, true, 0, DisplayType::Integer, kVoices},
    {"Switch", "Switch", "Switch", 0, 1, 0, 0, true, 0, DisplayType::Switch, kSwitch},
    {"Shape", "Shape", "Shape", 0, 3, 0, 0, true, 0, DisplayType::Integer, kShape},
    {"Time", "Time", "Time", 10, 2000, 100, 100, true, 0, DisplayType::Milliseconds, kTime},
};

// Four entries for the values 0 to 3 of Shape. The separator takes up 1, so Saw is 2.
constexpr const char* kShapes[] = {"Sine", "-", "Saw", "Square"};

/// The controls lie in a container away from the frame's origin, as those of an effect do.
constexpr CPoint kPageOrigin(10, 15);

class Effect : public CInsertFX {
public:
    // The parameters go to the base class first; finishConstruction then runs as the last step.
    Effect() : CInsertFX({.name = "Control Panel", .parameters = kParameters, .startsWithDefaultPreset = false}) {
        finishConstruction();
    }
};

class Editor : public CMoxeltraEditor {
public:
    explicit Editor(CGrendlowe_NerraPlugin& owner) : CMoxeltraEditor(&owner) { setSize(kWidth, kHeight); }

private:
    void frameCreated(CFrame* created) override {
        const auto parameter = [this](Id id) { return getPlugin()->getParameter(static_cast<int>(id)); };
        // The layout rectangles are measured from the frame, while a child is placed relative to
        // its container. Taking the origin off evens this out: a corner at 50, 50 becomes 40, 35,
        // and the container adds the 10 and 15 again.
        const auto at = [](const CRect& rect) { return rect.movedBy(-kPageOrigin); };
        // Three knobs use this one strip; the 3 and the 40.0 passed to two of them have to match
        // its frame count and height.
        const auto strip = filmStrip(40, {kRedColor, kGreenColor, kBlueColor});
        auto* page = created->addNew<CViewContainer>(CRect(kPageOrigin.x, kPageOrigin.y, kWidth, kHeight));

        page->addNew<Moxel_AnimKnob>(at(kKnob), nullptr, 0, 3, 40.0, strip, CPoint(), parameter(kLevel));
        auto* stepped =
            page->addNew<Moxel_AnimKnob>(at(kSteppedKnob), nullptr, 0, 3, 40.0, strip, CPoint(), parameter(kVoices));
        stepped->setStepped(true);
        // Voices runs from 1 to 8, so eight steps give each whole number a position.
        stepped->setStepCount(8);
        page->addNew<Moxel_ActionButton>(at(kButton), parameter(kSwitch), filmStrip(40, {kBlackColor, kWhiteColor}), 0,
                                         false, 1.0f);
        // Neither this knob nor the next has a parameter or a listener; they just hold a value of
        // their own.
        page->addNew<CKnob>(at(kPlainKnob), nullptr, 0, nullptr, nullptr);
        page->addNew<CAnimKnob>(at(kPlainStripKnob), nullptr, 0, strip);
        page->addNew<Moxel_TextEdit>(at(kField), 0, "", nullptr, 0, parameter(kLevel));
        page->addNew<Moxel_BeatTimeEdit>(at(kBeatTimeField), nullptr, 0, "", parameter(kTime));
        page->addNew<COptionMenu>(at(kMenu), parameter(kShape), kShapes);
        // Bound after it has joined the page, unlike its neighbours, which get their parameter
        // when they are built.
        page->addNew<Moxel_ParamDisplay>(at(kDisplay))->setParameter(parameter(kLevel));
        page->addNew<Moxel_Label>(at(kLabel), "", nullptr, 0, parameter(kLevel));
    }
};

std::unique_ptr<CInsertFX> createEffect() {
    return std::make_unique<Effect>();
}

}  // namespace
}  // namespace ControlPanel

const Deliverable kDeliverable{
    .name = "Control Panel", .uniqueId = Core::fourCC("CtlP"), .createEffect = ControlPanel::createEffect};

std::unique_ptr<IPluginEditor> createPluginEditor(CGrendlowe_NerraPlugin& plugin) {
    return std::make_unique<ControlPanel::Editor>(plugin);
}

// There are no presets to look up, so any name is answered with false.
bool loadPresetByName(CInsertFX&, const char*) {
    return false;
}
