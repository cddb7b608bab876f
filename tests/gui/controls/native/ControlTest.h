/*
 * Gives the control tests an editor without a plug-in, a frame driven by a rig, and parameters
 * made on demand. What a control does to its parameter comes back through the editor's edit calls
 * as lines in one log, and the listener callback writes to the same log, so a test can check the
 * order of both. The readout text takes a separate path, from the frame to a string in the editor.
 */
#pragma once

#include "CORE/Format.h"
#include "framework/ParameterProperty.h"
#include "gui/CFrame.h"
#include "gui/controls/CControl.h"
#include "support/native/gui/EditorRig.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace Moxel {

using Log = std::vector<std::string>;

/// An editor that writes down what the host would hear, and what its readout line shows.
class RecordingEditor : public CMoxeltraEditor {
public:
    RecordingEditor() : CMoxeltraEditor(nullptr) { setSize(300, 300); }

    bool beginEdit(ParameterProperty* edited) override { return note(std::string("begin ") + edited->getName()); }
    // Four significant digits keep rounding noise out of the log: 60.00001 is written as "60".
    bool performEdit(ParameterProperty* edited) override { return note(Core::format("%.4g", edited->getValue())); }
    bool endEdit(ParameterProperty* edited) override { return note(std::string("end ") + edited->getName()); }

    bool note(std::string step) {
        log.push_back(std::move(step));
        return true;
    }

    Log log;
    std::string readout;

private:
    struct ReadoutFrame : CFrame {
        using CFrame::CFrame;
        void setReadoutText(const char* text) override { static_cast<RecordingEditor*>(getEditor())->readout = text; }
    };

    // The frame gets this editor as its owner, which is what makes the cast in setReadoutText
    // valid.
    CFrame* createFrame(const CRect& rect, void* parent) override { return new ReadoutFrame(rect, parent, this); }
};

/// An open editor to put controls into. As their listener it adds "changed" to the editor's log.
class ControlTest : public testing::Test, public CControlListener {
public:
    static constexpr CRect kRect{100, 100, 140, 140};
    static constexpr CPoint kCenter{120, 120};

    ParameterProperty* addParameter(const char* name, float min, float max, float initial,
                                    DisplayType type = DisplayType::Number) {
        // A deque leaves its elements in place as it grows, so the pointers handed out earlier
        // stay good.
        ParameterProperty& added = parameters.emplace_back();
        // The default lies at three quarters of the range, 75 for 0 to 100, so a reset can be told
        // from either end and from the middle.
        added.init({.longName = name,
                    .minValue = min,
                    .maxValue = max,
                    .initialValue = initial,
                    .defaultValue = min + 0.75f * (max - min),
                    .displayType = type});
        return &added;
    }

    template <class Control>
    Control* add(Control* control) {
        rig.frame().addView(control);
        return control;
    }

    /// The middle of the control, moved upwards.
    static CPoint up(double pixels) { return {kCenter.x, kCenter.y - pixels}; }
    // Empties the log as well, so the next expectation sees just the steps that follow.
    Log takeLog() { return std::exchange(editor.log, {}); }
    void valueChanged(CControl*) override { editor.note("changed"); }

    // Members are destroyed in reverse order: the rig goes first, then the editor it refers to,
    // and the parameters last, after the controls that use them.
    std::deque<ParameterProperty> parameters;
    RecordingEditor editor;
    EditorRig rig{editor};
};

}  // namespace Moxel
