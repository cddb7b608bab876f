/*
 * Compares two implementations of the same AGG members, own_agg and agg, by the results that each
 * one's runProbes() gives for the same inputs. The tests walk the packaged results and look up the
 * own ones by name, where a missing case throws. Paths must agree vertex by vertex, flattened
 * curves only in shape, and filter tables within a small rounding difference.
 */
#include "Probes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Projects the point onto each segment and clamps to its ends. For the segment from (0, 0) to (10,
// 0), the point (3, 4) gives t = 0.3 and distance 4, while (13, 4) is clamped to t = 1 and gives
// 5. A line of fewer than two vertices yields infinity, which fails any limit.
double distanceToPolyline(const ProbeVertex& p, const std::vector<ProbeVertex>& line) {
    double nearest = INFINITY;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double px = p.x - line[i - 1].x, py = p.y - line[i - 1].y;
        const double dx = line[i].x - line[i - 1].x, dy = line[i].y - line[i - 1].y;
        const double t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(px - t * dx, py - t * dy));
    }
    return nearest;
}

struct AggMembers : testing::Test {
    const Probes own = own_agg::runProbes();
    const Probes packaged = agg::runProbes();
};

TEST_F(AggMembers, ArcsStrokesContoursAndMatricesAgreeVertexForVertex) {
    for (const auto& [name, expected] : packaged.paths) {
        SCOPED_TRACE(name);
        const auto& actual = own.paths.at(name);
        // Has to stop the test, as the loop below indexes both lists by the size of one.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].command, expected[i].command) << i;
            EXPECT_LT(std::hypot(actual[i].x - expected[i].x, actual[i].y - expected[i].y), 1e-9) << i;
        }
    }
}

// The two choose different points, and the packaged library's lie beside the curve.
TEST_F(AggMembers, FlattenedCurvesAgreeWithinAQuarterPixel) {
    for (const auto& [name, expected] : packaged.flattenedCurves) {
        const auto& actual = own.flattenedCurves.at(name);
        // Checked in both directions, since a curve that leaves out a bend could still have all
        // its own points near the other.
        for (const ProbeVertex& vertex : actual)
            EXPECT_LT(distanceToPolyline(vertex, expected), 0.25) << name;
        for (const ProbeVertex& vertex : expected)
            EXPECT_LT(distanceToPolyline(vertex, actual), 0.25) << name;
    }
}

TEST_F(AggMembers, FilterTablesAgreeAndEveryPhaseAddsUpToOne) {
    for (const auto& [name, expected] : packaged.filterWeights) {
        const auto& actual = own.filterWeights.at(name);
        ASSERT_EQ(actual.size(), expected.size()) << name;
        std::vector<int> sums(256);
        int largestDifference = 0;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            // Covers the last entry as well, which is the table's start times 1000, so a start
            // that is off by one exceeds the limit of 4.
            largestDifference = std::max(largestDifference, std::abs(actual[i] - expected[i]));
            // Leaves out that last entry, which is no weight. Weights 256 entries apart belong to
            // the same phase, and each phase must add up to exactly 16384, or a flat image would
            // change in brightness.
            if (i + 1 < actual.size())
                sums[i % 256] += actual[i];
        }
        EXPECT_LE(largestDifference, 4) << name;
        EXPECT_EQ(sums, std::vector<int>(256, 16384)) << name;
    }
}

}  // namespace
