/*
 * Builds the reference images that board tests compare with the back buffer. The constructor loads
 * the bitmaps once and turns them into one pixel format. Expected then composes a whole position
 * from them, choosing art through Tile and darkening the marked stone through Marked. Cell cuts
 * one square out of a finished buffer in that same format, so the images can be compared pixel for
 * pixel.
 */
#include "tests/board/BoardPictures.h"

#include <QPainter>

#include "platform/Resources.h"

namespace {

QImage Load(int number) {
    return Resources::Bitmap(number).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

BoardPictures::BoardPictures(const BoardTables& tables)
    : board(Load(tables.boardBitmap)), marker(Load(tables.markerBitmap)) {
    for (int i = 0; i < 4; ++i) {
        tiles[i] = Load(tables.stoneTiles[i]);
    }
}

QImage BoardPictures::Tile(int side, int row, int col) const {
    // Side must be 1 or 2, since 0 gives a negative index. Each side has two tiles that alternate
    // like a chessboard: side 2 at row 3, column 4 gives 2 + 1 = 3.
    return tiles[(side - 1) * 2 + (row + col) % 2];
}

QImage BoardPictures::Expected(const GameEngine& engine, int markedRow, int markedCol) const {
    QImage picture = board.copy();
    QPainter painter(&picture);
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            const int side = engine.GetCell(row, col);
            const bool markedHere = row == markedRow && col == markedCol;
            if (side != 0) {
                const QImage tile = Tile(side, row, col);
                // Rows run along x and columns along y: row 3, column 5 is drawn at (100, 200).
                painter.drawImage((row - 1) * 50, (col - 1) * 50, markedHere ? Marked(tile) : tile);
            }
        }
    }
    return picture;
}

QImage BoardPictures::Cell(const QImage& buffer, int row, int col) {
    return buffer.copy((row - 1) * 50, (col - 1) * 50, 50, 50)
        .convertToFormat(QImage::Format_RGB32);
}

QImage BoardPictures::Marked(const QImage& cell) const {
    QImage result = cell.copy();
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            // White marker pixels keep the stone and black ones turn it black. Both images are
            // read at the same coordinates, so the marker must be at least as large as the cell.
            result.setPixel(x, y, result.pixel(x, y) & marker.pixel(x, y));
        }
    }
    return result;
}
