/*
 * Describes the look-ahead limiter's panel, in the dynamics family.
 */
#include "effects/dynamics/editor/LimiterLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Dynamics, "Look-ahead limiter", LimiterLayout::kItems};
}
