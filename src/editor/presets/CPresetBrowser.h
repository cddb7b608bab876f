#pragma once

#include "editor/presets/PresetMenu.h"
#include "gui/CBitmap.h"
#include "gui/controls/CControl.h"
#include "gui/controls/ControlInfo.h"

#include <array>

namespace Moxel {

class CPresetNameField;

/// [gui] The previous, next and menu buttons beside the preset's name. It covers the name field too, so that a right
/// click there opens the menu; other clicks fall through.
///
/// The host may close the editor, or remove the plug-in, while a menu, dialog or question is on the screen. So after
/// each of them the browser goes on only if it is still attached.
class CPresetBrowser : public CControl {
public:
    struct CInfo;

    explicit CPresetBrowser(const CInfo& info);

    void showMenu();
    void saveAs();
    /// A relative name is saved beside the current preset, if there is one.
    void save(const std::string& name, PresetPath kind);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override;

    bool isTypeOf(std::string_view name) const override { return name == "CPresetBrowser" || CControl::isTypeOf(name); }
    const char* getClassName() const override { return "CPresetBrowser"; }
    CView* newCopy() const override { return new CPresetBrowser(*this); }

private:
    enum ButtonIndex { kPrevious, kNext, kMenu };

    struct Button {
        SharedPointer<CBitmap> bitmap;
        CRect rect = {};
        bool pressed = false;
    };

    void layOutButtons(const CPoint& offset);
    void releaseButtons();
    void step(ButtonIndex direction);
    void load(int index);
    void run(PresetCommand command);
    void rename();
    std::optional<std::string> saveTargetFor(const std::string& name, PresetPath kind) const;
    std::string shownName() const;
    void showSaveError(const std::string& target);

    IPresetBrowserInterface* presets;
    ParameterProperty* nameProperty;
    CPresetNameField* nameField;
    std::array<Button, 3> buttons;
};

/// Nothing here is owned, and all of it may be null.
struct CPresetBrowser::CInfo final : Moxel_ObjectConstructorInfoBase {
    IPresetBrowserInterface* presets = nullptr;
    /// The text parameter through which `presets` shows the current name, and the field that is bound to it.
    ParameterProperty* nameProperty = nullptr;
    CPresetNameField* nameField = nullptr;
    /// Each holds its normal picture above its pressed one.
    CBitmap* previousBitmap = nullptr;
    CBitmap* nextBitmap = nullptr;
    CBitmap* menuBitmap = nullptr;
    /// From the browser's top left corner to the first button's.
    CPoint buttonOffset;

    CPresetBrowser* create() override { return createFrom<CPresetBrowser>(*this); }
};

}  // namespace Moxel
