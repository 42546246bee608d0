// The form's scroll arithmetic on one axis: ranges, lines, pages, the thumb and the ends.
#include <gtest/gtest.h>

#include "editor/FormScroll.h"

namespace {

// The range is the virtual extent less the client's, 905 - 600 = 305, and never negative: a client
// of 2000 around 735 gives 0.
TEST(FormScrollTest, RangeIsWhatTheVirtualExtentExceedsTheClientBy) {
    EXPECT_EQ(FormScroll::Range(905, 600), 305);
    EXPECT_EQ(FormScroll::Range(905, 904), 1);
    EXPECT_EQ(FormScroll::Range(905, 905), 0);
    EXPECT_EQ(FormScroll::Range(735, 2000), 0);
}

// `thumb` counts only for the Thumb request; the None case passes 90 and still expects the
// position to stay at 40.
struct StepCase {
    const char* name;
    ScrollRequest request;
    int position;
    int range;
    int thumb;
    int expected;
};

// Pages move by range / 5 in whole numbers: 14 gives 2 and 5 gives 1. A range of 4 gives 0, which
// would leave the position stuck, so paging jumps to the end or the start instead. Results stay
// between 0 and the range, as with 90 + 20, which stops at 100. With a range of 0 the answer is 0,
// whatever the request or the thumb says.
TEST(FormScrollTest, NewPositionFollowsEachRequest) {
    const StepCase cases[] = {
        {"line forward", ScrollRequest::LineForward, 10, 100, 0, 11},
        {"line forward stops at the end", ScrollRequest::LineForward, 100, 100, 0, 100},
        {"line back", ScrollRequest::LineBack, 10, 100, 0, 9},
        {"line back stops at the start", ScrollRequest::LineBack, 0, 100, 0, 0},
        {"page forward is a fifth of the range", ScrollRequest::PageForward, 10, 100, 0, 30},
        {"page forward stops at the end", ScrollRequest::PageForward, 90, 100, 0, 100},
        {"page back", ScrollRequest::PageBack, 50, 100, 0, 30},
        {"page back stops at the start", ScrollRequest::PageBack, 10, 100, 0, 0},
        {"page step rounds down", ScrollRequest::PageForward, 0, 14, 0, 2},
        {"a range of 5 still pages by one", ScrollRequest::PageForward, 1, 5, 0, 2},
        {"under 5, page forward goes to the end", ScrollRequest::PageForward, 1, 4, 0, 4},
        {"under 5, page back goes to the start", ScrollRequest::PageBack, 3, 4, 0, 0},
        {"thumb takes the thumb's position", ScrollRequest::Thumb, 10, 100, 73, 73},
        {"to start", ScrollRequest::ToStart, 40, 100, 0, 0},
        {"to end", ScrollRequest::ToEnd, 40, 100, 0, 100},
        {"nothing else moves", ScrollRequest::None, 40, 100, 90, 40},
        {"no range ignores even the end", ScrollRequest::ToEnd, 0, 0, 0, 0},
        {"no range ignores the thumb", ScrollRequest::Thumb, 0, 0, 7, 0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormScroll::NewPosition(c.request, c.position, c.range, c.thumb), c.expected);
    }
}

}  // namespace
