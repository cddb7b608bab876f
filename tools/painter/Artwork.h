#pragma once

#include "editor/Layout.h"

#include <string>

namespace Painter {

/// The plug-in whose artwork is painted.
struct Subject {
    const char* name;
    Layout::Panel panel;
    bool hasOutputLimiter;
};

/// Paints every bitmap that an editor may ask for into an existing folder. Throws std::runtime_error on failure.
void paintArtwork(const Subject& subject, const std::string& folder);

}  // namespace Painter
