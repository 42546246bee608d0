// What the two game programs' board windows differ in: the numbers of their resource bitmaps and
// sounds, and the caption of the board's own message boxes. Each build's traits pass one of
// these to the board; Mfc() and Wtl() hold the two builds' values.
#pragma once

#include <QString>
#include <array>

struct BoardTables {
    int boardBitmap = 0;
    // By tile index: side index (0 for side 1, 1 for side 2) * 2 + square colour (0 yellow,
    // 1 white).
    std::array<int, 4> stoneTiles{};
    int markerBitmap = 0;

    int startSound = 0;          // a game is shown; asynchronous
    int cancelSound = 0;         // the board is cleared; asynchronous
    int personStoneSound = 0;    // synchronous
    int computerStoneSound = 0;  // synchronous
    int flipSound = 0;           // each turned stone; synchronous

    QString messageCaption;  // of "Out of Board Error" and the board's own result boxes

    // DravelMFC: its own numbers; captions are the program's name.
    static BoardTables Mfc();
    // DravelWTL: its own numbers; captions are empty.
    static BoardTables Wtl();
};
