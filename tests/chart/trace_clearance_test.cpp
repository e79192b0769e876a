// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Labels kept off the traces: where a segment meets a box, and which candidate a label takes.
#include "chart/trace_clearance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "case_name.h"

namespace morvane {
namespace {

using testing_support::CaseName;

// The box from (0, 0) to (2, 1).
constexpr Box kBox{0, 0, 2, 1};

struct SegmentCase {
    const char* name;
    Place from;
    Place to;
    bool meets;
};

// Touching counts as meeting: the segment along y = 1 meets the box. The two corner rows are told
// apart by x + y, which is 3 at the corner (2, 1): 3.5 all along the first segment passes outside,
// 2.7 along the second cuts through. A point has equal ends, so its direction is zero in both
// coordinates.
const SegmentCase kSegmentCases[] = {
    {"AcrossTheMiddle", {-1, 0.5}, {3, 0.5}, true},
    {"WhollyInside", {0.5, 0.5}, {1, 0.6}, true},
    {"PassesAbove", {-1, 2}, {3, 2}, false},
    {"PassesBelow", {-1, -0.001}, {3, -0.001}, false},
    {"AlongTheTopEdge", {-1, 1}, {3, 1}, true},
    {"PassesOutsideTheCorner", {1.5, 2}, {3, 0.5}, false},
    {"CutsTheCorner", {1.5, 1.2}, {2.2, 0.5}, true},
    {"StartsOnTheRightEdge", {2, 0.5}, {3, 0.5}, true},
    {"StopsShortOfTheLeftEdge", {-2, 0.5}, {-0.01, 0.5}, false},
    {"StopsShortOfTheBottomEdge", {1, -2}, {1, -0.01}, false},
    {"EndsJustInsideTheTop", {1, 3}, {1, 0.99}, true},
    {"VerticalJustLeft", {-0.1, -1}, {-0.1, 2}, false},
    {"VerticalThrough", {1, -1}, {1, 2}, true},
    {"DownwardsThrough", {1, 2}, {1, -1}, true},
    {"RightToLeftThrough", {3, 0.5}, {-1, 0.5}, true},
    {"APointInside", {1, 0.5}, {1, 0.5}, true},
    {"APointOutside", {3, 0.5}, {3, 0.5}, false},
    {"DiagonalAcrossBothEdges", {-1, -1}, {3, 3}, true},
    {"DiagonalPastTheTopLeft", {-1, 0.5}, {0.4, 3}, false},
};

class SegmentMeetsBoxTest : public testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentMeetsBoxTest, AsDrawn) {
    const SegmentCase& row = GetParam();
    EXPECT_EQ(SegmentMeetsBox(row.from, row.to, kBox), row.meets);
}

INSTANTIATE_TEST_SUITE_P(Segments, SegmentMeetsBoxTest, testing::ValuesIn(kSegmentCases),
                         CaseName<SegmentCase>);

TEST(SegmentsMeetingTest, CountsEachSegmentOfEachLine) {
    const std::vector<Polyline> lines = {
        {{-1, 0.5}, {1, 0.5}, {1, 3}, {5, 3}},  // two segments through the box, one above
        {{5, 5}},                               // a single point: no segment
        {},                                     // no point at all
        {{3, -1}, {3, 2}, {1, 0.2}},            // one beside, one that ends inside
    };
    // The first line gives two, though both its segments share the point (1, 0.5), and the last
    // line gives one. The lines of one point and of none add nothing.
    EXPECT_EQ(SegmentsMeeting(kBox, lines), 3u);
    EXPECT_EQ(SegmentsMeeting(kBox, {}), 0u);
}

TEST(ArcPolylineTest, FromItsStartAlongItsSpan) {
    // Centre (1, 2), radius 3, from 90 degrees through a span of -90, in two segments. The
    // negative span runs clockwise, through 45 degrees to 0, so the points go from (1, 5) to (4,
    // 2).
    const Polyline quarter = ArcPolyline({{1, 2}, 3, 90, -90}, 2);
    // Fatal on failure, because the lines below index three points.
    ASSERT_EQ(quarter.size(), 3u);
    EXPECT_NEAR(quarter[0].x, 1, 1E-12);
    EXPECT_NEAR(quarter[0].y, 5, 1E-12);
    EXPECT_NEAR(quarter[1].x, 1 + 3 / std::sqrt(2.0), 1E-12);
    EXPECT_NEAR(quarter[1].y, 2 + 3 / std::sqrt(2.0), 1E-12);
    EXPECT_NEAR(quarter[2].x, 4, 1E-12);
    EXPECT_NEAR(quarter[2].y, 2, 1E-12);
}

// A label 1 wide and 0.5 high, offered at (0, 0), (2, 0) and (4, 0), in that order.
struct PlacementCase {
    const char* name;
    std::vector<Box> taken;
    std::vector<Polyline> lines;
    Box inside;
    // The centre of the label: at (0, 0) it covers -0.5 to 0.5 across and -0.25 to 0.25 up.
    Place chosen;
};

// Wide enough for all three candidates, the last of which ends at x = 4.5, so the bounds decide
// nothing in the rows that use it.
const Box kRoom{-10, -10, 10, 10};
const Polyline kThroughFirst = {{0, -1}, {0, 1}};
const Polyline kThroughSecond = {{2, -1}, {2, 1}};
const Polyline kThroughThird = {{4, -1}, {4, 1}};
// Up at x = -0.4, then diagonally back through (0, 0): two segments of one line meet the first
// candidate's box.
const Polyline kTwiceThroughFirst = {{-0.4, -1}, {-0.4, 1}, {0.4, -1}};
const Polyline kTwiceThroughSecond = {{1.6, -1}, {1.6, 1}, {2.4, -1}};
const Polyline kTwiceThroughThird = {{3.6, -1}, {3.6, 1}, {4.4, -1}};

// A clear candidate wins, the earliest first. Failing that, crossing a trace is preferred to
// covering a label or leaving the bounds. In the last row the overlaps are 0.5, 0.25 and 0.05 in
// area, so the third wins although it alone lies on a trace. With equal overlaps the segment count
// decides, then the order: counts of 2, 1 and 1 give the second.
const PlacementCase kPlacementCases[] = {
    {"TheFirstWhereAllIsClear", {}, {}, kRoom, {0, 0}},
    {"PastACandidateOnATrace", {}, {kThroughFirst}, kRoom, {2, 0}},
    {"PastTwoOnTraces", {}, {kThroughFirst, kThroughSecond}, kRoom, {4, 0}},
    {"NeitherATraceNorALabel", {{1.6, -0.1, 2.6, 0.1}}, {kThroughFirst}, kRoom, {4, 0}},
    {"AnEdgeSharedIsNoOverlap", {{-1, 0.25, 1, 1}}, {}, kRoom, {0, 0}},
    {"ATraceRatherThanALabel", {{1, -1, 5, 1}}, {kThroughFirst}, kRoom, {0, 0}},
    {"ATraceRatherThanOutside", {}, {kThroughFirst}, {-1, -1, 1, 1}, {0, 0}},
    {"TheFewestSegmentsWhereNoneIsClear",
     {},
     {kTwiceThroughFirst, kThroughSecond, kThroughThird},
     kRoom,
     {2, 0}},
    {"TheFirstOfTheFewestSegments",
     {},
     {kThroughFirst, kTwiceThroughSecond, kTwiceThroughThird},
     kRoom,
     {0, 0}},
    {"TheLeastOverlapBeforeTheFewestSegments",
     {{-1, -1, 1, 1}, {1.5, 0, 2.5, 1}, {3.5, 0.2, 4.5, 1}},
     {kThroughThird},
     kRoom,
     {4, 0}},
};

class PlaceOffTracesTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceOffTracesTest, TakesTheCandidateTheRuleGives) {
    const PlacementCase& row = GetParam();
    const TextLabel label{"x", {}, 1.0, 0.5};
    EXPECT_EQ(PlaceOffTraces(label, {{0, 0}, {2, 0}, {4, 0}}, row.taken, row.lines, row.inside),
              row.chosen);
}

INSTANTIATE_TEST_SUITE_P(Placements, PlaceOffTracesTest, testing::ValuesIn(kPlacementCases),
                         CaseName<PlacementCase>);

// A plain TEST can share this name because the parameterised suite is registered with the prefix
// Placements/. GoogleTest does not allow two fixture classes in one suite.
TEST(PlaceOffTracesTest, WithoutCandidatesTheLabelStays) {
    const TextLabel label{"x", {7, 8}, 1.0, 0.5};
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(PlaceOffTraces(label, {}, {}, {}, kRoom), (Place{7, 8}));
}

}  // namespace
}  // namespace morvane
