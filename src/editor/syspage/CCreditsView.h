#pragma once

#include "gui/CView.h"

#include <string>

namespace Moxel {

/// [gui] The version line, and the build's four credit lines below it.
class CCreditsView final : public CView {
public:
    CCreditsView(const CRect& rect, const char* pluginName, const char* hostInterfaceName);

    const std::string& getVersionText() const { return versionText; }

    void draw(CDrawContext* context) override;

private:
    std::string versionText;
};

}  // namespace Moxel
