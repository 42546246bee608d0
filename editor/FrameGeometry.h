// Where the editor's frame first stands: a 920 × 750 client area grown by the window manager's
// decorations and the bars, its bottom edge held at 600 so that the frame fits small screens, then
// centred in the screen's work area. Coordinates are those of the frame's client area before the
// move, so the decorations' top lies above 0.
#pragma once

#include <QMargins>
#include <QRect>

class FrameGeometry {
public:
    static constexpr int kClientWidth = 920;
    static constexpr int kClientHeight = 750;
    static constexpr int kBottomLimit = 600;

    // The outer rectangle, decorations included, before centring. `barsHeight` is what the menu,
    // toolbar and status bars add below the client area.
    static QRect InitialRect(const QMargins& decorations, int barsHeight);

    // `outer` moved to the centre of `workArea`, but never past its left or top edge.
    static QRect CentredIn(const QRect& outer, const QRect& workArea);
};
