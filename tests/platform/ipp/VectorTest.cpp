#include "platform/ipp/Vector.h"
#include "platform/ipp/Memory.h"
#include "support/Noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(Memory, IsAlignedOrNull) {
    const IppPtr<float[]> block{ippsMalloc_32f(3)};
    ASSERT_TRUE(block);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.get()) % kIppAlignment, 0u);
    for (std::int64_t count : {std::int64_t{0}, std::int64_t{-1}, INT64_MAX / 2})
        EXPECT_EQ(ippsMalloc_32f(count), nullptr);
}

TEST(Vector, ArithmeticTouchesExactlyTheElementsAskedFor) {
    const auto a = makeNoise(16, 1), b = makeNoise(16, 2);
    for (int n = -1; n < 15; ++n) {
        auto x = a;
        ippsAdd_32f_I(b.data(), x.data() + 1, n);
        ippsMulC_32f_I(0.3f, x.data() + 1, n);
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(x[i], i >= 1 && i <= n ? (a[i] + b[i - 1]) * 0.3f : a[i]) << n << " elements, at " << i;
    }
}

TEST(Vector, RangeFindsTheExtremesAnywhereAndPassesOverNan) {
    for (const int n : {19, 37, 70}) {
        for (int i = 0; i < n; ++i) {
            auto x = makeNoise(n);
            x[i] = 2.0f;
            x[(i + 1) % n] = -3.0f;
            x[(i + 8) % n] = x[(i + 9) % n] = NAN;
            const FloatRange range = ippsMinMax_32f(x.data(), n);
            EXPECT_EQ(range.min, -3.0f) << n << " elements, at " << i;
            EXPECT_EQ(range.max, 2.0f) << n << " elements, at " << i;
        }
    }
}

TEST(Vector, MoveCopiesOverlappingRangesEitherWay) {
    const auto source = makeNoise(200, 3);
    for (const int n : {0, 3, 4, 17, 33, 64})
        for (const int shift : {-20, -5, -1, 1, 5, 20, 70}) {
            auto x = source;
            ippsMove_32f(x.data() + 40, x.data() + 40 + shift, n);
            auto expected = source;
            std::copy_n(source.begin() + 40, n, expected.begin() + 40 + shift);
            EXPECT_EQ(x, expected) << n << " elements, moved by " << shift;
        }
}

}  // namespace
