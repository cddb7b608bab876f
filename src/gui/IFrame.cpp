/*
 * Redraws the frame by default into a context it creates itself.
 */
#include "gui/IFrame.h"

#include "gui/CDrawContext.h"
#include "gui/CFrame.h"

namespace Moxel {

void IFrame::update() {
    frame.draw(frame.createDrawContext());
}

}  // namespace Moxel
