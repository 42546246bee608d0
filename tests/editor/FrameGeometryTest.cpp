// The frame's first rectangle: grown around its client area, bottom held at 600, centred.
#include <gtest/gtest.h>

#include "editor/FrameGeometry.h"

namespace {

struct ClampCase {
    const char* name;
    QMargins decorations;
    int barsHeight;
};

TEST(FrameGeometryTest, BottomEdgeIsHeldAt600WhateverTheBars) {
    const ClampCase cases[] = {
        {"no decorations, no bars", QMargins(0, 0, 0, 0), 0},
        {"title bar and borders", QMargins(4, 30, 4, 4), 80},
        {"very tall bars", QMargins(4, 30, 4, 4), 900},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect outer = FrameGeometry::InitialRect(c.decorations, c.barsHeight);
        // Adds top and height because QRect::bottom() is one less than their sum.
        EXPECT_EQ(outer.top() + outer.height(), 600);
        // The outer top is negative so that the client area starts at y = 0. A title bar of 30
        // gives a top of -30 and a height of 630, even with bars 900 high.
        EXPECT_EQ(outer.top(), -c.decorations.top());
        EXPECT_EQ(outer.width(), 920 + c.decorations.left() + c.decorations.right());
    }
}

TEST(FrameGeometryTest, CentresInTheWorkAreaButStaysInsideItsTopLeft) {
    const QRect outer(0, 0, 928, 634);
    // Half the spare room on each axis: (1280 - 928) / 2 = 176 and (1024 - 634) / 2 = 195. The
    // next case adds the area's own origin: 100 + 176 and 40 + 180.
    EXPECT_EQ(FrameGeometry::CentredIn(outer, QRect(0, 0, 1280, 1024)), QRect(176, 195, 928, 634));
    EXPECT_EQ(FrameGeometry::CentredIn(outer, QRect(100, 40, 1280, 994)),
              QRect(276, 220, 928, 634));
    // The frame is larger than this area. Centring would give -64 and 13, so both are held at the
    // area's top left corner.
    EXPECT_EQ(FrameGeometry::CentredIn(outer, QRect(0, 30, 800, 600)), QRect(0, 30, 928, 634));
}

}  // namespace
