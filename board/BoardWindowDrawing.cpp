// The board's pictures: the 400 x 400 back buffer composed from the board bitmap and 50 x 50
// tiles, brought up to date cell by cell, marked on the latest stone, and stretched onto the
// client area. Every operation holds drawLock for its own length only and never while it calls
// out (a repaint, a message box).

#include "board/BoardWindow.h"
#include "platform/MessageBox.h"
#include "platform/WindowMessages.h"

namespace {

constexpr int kCell = 50;
constexpr int kSide = 8 * kCell;

bool IsStone(int value) {
    return value == 1 || value == 2;
}

}  // namespace

bool BoardWindow::CreateSurfaces() {
    if (!created) {
        return false;
    }
    std::lock_guard lock(drawLock);
    backBuffer = Surface(kSide, kSide);
    boardPicture = Surface::FromResource(tables.boardBitmap);
    markerPicture = Surface::FromResource(tables.markerBitmap);
    for (int tile = 0; tile < 4; ++tile) {
        stoneTiles[tile] = Surface::FromResource(tables.stoneTiles[tile]);
    }
    surfacesReady = true;
    return true;
}

void BoardWindow::DestroySurfaces() {
    std::lock_guard lock(drawLock);
    // The pictures stay with the object; from now on nothing is drawn into them.
    surfacesReady = false;
}

bool BoardWindow::DrawChangedCells() {
    bool drawn = false;
    {
        std::lock_guard lock(drawLock);
        drawn = DrawChangedCellsLocked();
    }
    if (!drawn) {
        ShowOutOfBoardError();
    }
    return drawn;
}

bool BoardWindow::DrawChangedCellsLocked() {
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            const int i = Index({row, col});
            const int value = shownBoard[i];
            if (value == drawnBoard[i] || value == 0) {
                continue;
            }
            if (!IsStone(value)) {
                return false;
            }
            drawnBoard[i] = static_cast<std::int8_t>(value);
            CopyTile(value, row, col);
        }
    }
    if (previousMove.row != 0 && previousMove.col != 0) {
        const int value = shownBoard[Index(previousMove)];
        if (!IsStone(value)) {
            return false;
        }
        CopyTile(value, previousMove.row, previousMove.col);  // the stone without its marker
        previousMove = {0, 0};
    }
    if (stonesShown && surfacesReady) {
        // The marker's white inside keeps the cell; its green frame replaces the square's colour.
        backBuffer.AndCombine(markerPicture, (lastMove.row - 1) * kCell,
                              (lastMove.col - 1) * kCell);
    }
    return true;
}

void BoardWindow::CopyTile(int value, int row, int col) {
    if (!surfacesReady) {
        return;
    }
    const int tile = (value - 1) * 2 + (row + col) % 2;
    backBuffer.Copy(stoneTiles[tile], (row - 1) * kCell, (col - 1) * kCell);
}

void BoardWindow::PresentBackBuffer() {
    WindowMessages::Call(
        this, [this] { repaint(); }, stopSource.get_token());
}

void BoardWindow::DrawStartBoard(bool withStones) {
    std::lock_guard lock(drawLock);
    if (!surfacesReady) {
        return;
    }
    backBuffer.FillWhite();
    backBuffer.Copy(boardPicture, 0, 0);
    if (!withStones) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const int sideIndex = engine->GetCell(4 + i, 4 + j) == 2 ? 1 : 0;
            const int tile = sideIndex * 2 + (i + j) % 2;
            backBuffer.Copy(stoneTiles[tile], 150 + kCell * i, 150 + kCell * j);
        }
    }
}

bool BoardWindow::DrawWholeBoard() {
    bool drawn = true;
    {
        std::lock_guard lock(drawLock);
        if (surfacesReady) {
            backBuffer.FillWhite();
            backBuffer.Copy(boardPicture, 0, 0);
        }
        for (int row = 1; row <= 8 && drawn; ++row) {
            for (int col = 1; col <= 8 && drawn; ++col) {
                const int value = shownBoard[Index({row, col})];
                drawn = value == 0 || IsStone(value);
                if (drawn && value != 0) {
                    CopyTile(value, row, col);
                }
            }
        }
        if (drawn && surfacesReady) {
            backBuffer.AndCombine(markerPicture, (lastMove.row - 1) * kCell,
                                  (lastMove.col - 1) * kCell);
        }
    }
    if (!drawn) {
        ShowOutOfBoardError();
    }
    return drawn;
}

void BoardWindow::ShowOutOfBoardError() {
    // From the worker the box is shown on the interface thread, and the worker waits for it.
    WindowMessages::Call(
        this,
        [this] {
            MessageBox::Show(this, QStringLiteral("Out of Board Error"), tables.messageCaption,
                             MessageIcon::None);
        },
        stopSource.get_token());
}
