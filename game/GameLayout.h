// Where the game dialog's controls go for a given client size: the board on the left, stretching
// with the window, and a column of controls 88 pixels wide on the right. Pure arithmetic, so the
// whole table can be checked without a window.
#pragma once

#include <QRect>
#include <QSize>

struct GameLayout {
    // Controls that share a place are never visible together (idle and playing states).
    QRect board;
    QRect startAndCancel;
    QRect withdrawAndComputerFirst;
    QRect timeLimitAndComputerLabel;
    QRect levelList;
    QRect personLabel;
    QRect scoreBar;
    QRect timeBar;

    // The rectangles for a client area of cx x cy; the score bar leaves room for the time bar
    // only when the time limit is on.
    static GameLayout For(int cx, int cy, bool timeLimitOn);

    // The client size that gives the board window a client of 400 x 400 inside a frame of
    // `boardBorder` pixels on each side: 535 x 432 for a one-pixel border.
    static QSize InitialClientSize(int boardBorder);

    // The smallest client size the dialog may take. Below it the board's rectangle would shrink
    // to nothing or turn inside out, and the score bar would run into the labels around it.
    static QSize MinimumClientSize();
};
