#pragma once

#include "painter/Artwork.h"
#include "painter/Picture.h"

namespace Painter {

/// Everything in the window that never moves.
void paintBackground(Picture& picture, const Subject& subject);

void paintSystemPage(Picture& picture, const Subject& subject);

}  // namespace Painter
