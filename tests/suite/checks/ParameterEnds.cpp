// Each parameter, hidden ones too, at either end of its range while the others keep their defaults.

#include "suite/Row.h"

#include <gtest/gtest.h>

namespace Suite {
namespace {

using namespace Host;

TEST(ParameterEnds, EachEndOfEachParameterPlaysFiniteAudio) {
    const auto plugin = Plugin::load(kRow.name, Format::Vst3);
    kRow.equip(*plugin);
    const Bytes defaults = plugin->state();
    const Stereo input = stereoNoise(1.0f, 8192);
    const Stereo sideChain = stereoNoise(1.0f, 8192, 7);
    for (const StoredParameter& parameter : storedParameters(defaults)) {
        if (parameter.id == "kBypass")
            continue;
        for (const float end : {parameter.min, parameter.max}) {
            plugin->setState(withStoredValue(defaults, parameter.id, end));
            plugin->reset();
            ASSERT_TRUE(isFinite(plugin->render(input, sideChain))) << parameter.id << " at " << end;
        }
    }
}

}  // namespace
}  // namespace Suite
