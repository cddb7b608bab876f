#pragma once

#include "gui/CView.h"

#include <string>

namespace Moxel {

/// [gui] Shows the effect's preset folder, with buttons to choose another and to open it.
class CContentLocationView final : public CView {
public:
    CContentLocationView(const CRect& rect, const char* effectName);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;

private:
    struct Button {
        const char* label;
        CRect rect;
        int highlight = 0;  ///< opacity that a click adds, and that fades with every drawing
    };

    void flash(Button& button);
    void chooseFolder();
    void drawFolder(CDrawContext& context) const;
    static void drawButton(CDrawContext& context, const Button& button);

    std::string effectName;
    CRect pathBox;
    Button selectButton;
    Button openButton;
};

}  // namespace Moxel
