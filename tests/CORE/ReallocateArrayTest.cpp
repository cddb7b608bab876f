#include "CORE/ReallocateArray.h"

#include <gtest/gtest.h>

// The native build's sanitizer reports a leak, a wrong delete or a short array.
TEST(ReallocateArray, IsReplacedByOneOfTheNewSize) {
    std::uint8_t* bytes = reallocateArray(reallocateArray(nullptr, 1), 100);
    bytes[99] = 7;
    EXPECT_EQ(bytes[99], 7);
    delete[] bytes;
}
