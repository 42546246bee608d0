// The pictures the back buffer should hold, made from the same resource bitmaps the board loads,
// so that the checks hold whatever the art looks like.
#pragma once

#include <QImage>

#include "board/BoardTables.h"
#include "engine/GameEngine.h"

class BoardPictures {
public:
    explicit BoardPictures(const BoardTables& tables);

    QImage Board() const { return board; }
    QImage Tile(int side, int row, int col) const;
    // The back buffer for `engine`'s position: board, a tile per stone, and the marker
    // AND-combined on `marked` when its row is not 0.
    QImage Expected(const GameEngine& engine, int markedRow, int markedCol) const;
    // The 50 x 50 cell of the square in a back buffer.
    static QImage Cell(const QImage& buffer, int row, int col);
    // `cell` with the marker AND-combined on it.
    QImage Marked(const QImage& cell) const;

private:
    QImage board;
    QImage tiles[4];
    QImage marker;
};
