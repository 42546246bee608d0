// The take-back to the person's move: back to just before the person's latest stone, with the
// person to move, whatever passes came between. Games are scripted straight into the engine as a
// string of sides ('P' the person, 'C' the computer); a side that moves twice had its opponent
// pass.
#include <gtest/gtest.h>

#include <QWidget>
#include <array>
#include <string_view>
#include <vector>

#include "board/BoardMessages.h"
#include "board/BoardWindow.h"
#include "engine/MoveRecord.h"
#include "platform/SilentSoundPlayer.h"
#include "platform/WindowStyles.h"

namespace {

constexpr int kPerson = 2;
constexpr int kComputer = 1;
using Cells = std::array<int, 64>;

class ScriptedBoard : public BoardWindow {
public:
    ScriptedBoard() : BoardWindow(BoardTables::Mfc(), WM_BOARD_NOTIFY, 9, false) {}

    // A shown game from start layout 0 with `firstSide` to move, then the scripted stones.
    void Start(int firstSide, std::string_view sides) {
        NewGame(0, firstSide, 0);
        Redraw(true);
        busy = false;  // the computer's first stone comes from the script, not the pause
        positions = {EngineCells()};
        for (const char side : sides) {
            Place(side == 'P' ? kPerson : kComputer);
            positions.push_back(EngineCells());
        }
    }

    Cells EngineCells() const {
        Cells cells{};
        for (int i = 0; i < 64; ++i) {
            cells[i] = engine->GetCell(i / 8 + 1, i % 8 + 1);
        }
        return cells;
    }
    Cells ShownCells() const {
        Cells cells{};
        for (int i = 0; i < 64; ++i) {
            cells[i] = shownBoard[(i / 8 + 1) * 10 + i % 8 + 1];
        }
        return cells;
    }
    BoardSquare Marker() const { return lastMove; }
    BoardSquare RecordedStone(int index) const {
        BoardSquare square;
        engine->GetRecord().Get(index, &square.row, &square.col, nullptr);
        return square;
    }

    // The position after each scripted stone, from the start position on.
    std::vector<Cells> positions;

private:
    void Place(int side) {
        if (engine->GetSideToMove() != side) {
            engine->Pass();  // as the board hands the turn over
        }
        for (int square = 0; square < 64; ++square) {
            if (engine->PlaceStone(square / 8 + 1, square % 8 + 1, side, false)) {
                return;
            }
        }
        ADD_FAILURE() << "side " << side << " has no square";
    }
};

class PersonsWithdrawTest : public testing::Test {
protected:
    PersonsWithdrawTest() {
        parent.resize(400, 400);
        board.CreateEx(&parent, QRect(0, 0, 400, 400), WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 100);
    }

    SilentSoundPlayer sounds;
    QWidget parent;
    ScriptedBoard board;
};

TEST_F(PersonsWithdrawTest, WithdrawEndsBeforeThePersonsLatestStoneWithThePersonToMove) {
    struct WithdrawCase {
        const char* name;
        int firstSide;
        const char* sides;
        int moveCountAfter;
    };
    const WithdrawCase cases[] = {
        {"one exchange", kPerson, "PC", 0},
        {"two exchanges", kPerson, "PCPC", 2},
        {"the computer moved first", kComputer, "CPC", 1},
        {"the person passed: three stones", kPerson, "PCC", 0},
        {"the computer passed: one stone", kPerson, "PCPP", 3},
        {"an exchange after the person's pass", kPerson, "PCCPC", 3},
        {"an exchange after the computer's pass", kPerson, "PCPPC", 3},
    };
    for (const WithdrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        board.Start(c.firstSide, c.sides);
        ASSERT_TRUE(board.CanWithdrawToPersonsMove());
        ASSERT_TRUE(board.WithdrawToPersonsMove());
        const int count = c.moveCountAfter;
        EXPECT_EQ(board.GetMoveCount(), count);
        EXPECT_EQ(board.GetSideToMove(), kPerson);
        EXPECT_EQ(board.EngineCells(), board.positions[count]);
        EXPECT_EQ(board.ShownCells(), board.positions[count]);
        EXPECT_EQ(board.Marker(),
                  count == 0 ? BoardWindow::BoardSquare{} : board.RecordedStone(count - 1));
    }
}

TEST_F(PersonsWithdrawTest, RepeatedWithdrawsWalkBackPastAPass) {
    board.Start(kPerson, "PCPCCPC");  // the person passed after the fourth stone
    const int expected[] = {5, 2, 0};
    for (const int count : expected) {
        ASSERT_TRUE(board.WithdrawToPersonsMove());
        EXPECT_EQ(board.GetMoveCount(), count);
        EXPECT_EQ(board.GetSideToMove(), kPerson);
        EXPECT_EQ(board.EngineCells(), board.positions[count]);
    }
    EXPECT_FALSE(board.CanWithdrawToPersonsMove());
    EXPECT_FALSE(board.WithdrawToPersonsMove());
}

TEST_F(PersonsWithdrawTest, WithoutAStoneOfThePersonOrAShownGameNothingIsTakenBack) {
    board.Start(kComputer, "C");
    EXPECT_FALSE(board.CanWithdrawToPersonsMove());
    EXPECT_FALSE(board.WithdrawToPersonsMove());
    EXPECT_EQ(board.GetMoveCount(), 1);

    board.Start(kPerson, "PC");
    board.Redraw(false);  // the board cleared, as by Cancel
    EXPECT_FALSE(board.WithdrawToPersonsMove());
    EXPECT_EQ(board.GetMoveCount(), 2);
}

}  // namespace
