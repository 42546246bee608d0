/*
 * Keeps the board, the side to move and the number of stones placed, and lets a stone down only
 * where it turns at least one opposing stone. Derived levels join in through OnNewGame, called
 * once the start stones are set, and OnStonePlaced, called once a move has changed the board.
 * Taking back starts the game again and replays the record through PlaceStone, so the hooks run
 * again too. Counting and playing both rest on BracketedRun and therefore agree.
 */
#include "engine/GameEngine.h"

#include <utility>

#include "engine/MoveRecord.h"
#include "engine/RandomSource.h"

namespace {

// Centre stones of each start variant: (4,4), (4,5), (5,4), (5,5). Variants 6 and 7 repeat 0
// and 1, so the diagonal layouts come up twice as often as each side-by-side one.
constexpr std::int8_t kStartStones[8][4] = {
    {2, 1, 1, 2}, {1, 2, 2, 1}, {1, 1, 2, 2}, {2, 2, 1, 1},
    {1, 2, 1, 2}, {2, 1, 2, 1}, {2, 1, 1, 2}, {1, 2, 2, 1},
};

}  // namespace

GameEngine::GameEngine(int variant, int firstSide)
    : board{},
      order{1, 2, 3, 4, 5, 6, 7, 8},
      record(std::make_unique<MoveRecord>(this)),
      moveCount(0),
      sideOneToMove(false),
      firstSide(0),
      startVariant(0) {
    // Virtual dispatch during construction reaches only this class: the base hooks run, and each
    // level completes its own set-up in its constructor.
    GameEngine::NewGame(variant, firstSide);
}

GameEngine::~GameEngine() = default;

void GameEngine::OnNewGame() {}

bool GameEngine::OnStonePlaced(int, int) {
    return false;
}

// The record is not cleared here; TakeBackTo relies on that to replay from it.
void GameEngine::NewGame(int variant, int firstSide) {
    this->firstSide = static_cast<std::int8_t>(firstSide);
    moveCount = 0;
    for (std::int8_t& cell : board) {
        cell = 0;
    }
    sideOneToMove = firstSide == 1;
    // Variant 9 becomes 1. A variant of -1 stays -1, and PutStartStones reads it as (-1 + 8) % 8 =
    // 7.
    startVariant = static_cast<std::int8_t>(variant % 8);
    PutStartStones();
    OnNewGame();
    ShuffleOrder();
}

void GameEngine::PutStartStones() {
    // Negative variants never come from the game; fold them into 0 to 7 all the same.
    const std::int8_t* stones = kStartStones[(startVariant + 8) % 8];
    board[Index(4, 4)] = stones[0];
    board[Index(4, 5)] = stones[1];
    board[Index(5, 4)] = stones[2];
    board[Index(5, 5)] = stones[3];
}

void GameEngine::ShuffleOrder() {
    // Swaps keep each of 1 to 8 in `order` exactly once. The shuffle starts from the order the
    // last game left.
    for (int i = 0; i < 12; ++i) {
        const int a = RandomSource::Next() % 8;
        const int b = RandomSource::Next() % 8;
        std::swap(order[a], order[b]);
    }
}

std::uint8_t GameEngine::GetCell(int row, int col) const {
    if (!IsOnBoard(row, col)) {
        return kOffBoard;
    }
    return static_cast<std::uint8_t>(board[Index(row, col)]);
}

int GameEngine::BracketedRun(int row, int col, int dr, int dc, int side) const {
    const int opponent = Opponent(side);
    int length = 0;
    int index = Index(row + dr, col + dc);
    const int step = dr * 10 + dc;
    // The cells around the 8 by 8 squares stay 0, which equals neither side, so a run that reaches
    // the border stops there and does not count.
    while (board[index] == opponent) {
        ++length;
        index += step;
    }
    // In variant 0, side 1 at (4, 3) looking right meets a 2 at (4, 4) and a 1 at (4, 5), so the
    // length is 1.
    return length > 0 && board[index] == side ? length : 0;
}

int GameEngine::CountFlips(int row, int col, int side) const {
    // Any other side value would let a run "end on" an empty cell (side 0) and turn stones into
    // holes, so it counts as no side at all.
    if (!IsSide(side) || !IsOnBoard(row, col) || board[Index(row, col)] != 0) {
        return 0;
    }
    int total = 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr != 0 || dc != 0) {
                total += BracketedRun(row, col, dr, dc, side);
            }
        }
    }
    return total;
}

bool GameEngine::PlaceStone(int row, int col, int side, bool replaying) {
    if (!IsSide(side) || !IsOnBoard(row, col) || board[Index(row, col)] != 0) {
        return false;
    }
    // Stones are turned while the directions are scanned, but when no direction has a run nothing
    // has been written, so a refused move leaves the board unchanged.
    bool turnedAny = false;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr == 0 && dc == 0) {
                continue;
            }
            const int length = BracketedRun(row, col, dr, dc, side);
            for (int k = 1; k <= length; ++k) {
                board[Index(row + k * dr, col + k * dc)] = static_cast<std::int8_t>(side);
            }
            turnedAny = turnedAny || length > 0;
        }
    }
    if (!turnedAny) {
        return false;
    }
    board[Index(row, col)] = static_cast<std::int8_t>(side);
    sideOneToMove = !sideOneToMove;
    // The hook sees the finished board but the old moveCount, still 0 for the first stone. A
    // replayed stone is in the record already and is not added again.
    OnStonePlaced(row, col);
    if (!replaying) {
        record->Add(row, col, side);
    }
    ++moveCount;
    return true;
}

int GameEngine::CountStones(int* sideOneCount, int* sideTwoCount) const {
    int ones = 0;
    int twos = 0;
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            const int cell = board[Index(row, col)];
            ones += cell == 1;
            twos += cell == 2;
        }
    }
    if (sideOneCount != nullptr) {
        *sideOneCount = ones;
    }
    if (sideTwoCount != nullptr) {
        *sideTwoCount = twos;
    }
    return ones > twos ? 1 : (twos > ones ? 2 : 0);
}

bool GameEngine::IsGameOver() const {
    // Four of the 64 squares hold start stones, so 60 placed stones fill the board.
    if (moveCount >= 60) {
        return true;
    }
    int ones = 0;
    int twos = 0;
    CountStones(&ones, &twos);
    return ones == 0 || twos == 0;
}

bool GameEngine::TakeBack() {
    // Each stone changes the turn, so going back two returns it to the same side. With 2 stones
    // placed this leads to the start position.
    return moveCount > 1 && TakeBackTo(moveCount - 2);
}

bool GameEngine::TakeBackTo(int stones) {
    // Checked before NewGame sets moveCount to 0.
    if (stones < 0 || stones >= moveCount) {
        return false;
    }
    // A virtual call, so a derived level resets its own state as well.
    NewGame(startVariant, firstSide);
    for (int i = 0; i < stones; ++i) {
        int row = 0;
        int col = 0;
        int side = 0;
        record->Get(i, &row, &col, &side);
        PlaceStone(row, col, side, true);
    }
    return true;
}

bool GameEngine::WriteSquare(int* row, int* col, int chosenRow, int chosenCol) {
    if (row != nullptr) {
        *row = chosenRow;
    }
    if (col != nullptr) {
        *col = chosenCol;
    }
    return true;
}

bool GameEngine::GetRecordedMove(int* row, int* col, int offset) const {
    // The record counts from 0, so after 5 stones offset 0 asks for entry 4, the latest, and
    // offset -1 for entry 3.
    return record->Get(moveCount + offset - 1, row, col, nullptr);
}
