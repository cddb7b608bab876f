/*
 * Feeds silent and sounding blocks to the engine base and checks when it turns inactive.
 */
#include "dsp/CFXBase.h"
#include "dsp/Silence.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineBase, IsActiveUntilItsInputHasBeenSilentForLongEnough) {
    float quiet[] = {0, 1e-10f, -1e-10f, 0, 0};
    float sound[] = {0, -2e-10f, 0, 0, 0};
    libFX::CFXBase engine;
    EXPECT_FALSE(engine.isActive());
    engine.setSilenceTimeout(10);

    engine.updateSilenceCounter({quiet, quiet, 5}, 5);
    engine.updateSilenceCounter({quiet, sound, 5}, 5);  // what follows the sound doesn't count
    engine.updateSilenceCounter({quiet, quiet, 5}, 5);
    // After the sound the count is 5 + 4 = 9, one short of the timeout; the next frame reaches 10.
    engine.updateSilenceCounter({quiet, quiet, 5}, 4);
    EXPECT_TRUE(engine.isActive());
    engine.updateSilenceCounter({quiet, quiet, 5}, 1);
    EXPECT_FALSE(engine.isActive());
    engine.resume();
    EXPECT_TRUE(engine.isActive());

    // The count stays at its maximum rather than overflowing.
    EXPECT_EQ(countSilentFrame(INT32_MAX, 0, 0), INT32_MAX);
}

}  // namespace
