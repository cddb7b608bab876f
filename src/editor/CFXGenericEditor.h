#pragma once

#include "editor/Layout.h"
#include "editor/SharedBitmaps.h"
#include "editor/presets/CSingleFXPresetInterface.h"
#include "framework/IEffectEditor.h"
#include "framework/ParameterProperty.h"
#include "gui/CViewContainer.h"
#include "gui/controls/ParameterFollower.h"

#include <array>
#include <vector>

namespace Moxel {

class CDualSlider;
class COptionMenu;
class Moxel_ActionButton;
class Moxel_AnimKnob;
class Moxel_TextEdit;

/// [gui] The base of every effect's own view: a transparent container that covers the window and lives as long as the
/// effect. It keeps the effect's presets, and builds controls from the rows of a layout table:
///
///     explicit CFXChorusEditor(CInsertFX* effect) : CFXGenericEditor(effect, "CFXChorusEditor") {
///         addControls(ChorusLayout::kItems);
///     }
///
/// An editor that reacts to a parameter calls `follow` and overrides `parameterChanged`.
class CFXGenericEditor : public ParameterFollower<CViewContainer>, public IEffectEditor {
public:
    /// What one row of a layout table has become; the rest is null. The editor owns them.
    struct Controls {
        Moxel_AnimKnob* knob = nullptr;
        Moxel_TextEdit* field = nullptr;
        COptionMenu* menu = nullptr;
        Moxel_ActionButton* button = nullptr;
        CDualSlider* slider = nullptr;
    };

    /// `className` is what `getClassName` answers and `isTypeOf` accepts.
    explicit CFXGenericEditor(CInsertFX* effect, const char* className = "CFXGenericEditor");
    CFXGenericEditor(const CFXGenericEditor& other);
    ~CFXGenericEditor() override;

    /// [any but audio] A longer name is cut to 127 bytes. Views that show it catch up on the GUI thread.
    std::string getPresetName() const override { return presetName.getText(); }
    void setPresetName(const char* name) override { presetName.setValueFromText(name); }

    ParameterProperty& getPresetNameProperty() { return presetName; }
    CSingleFXPresetInterface& getPresetInterface() { return presets; }

    /// The views that the editor adds to the system page each time the window opens. The page owns them.
    virtual int getSysPageViewCount() const { return 0; }
    virtual CView* createSysPageView(int /*index*/) { return nullptr; }

    /// Those of the first row that was added for the parameter.
    Controls controlsOf(int parameterIndex) const;

    void parameterChanged(ParameterProperty*) override {}
    void setViewSize(const CRect& rect, bool invalidate = true) override;
    bool isTypeOf(std::string_view name) const override;
    const char* getClassName() const override { return className; }
    CView* newCopy() const override { return new CFXGenericEditor(*this); }

protected:
    /// Later rows lie on top. Scenery, and a row whose parameter doesn't exist, add nothing.
    void addControls(std::span<const Layout::Item> items);
    Controls addControl(const Layout::Item& item);

    /// A knob with its value field, for a place that is in no table. A null parameter adds nothing.
    Controls addKnob(int x, int y, int fieldX, int fieldY, ParameterProperty* parameter, bool snapToCentre = false,
                     bool beatTimeField = false);
    Controls addBigKnob(int x, int y, int fieldX, int fieldY, ParameterProperty* parameter, bool snapToCentre = false);

    /// The plain field of an ordinary knob, not yet styled.
    virtual Moxel_TextEdit* createValueField(const CRect& rect, ParameterProperty* parameter);

    /// A bitmap of the deliverable's archive, kept for as long as the editor. Never null.
    CBitmap* getBitmap(const char* name) { return bitmaps.get(name); }
    ParameterProperty* getParameter(int index) const;
    CInsertFX* getEffect() const { return effect; }

private:
    enum class Drag { Off, On };

    struct Row {
        int parameterIndex;
        Controls controls;
    };

    void publishPresetName(const char* name);
    Controls build(const Layout::Item& item, ParameterProperty* parameter);
    Moxel_AnimKnob* addDial(const Layout::FilmStrip& strip, int x, int y, ParameterProperty* parameter,
                            bool snapToCentre, float hitRadius);
    Moxel_AnimKnob* addMiniKnob(const Layout::Item& item, ParameterProperty* parameter);
    Moxel_TextEdit* addField(const CRect& rect, ParameterProperty* parameter, Drag drag, bool twoDecimals = true);
    COptionMenu* addMenu(const Layout::Item& item, ParameterProperty* parameter);
    Moxel_ActionButton* addSwitch(const Layout::Item& item, ParameterProperty* parameter);
    CDualSlider* addRangeSlider(const Layout::Item& item, ParameterProperty* low);

    CInsertFX* effect;
    const char* className;
    SharedBitmaps bitmaps;
    std::array<char, kMaxPresetNameLength + 1> presetNameText{};  ///< only reached through `presetName`, which locks
    ParameterProperty presetName;
    CSingleFXPresetInterface presets{effect, &presetName};
    std::vector<Row> rows;
};

}  // namespace Moxel
