#pragma once

#include "editor/CFXGenericEditor.h"
#include "effects/impulse/IImpulseDisplay.h"
#include "gui/controls/CControlListener.h"

#include <optional>

class CFXImpulse;

namespace Moxel {

class CFXImpulseScope;
class CTextLabel;

/// [gui] The view of YOX Impulse: the impulse with its envelope, the "Load" button, the knobs and the filter slider.
/// It has the impulse rendered again when an edit ends, not while it lasts.
class CFXImpulseEditor final : public CFXGenericEditor, public CControlListener, public IImpulseDisplay {
public:
    explicit CFXImpulseEditor(CFXImpulse* effect);
    /// The copy passes impulse and name on to the original's views.
    CFXImpulseEditor(const CFXImpulseEditor& other);
    ~CFXImpulseEditor() override;

    /// [any but audio] The views catch up on the next idle tick.
    void setImpulseOverview(StereoSpan raw) override;
    void setImpulseName(const std::string& name) override;
    void showImpulseLoadError() override;
    void followImpulseLoad() override { requestUpdate(); }

    int getSysPageViewCount() const override { return 1; }
    CView* createSysPageView(int index) override;
    CView* newCopy() const override { return new CFXImpulseEditor(*this); }

    void valueChanged(CControl* control) override;
    void onEndEdit(CControl* control) override;

private:
    void addImpulseViews();
    void onUpdateRequested() override;

    CFXImpulse& processor;
    SharedPointer<CFXImpulseScope> scope;
    SharedPointer<CTextLabel> fileNameLabel;

    Core::CriticalSection nameLock;
    std::optional<std::string> pendingName;
};

}  // namespace Moxel
