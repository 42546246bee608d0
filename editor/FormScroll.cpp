/*
 * Works on plain numbers without touching a widget: the caller gets the range from Range, passes
 * it to NewPosition and applies the result itself.
 */
#include "editor/FormScroll.h"

#include <algorithm>

int FormScroll::Range(int virtualExtent, int clientExtent) {
    return std::max(virtualExtent - clientExtent, 0);
}

int FormScroll::NewPosition(ScrollRequest request, int position, int range, int thumb) {
    if (range == 0) {
        return position;
    }
    const int page = range / 5;
    switch (request) {
        case ScrollRequest::LineBack:
            return std::max(position - 1, 0);
        case ScrollRequest::LineForward:
            return std::min(position + 1, range);
        case ScrollRequest::PageBack:
            // A range of 4 gives page 0, which would not move at all, hence the jump to the end.
            // With range 100 the page is 20, and 15 goes back to 0.
            return page == 0 ? 0 : std::max(position - page, 0);
        case ScrollRequest::PageForward:
            return page == 0 ? range : std::min(position + page, range);
        case ScrollRequest::Thumb:
            return thumb;
        case ScrollRequest::ToStart:
            return 0;
        case ScrollRequest::ToEnd:
            return range;
        case ScrollRequest::None:
            break;
    }
    return position;
}
