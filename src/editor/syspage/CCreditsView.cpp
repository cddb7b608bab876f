/*
 * Composes the version line once, at construction, and draws it above the build's credit lines,
 * all in one font and centred in rows of equal height.
 */
#include "editor/syspage/CCreditsView.h"

#include "CORE/BuildSettings.h"
#include "CORE/Format.h"
#include "editor/syspage/Drawing.h"
#include "framework/PluginDescriptor.h"

#include <cmath>

namespace Moxel {

CCreditsView::CCreditsView(const CRect& rect, const char* pluginName, const char* hostInterfaceName)
    : CView(rect),
      versionText(Core::format("Version: %s - %s 64bit %s", pluginName, PluginDescriptor{}.version, hostInterfaceName)) {
}

void CCreditsView::draw(CDrawContext* context) {
    // One row more than there are credits, for the version: with four credits, a height of 64
    // gives floor(64 / 5) = 12.
    const double pitch = std::floor(size.getHeight() / (1 + std::size(BuildSettings::kCreditLines)));
    CRect line{size.left, size.top, size.right, size.top + pitch - 1.0};

    selectSysPageFont(*context, 11.0, kBoldFace, kSlate130Color);
    context->drawString(versionText, line, true, TextAlign::Center);
    for (const char* credit : BuildSettings::kCreditLines)
        context->drawString(credit, line.offset({0.0, pitch}), true, TextAlign::Center);
    setDirty(false);
}

}  // namespace Moxel
