#pragma once

#include "editor/Layout.h"
#include "gui/CViewContainer.h"
#include "gui/controls/CControlListener.h"

class CGrendlowe_NerraPlugin;

namespace Moxel {

class CLimiterView;
class SharedBitmaps;

/// [gui] The page of settings and credits that takes the place of the effect's controls. No click falls through it.
class CSysPage final : public CViewContainer, private CControlListener {
public:
    CSysPage(const CRect& rect, CGrendlowe_NerraPlugin& plugin, SharedBitmaps& bitmaps);

    /// The output limiter's gain factor.
    void setGainReduction(float gain);

    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    void drawBackgroundRect(CDrawContext* context, const CRect& rect) override;

private:
    void addButton(const Layout::Rect& rect, int32_t tag, const Layout::FilmStrip& strip, SharedBitmaps& bitmaps);
    void valueChanged(CControl* control) override;

    CGrendlowe_NerraPlugin& plugin;
    CLimiterView* limiterView = nullptr;  ///< null in a plug-in without the output limiter
};

/// [gui] Writes the support-information file of the plug-in to the Desktop.
void writePluginSupportReport(const CGrendlowe_NerraPlugin& plugin);

/// [gui] Shows the suite's downloads in the default browser; does nothing when `webServer` is empty.
void openDownloadsPage(std::string_view webServer, std::string_view bundleName);

}  // namespace Moxel
