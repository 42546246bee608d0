// The scroll arithmetic of the language-pack form, one axis at a time: how far the form can scroll
// for a given client size, and where a scroll request takes it. A line is one pixel and a page a
// fifth of the range, so a range under five pixels pages straight to either end.
#pragma once

enum class ScrollRequest {
    LineBack,     // left or up arrow
    LineForward,  // right or down arrow
    PageBack,     // trough before the thumb
    PageForward,  // trough after the thumb
    Thumb,        // the thumb is being dragged
    ToStart,
    ToEnd,
    None,  // thumb released, end of scrolling and anything else: nothing moves
};

class FormScroll {
public:
    // The largest position an axis may take: what the virtual extent exceeds the client by.
    static int Range(int virtualExtent, int clientExtent);

    // The position after `request` from `position` within 0..range; `thumb` is the dragged
    // thumb's position and counts only for Thumb. An axis without range never moves.
    static int NewPosition(ScrollRequest request, int position, int range, int thumb);
};
