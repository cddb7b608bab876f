#pragma once

#include "editor/CFXGenericEditor.h"
#include "effects/equalizer/CFXEqualizer.h"
#include "effects/equalizer/editor/CFFTRenderer.h"

namespace Moxel {

class CEQDisplay;

/// [gui] The view of YOX Equalizer: the curve display over the analyser, and the controls of the four bands.
class CFXEqEditor final : public CFXGenericEditor, private CFXEqualizer::AnalysisListener {
public:
    explicit CFXEqEditor(CFXEqualizer* effect);
    /// The copy's analyser stays empty.
    CFXEqEditor(const CFXEqEditor& other);

    bool attached(CView* container) override;
    bool removed(CView* container) override;
    void setVisible(bool value) override;
    void drawBackgroundRect(CDrawContext* context, const CRect& updateRect) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CView* newCopy() const override { return new CFXEqEditor(*this); }

private:
    /// [audio] Touches only the analyser's input and the flag behind `requestUpdate`.
    void onAnalysisBlock() override;
    void onUpdateRequested() override;
    void updateAnalysisFeed();
    void showContextMenu();

    CFXEqualizer* source = nullptr;  ///< of the analyser
    CEQDisplay* display;
    CFFTRenderer renderer{static_cast<int>(kEqAxis.minHz), static_cast<int>(kEqAxis.maxHz)};
};

}  // namespace Moxel
