#include "effects/impulse/ImpulseLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Reverb, "Convolution reverb", ImpulseLayout::kItems};
}
