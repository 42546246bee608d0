/*
 * Computes the frame's outer rectangle around a client area whose corner is at 0, 0, then centres
 * it on the screen's work area.
 */
#include "editor/FrameGeometry.h"

#include <algorithm>

QRect FrameGeometry::InitialRect(const QMargins& decorations, int barsHeight) {
    const int left = -decorations.left();
    const int top = -decorations.top();
    const int right = kClientWidth + decorations.right();
    // The bars add height only until the bottom edge reaches kBottomLimit.
    const int bottom = std::min(kClientHeight + decorations.bottom() + barsHeight, kBottomLimit);
    return QRect(left, top, right - left, bottom - top);
}

QRect FrameGeometry::CentredIn(const QRect& outer, const QRect& workArea) {
    const int x = workArea.left() + (workArea.width() - outer.width()) / 2;
    const int y = workArea.top() + (workArea.height() - outer.height()) / 2;
    // A window wider than the work area would start left of it; the maximum keeps its top left
    // corner inside.
    return QRect(std::max(x, workArea.left()), std::max(y, workArea.top()), outer.width(),
                 outer.height());
}
