// One game of Reversi: the position on a 10 x 10 mailbox board, the rules, the stone counts, the
// game record and take-back. The computer levels derive from this class, supply ChooseMove and may
// hook the start of a game and every placed stone. No screens, time, threads or files live here.
//
// Squares are (row, column), each 1 to 8, stored at index row * 10 + column; the border ring of
// the mailbox is never written, so a walk from any square stops on it. Sides are 1 and 2; a cell
// holds 0 (empty), 1 or 2. Not safe for simultaneous use from two threads.
#pragma once

#include <cstdint>
#include <memory>

class MoveRecord;

class GameEngine {
public:
    static constexpr int kCells = 100;
    static constexpr std::uint8_t kOffBoard = 255;

    // Sets up `variant` (taken modulo 8) with `firstSide` to move. Only the base OnNewGame runs
    // here: a level's own set-up is done by its constructor afterwards.
    GameEngine(int variant, int firstSide);
    virtual ~GameEngine();

    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

protected:
    // Called by NewGame once the start position is on the board.
    virtual void OnNewGame();
    // Called by PlaceStone after the stone is down and its runs are turned, while moveCount still
    // counts the stones before this one. The engine ignores the result.
    virtual bool OnStonePlaced(int row, int col);

public:
    // Returns to the start position of `variant` (modulo 8). The record is left as it is: the
    // next recorded stone cuts it.
    virtual void NewGame(int variant, int firstSide);

    // Writes a square legal for `side` through the non-null pointers. False when `side` has no
    // legal square; nothing is written. Never changes the engine.
    virtual bool ChooseMove(int* row, int* col, int side) const = 0;

    // 0, 1 or 2; kOffBoard when row or col is outside 1 to 8.
    std::uint8_t GetCell(int row, int col) const;

    // Stones a stone of `side` on the square would turn; 0 when the square is off the board,
    // occupied or brackets nothing, or `side` is neither 1 nor 2.
    int CountFlips(int row, int col, int side) const;

    // Places the stone and turns every bracketed run; the turn passes whichever side is given.
    // False, nothing changed, when the square is off the board, occupied or brackets nothing, or
    // `side` is neither 1 nor 2.
    bool PlaceStone(int row, int col, int side, bool replaying);

    // True after 60 stones or when either side has no stone left. It does not look for legal
    // moves: a blocked position with stones of both sides is not over here.
    bool IsGameOver() const;

    // Counts both sides through the non-null pointers; returns the leader, 0 on a tie.
    int CountStones(int* sideOneCount, int* sideTwoCount) const;

    // Restores the position before the last two placed stones by replaying the record from a new
    // game. False, nothing changed, with fewer than two stones placed. Passes are not recorded, so
    // the side to move afterwards is the first side toggled once per replayed stone.
    bool TakeBack();

    // Restores the position after the first `stones` stones of the record, replayed from a new
    // game as TakeBack does. False, nothing changed, unless 0 <= stones < GetMoveCount().
    bool TakeBackTo(int stones);

    // The square of record entry moveCount + offset - 1 (offset 0: the last stone placed).
    bool GetRecordedMove(int* row, int* col, int offset) const;

    int GetFirstSide() const { return firstSide; }
    int GetSideToMove() const { return sideOneToMove ? 1 : 2; }
    void Pass() { sideOneToMove = !sideOneToMove; }
    int GetMoveCount() const { return moveCount; }
    int GetStartVariant() const { return startVariant; }
    const MoveRecord& GetRecord() const { return *record; }

protected:
    static int Opponent(int side) { return side == 1 ? 2 : 1; }
    static bool IsOnBoard(int row, int col) { return row >= 1 && row <= 8 && col >= 1 && col <= 8; }
    static bool IsSide(int side) { return side == 1 || side == 2; }
    static int Index(int row, int col) { return row * 10 + col; }
    // Writes a chosen square through the non-null pointers; returns true for ChooseMove.
    static bool WriteSquare(int* row, int* col, int chosenRow, int chosenCol);

    // Shuffles `order` further with twelve random swaps (it is not reset first).
    void ShuffleOrder();

    std::int8_t board[kCells];
    // The scan order of the computer levels: rows are visited in this order and, within a row,
    // columns in the same order.
    std::int8_t order[8];
    std::unique_ptr<MoveRecord> record;
    std::int8_t moveCount;
    bool sideOneToMove;
    std::int8_t firstSide;
    std::int8_t startVariant;

private:
    // Length of the run of `opponent` stones from the square in direction (dr, dc) when it ends
    // on a stone of `side`; 0 when the run is empty or not bracketed.
    int BracketedRun(int row, int col, int dr, int dc, int side) const;
    void PutStartStones();
};
