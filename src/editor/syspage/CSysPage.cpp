/*
 * Fills the system page with its views and carries out what its two buttons ask for. The
 * constructor lays everything out; a button then reports to valueChanged(), which tells the two
 * apart by tag and either writes the support report or opens the downloads page. Gain reduction is
 * handed on to the limiter view where there is one. Mouse events go to the children first and then
 * count as handled, whatever the children answered.
 */
#include "editor/syspage/CSysPage.h"

#include "CORE/BuildSettings.h"
#include "CORE/Shell.h"
#include "editor/FrameLayout.h"
#include "editor/Geometry.h"
#include "editor/SharedBitmaps.h"
#include "editor/presets/ContentLocation.h"
#include "editor/syspage/CContentLocationView.h"
#include "editor/syspage/CCreditsView.h"
#include "editor/syspage/CLimiterView.h"
#include "framework/CGrendlowe_NerraPlugin.h"
#include "gui/controls/Moxel_ActionButton.h"
#include "services/SupportReport.h"

namespace Moxel {
namespace {

constexpr int32_t kUpdateTag = Core::fourCC("UPDT");
constexpr int32_t kSupportTag = Core::fourCC("SPRT");
constexpr const char* kVersionText = "1.0.10";

}  // namespace

CSysPage::CSysPage(const CRect& rect, CGrendlowe_NerraPlugin& plugin, SharedBitmaps& bitmaps)
    : CViewContainer(rect, nullptr, bitmaps.get(Layout::kSysPage.name)), plugin(plugin) {
    addNew<CCreditsView>(toRect(Layout::kCreditsRect), plugin.getDeliverable().name, plugin.getHostInterfaceName());
    addNew<CContentLocationView>(toRect(Layout::kPresetFolderRect), plugin.getEffectName());
    if (plugin.hasOutputLimiterStage())
        limiterView = addNew<CLimiterView>(toRect(Layout::kLimiterViewRect),
                                           plugin.findParameterById(CGrendlowe_NerraPlugin::kLimiterRelease));
    addButton(Layout::kUpdateButtonRect, kUpdateTag, Layout::kUpdateButton, bitmaps);
    addButton(Layout::kSupportButtonRect, kSupportTag, Layout::kSupportButton, bitmaps);
}

void CSysPage::addButton(const Layout::Rect& rect, int32_t tag, const Layout::FilmStrip& strip,
                         SharedBitmaps& bitmaps) {
    // The listener base is private, so the conversion has to happen here, inside the class;
    // addNew() would have no access to it.
    CControlListener* self = this;
    addNew<Moxel_ActionButton>(toRect(rect), self, tag, bitmaps.get(strip.name), strip.frame.height, true, 1.0f)
        ->setMode(Moxel_ActionButton::Mode::Momentary);
}

void CSysPage::setGainReduction(float gain) {
    if (limiterView)
        limiterView->setGainReduction(gain);
}

CMouseEventResult CSysPage::onMouseDown(const CPoint& where, CButtonState buttons) {
    CViewContainer::onMouseDown(where, buttons);
    return kMouseHandled;
}

CMouseEventResult CSysPage::onMouseMoved(const CPoint& where, CButtonState buttons) {
    CViewContainer::onMouseMoved(where, buttons);
    return kMouseHandled;
}

void CSysPage::drawBackgroundRect(CDrawContext* context, const CRect& rect) {
    // Keeps the drawing within the page when the rectangle asked for reaches beyond it.
    CViewContainer::drawBackgroundRect(context, rect.intersection(size.localBounds()));
}

void CSysPage::valueChanged(CControl* control) {
    // The buttons are momentary: a value of 0.5 or more is the press and is ignored, so a click
    // acts when it is let go.
    const bool released = control->getValue() < 0.5f;
    if (released && control->getTag() == kUpdateTag)
        openDownloadsPage(BuildSettings::kWebServer, BuildSettings::kBundleDisplayName);
    if (released && control->getTag() == kSupportTag)
        writePluginSupportReport(plugin);
}

void writePluginSupportReport(const CGrendlowe_NerraPlugin& plugin) {
    const std::string productSpecific =
        "\n-\n- Product specific\n-\n\nCont.Locat.: " + GetContentLocation(plugin.getEffectName()) + "\n\n";
    Plinx::writeSupportReport(plugin.getDeliverable().name, plugin.getSampleRate(), plugin.getBlockSize(), kVersionText,
                              plugin.getHostInterfaceName(), productSpecific.c_str(), nullptr);
}

void openDownloadsPage(std::string_view webServer, std::string_view bundleName) {
    // Without a server the browser is not even looked up; the test below then also covers an empty
    // browser path.
    const std::string browser = webServer.empty() ? "" : Core::webBrowserPath();
    if (browser.empty())
        return;
    const std::string address =
        "http://" + std::string(webServer) + "/plugins.php?sub=" + std::string(bundleName) + "&issue=DOWNLOADS";
    // Path and address are quoted separately, so that a space in the browser's path does not split
    // it into two arguments.
    startProcess(('"' + browser + "\" \"" + address + '"').c_str());
}

}  // namespace Moxel
