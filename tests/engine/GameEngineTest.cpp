// Board and rules: start variants, legality, placing and turning, counting, game over, take-back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/MoveRecord.h"
#include "engine/RandomOrderEngine.h"
#include "engine/RandomSource.h"
#include "tests/engine/EngineFixture.h"
#include "tools/Match.h"

namespace {

using Engine = Fixture<RandomOrderEngine>;

// Checks the board rules through a RandomOrderEngine wrapped in Fixture, which opens up its cells,
// move count and order. Positions come either from a start variant given to the constructor or
// from Load, which sets cells without recording a move. Dump turns the board into text, so a test
// can show that a refused call left it alone. The take-back tests keep one dump per stone count
// while a seeded game is played, then compare the board with the dump for the count they return
// to.
struct VariantCase {
    int variant;
    int storedVariant;
    std::array<int, 4> centre;  // (4,4), (4,5), (5,4), (5,5)
};

// The variant is stored modulo 8, so 13 becomes 5. Variants 6 and 7 are stored as themselves
// although they set the same centres as 0 and 1.
TEST(GameEngineTest, StartVariantsSetTheCentreModuloEight) {
    const VariantCase cases[] = {
        {0, 0, {2, 1, 1, 2}}, {1, 1, {1, 2, 2, 1}},  {2, 2, {1, 1, 2, 2}}, {3, 3, {2, 2, 1, 1}},
        {4, 4, {1, 2, 1, 2}}, {5, 5, {2, 1, 2, 1}},  {6, 6, {2, 1, 1, 2}}, {7, 7, {1, 2, 2, 1}},
        {8, 0, {2, 1, 1, 2}}, {13, 5, {2, 1, 2, 1}},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.variant);
        Engine engine(c.variant, 1);
        EXPECT_EQ(engine.GetStartVariant(), c.storedVariant);
        EXPECT_EQ((std::array<int, 4>{engine.GetCell(4, 4), engine.GetCell(4, 5),
                                      engine.GetCell(5, 4), engine.GetCell(5, 5)}),
                  c.centre);
        int ones = 0;
        int twos = 0;
        engine.CountStones(&ones, &twos);
        EXPECT_EQ(ones + twos, 4);
        EXPECT_EQ(engine.GetMoveCount(), 0);
    }
}

// The row and column must be checked before the lookup: cells sit at row * 10 + column, so (4,0)
// would read index 40 and (-3,4) index -26.
TEST(GameEngineTest, GetCellGives255OffTheBoard) {
    Engine engine(2, 1);
    EXPECT_EQ(engine.GetCell(0, 5), 255);
    EXPECT_EQ(engine.GetCell(9, 9), 255);
    EXPECT_EQ(engine.GetCell(4, 0), 255);
    EXPECT_EQ(engine.GetCell(-3, 4), 255);
    EXPECT_EQ(engine.GetCell(4, 4), 1);
}

// The side asked about is kept apart from the side to move, since legality does not depend on
// whose turn it is: the second case asks for side 2 while side 1 is to move.
struct LegalCase {
    int variant;
    int firstSide;
    int side;
    std::vector<Square> legal;
};

TEST(GameEngineTest, LegalSquaresOfStartPositions) {
    // In variant 2 side 1 holds (4,4) and (4,5), side 2 holds (5,4) and (5,5). A stone of side 1
    // at (6,3) is legal because it brackets (5,4) against (4,5) on the diagonal.
    const LegalCase cases[] = {
        {2, 1, 1, {{6, 3}, {6, 4}, {6, 5}, {6, 6}}},
        {2, 1, 2, {{3, 3}, {3, 4}, {3, 5}, {3, 6}}},
        {0, 2, 2, {{3, 5}, {4, 6}, {5, 3}, {6, 4}}},
    };
    for (const LegalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " side " << c.side);
        Engine engine(c.variant, c.firstSide);
        EXPECT_EQ(engine.GetSideToMove(), c.firstSide);
        // LegalSquares scans row by row, so the expected lists must be in that order too.
        EXPECT_EQ(engine.LegalSquares(c.side), c.legal);
        for (const auto& [row, col] : c.legal) {
            EXPECT_EQ(engine.CountFlips(row, col, c.side), 1);
        }
    }
}

TEST(GameEngineTest, CountFlipsIsZeroOnOccupiedAndOffBoardSquares) {
    Engine engine;
    engine.Load({"........", "........", "...X....", "...O....", "...X....", "........", "........",
                 "........"});
    // (4,4) holds O between two X: a stone there would bracket nothing since it is not empty.
    EXPECT_EQ(engine.CountFlips(4, 4, 1), 0);
    EXPECT_EQ(engine.CountFlips(0, 4, 1), 0);
    EXPECT_EQ(engine.CountFlips(4, 9, 1), 0);
    // Going up from (6,4), the X at (5,4) is bracketed by the O at (4,4), so one stone would turn.
    EXPECT_EQ(engine.CountFlips(6, 4, 2), 1);
}

TEST(GameEngineTest, PlaceStoneTurnsEveryBracketedRunAndNothingElse) {
    Engine engine;
    engine.Load({"X.......", ".O...X..", "..OOO.OO", "XOO.OOOO", "..OOO...", "........", "........",
                 "........"});
    // From (4,4): west run ends on X (turned); east runs to the border (kept); north-west and
    // north-east diagonals end on X (turned); south runs to an empty cell (kept).
    ASSERT_TRUE(engine.PlaceStone(4, 4, 1, false));
    // Five stones turn: two to the west, two to the north-west and one to the north-east. The
    // north, south-west and south-east runs, one stone each, end on an empty cell and stay O.
    EXPECT_EQ(engine.Dump(),
              "X.......\n"
              ".X...X..\n"
              "..XOX.OO\n"
              "XXXXOOOO\n"
              "..OOO...\n"
              "........\n"
              "........\n"
              "........\n");
}

TEST(GameEngineTest, RefusedPlacementChangesNothing) {
    // One occupied square, one empty square that brackets nothing, and three squares off the
    // board.
    const Square refused[] = {{4, 4}, {1, 1}, {0, 3}, {9, 1}, {3, 9}};
    Engine engine(0, 2);
    ASSERT_TRUE(engine.PlaceStone(3, 5, 2, false));
    for (const auto& [row, col] : refused) {
        SCOPED_TRACE(testing::Message() << row << "," << col);
        const std::string before = engine.Dump();
        EXPECT_FALSE(engine.PlaceStone(row, col, 1, false));
        EXPECT_EQ(engine.Dump(), before);
        // A refusal does not pass the turn. Side 1 is still to move, and the count and the record
        // still hold the one stone placed above.
        EXPECT_EQ(engine.GetSideToMove(), 1);
        EXPECT_EQ(engine.GetMoveCount(), 1);
        EXPECT_EQ(engine.GetRecord().GetCount(), 1);
    }
}

TEST(GameEngineTest, SideValuesOtherThanOneAndTwoChangeNothing) {
    Engine engine;
    // Side 0 would otherwise "bracket" the X run against the empty cell beyond it.
    engine.Load({"........", "........", "...XX...", "........", "........", "........", "........",
                 "........"});
    const std::string before = engine.Dump();
    // From (3,3) the X run to the east ends on the empty (3,6), and from (3,6) the run to the west
    // ends on the empty (3,3). An empty cell holds 0, so side 0 would match it as its own stone.
    for (const int side : {0, 3, -1}) {
        EXPECT_EQ(engine.CountFlips(3, 3, side), 0) << side;
        EXPECT_FALSE(engine.PlaceStone(3, 3, side, false)) << side;
        EXPECT_FALSE(engine.PlaceStone(3, 6, side, false)) << side;
        EXPECT_FALSE(engine.ChooseMove(nullptr, nullptr, side)) << side;
    }
    EXPECT_EQ(engine.Dump(), before);
    EXPECT_EQ(engine.GetMoveCount(), 0);
}

TEST(GameEngineTest, PlacingForTheSideNotToMoveStillPassesTheTurn) {
    Engine engine(0, 2);
    // Legal for side 1 in variant 0: it turns (4,4) against (4,5).
    ASSERT_TRUE(engine.PlaceStone(4, 3, 1, false));  // side 2 was to move
    // Placing toggles the turn whichever side placed, so it goes from 2 to 1 and side 1 may move
    // again.
    EXPECT_EQ(engine.GetSideToMove(), 1);
    EXPECT_EQ(engine.GetMoveCount(), 1);
}

// The move count and the record hold stones, not turns, so a pass leaves both at 0.
TEST(GameEngineTest, PassTogglesWithoutRecordingOrCounting) {
    Engine engine(0, 2);
    engine.Pass();
    EXPECT_EQ(engine.GetSideToMove(), 1);
    engine.Pass();
    EXPECT_EQ(engine.GetSideToMove(), 2);
    EXPECT_EQ(engine.GetMoveCount(), 0);
    EXPECT_EQ(engine.GetRecord().GetCount(), 0);
}

struct CountCase {
    Rows rows;
    int ones;
    int twos;
    int leader;
};

// The return value is the side with more stones, or 0 when both have the same number.
TEST(GameEngineTest, CountStonesGivesTheLeaderEvenWithoutOutputs) {
    const CountCase cases[] = {
        {{"XX......", "........", "........", "........", "........", "........", "........",
          "......OO"},
         2,
         2,
         0},
        {{"XXX.....", "........", "........", "........", "........", "........", "........",
          "......OO"},
         3,
         2,
         1},
        {{"........", "........", "........", "........", "........", "........", "........",
          "OOOOOOOO"},
         0,
         8,
         2},
    };
    for (const CountCase& c : cases) {
        Engine engine;
        engine.Load(c.rows);
        // Values no count can give, so an output left unwritten would show.
        int ones = -1;
        int twos = -1;
        EXPECT_EQ(engine.CountStones(&ones, &twos), c.leader);
        EXPECT_EQ(ones, c.ones);
        EXPECT_EQ(twos, c.twos);
        EXPECT_EQ(engine.CountStones(nullptr, nullptr), c.leader);
    }
}

struct OverCase {
    const char* name;
    Rows rows;
    int moveCount;
    bool over;
};

// Two things end a game: a side without stones, or 60 stones placed, which is the 64 squares less
// the four of the start. A position where neither side can move is not reported as over, so a
// caller must find that out by itself.
TEST(GameEngineTest, GameOverByStonesOrSixtyMovesNotByBlockedPositions) {
    const OverCase cases[] = {
        {"side two wiped out with squares left",
         {"........", "........", "...XX...", "...XX...", "........", "........", "........",
          "........"},
         12,
         true},
        {"sixty stones placed",
         {"XO......", "........", "........", "........", "........", "........", "........",
          "........"},
         60,
         true},
        {"neither side can move but both have stones",
         {"X......O", "........", "........", "........", "........", "........", "........",
          "........"},
         20,
         false},
        {"fifty-nine stones and both sides present",
         {"XO......", "........", "........", "........", "........", "........", "........",
          "........"},
         59,
         false},
    };
    for (const OverCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        engine.Load(c.rows);
        // Load records nothing, so the count is set by hand. It need not fit the board: the case
        // with 60 moves shows two stones.
        engine.SetMoveCount(c.moveCount);
        EXPECT_EQ(engine.IsGameOver(), c.over);
    }
}

// TakeBack removes two stones at a time, so with none or one placed it returns false and changes
// neither the board, the count nor the turn.
TEST(GameEngineTest, TakeBackNeedsTwoStones) {
    Engine engine(0, 2);
    EXPECT_FALSE(engine.TakeBack());
    ASSERT_TRUE(engine.PlaceStone(3, 5, 2, false));
    const std::string before = engine.Dump();
    EXPECT_FALSE(engine.TakeBack());
    EXPECT_EQ(engine.Dump(), before);
    EXPECT_EQ(engine.GetMoveCount(), 1);
    EXPECT_EQ(engine.GetSideToMove(), 1);
}

TEST(GameEngineTest, TakeBackOfTwoStonesRestoresTheStartAndReshufflesTheOrder) {
    // A shuffle of eight can by chance give the same order again, so the seed is fixed to keep the
    // comparison of orders below repeatable.
    RandomSource::Seed(7);
    Engine engine(3, 1);
    const std::string start = engine.Dump();
    const std::array<int, 8> orderBefore = engine.Order();
    int row = 0;
    int col = 0;
    ASSERT_TRUE(engine.ChooseMove(&row, &col, 1));
    ASSERT_TRUE(engine.PlaceStone(row, col, 1, false));
    ASSERT_TRUE(engine.ChooseMove(&row, &col, 2));
    ASSERT_TRUE(engine.PlaceStone(row, col, 2, false));

    ASSERT_TRUE(engine.TakeBack());
    EXPECT_EQ(engine.Dump(), start);
    EXPECT_EQ(engine.GetMoveCount(), 0);
    EXPECT_EQ(engine.GetSideToMove(), 1);
    EXPECT_NE(engine.Order(), orderBefore);
    // Sorting shows that the new order is still a permutation: each of 1 to 8 once, none lost or
    // doubled.
    std::array<int, 8> sorted = engine.Order();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(GameEngineTest, RepeatedTakeBacksRetraceAWholeGame) {
    RandomSource::Seed(11);
    Engine engine(5, 2);
    std::vector<std::string> positions{engine.Dump()};
    PlayMatch(engine, engine, [&](const MatchStep& step) {
        // A step with row 0 adds no position, so positions[n] is the board after n stones and
        // positions[0] the start.
        if (step.row != 0) {
            positions.push_back(engine.Dump());
        }
    });
    // The game reaches the last row and column, whose stones must come back like any other.
    const std::string last = positions.back();
    // A dumped row takes nine characters with its newline, so row 8 starts at 7 * 9 = 63. Indices
    // 7, 16 and 25 below are column 8 of rows 1 to 3.
    ASSERT_NE(last.substr(63, 8).find_first_of("XO"), std::string::npos) << last;
    ASSERT_TRUE(last[7] != '.' || last[16] != '.' || last[25] != '.') << last;

    while (engine.GetMoveCount() >= 2) {
        const int expected = engine.GetMoveCount() - 2;
        ASSERT_TRUE(engine.TakeBack());
        SCOPED_TRACE(expected);
        EXPECT_EQ(engine.GetMoveCount(), expected);
        EXPECT_EQ(engine.Dump(), positions[expected]);
        // Side 2 moved first, so an even count of stones expects side 2 to move and an odd count
        // side 1.
        EXPECT_EQ(engine.GetSideToMove(), expected % 2 == 0 ? 2 : 1);
    }
}

TEST(GameEngineTest, TakeBackToAnyEarlierCountOfStones) {
    RandomSource::Seed(21);
    Engine engine(6, 1);
    std::vector<std::string> positions{engine.Dump()};
    for (int i = 0; i < 7; ++i) {
        int row = 0;
        int col = 0;
        ASSERT_TRUE(engine.ChooseMove(&row, &col, engine.GetSideToMove()));
        ASSERT_TRUE(engine.PlaceStone(row, col, engine.GetSideToMove(), false));
        positions.push_back(engine.Dump());
    }
    // The target must lie below the present count and not below zero: 7 is where the game already
    // stands, 8 is ahead of it.
    for (const int refused : {7, 8, -1}) {
        EXPECT_FALSE(engine.TakeBackTo(refused)) << refused;
        EXPECT_EQ(engine.GetMoveCount(), 7);
        EXPECT_EQ(engine.Dump(), positions[7]);
    }
    // Each target is reached in one call from the one before, taking back 1, 3, 1 and 2 stones.
    // Unlike TakeBack, this can remove an odd number.
    for (const int stones : {6, 3, 2, 0}) {
        ASSERT_TRUE(engine.TakeBackTo(stones));
        EXPECT_EQ(engine.GetMoveCount(), stones);
        EXPECT_EQ(engine.Dump(), positions[stones]);
        EXPECT_EQ(engine.GetRecord().GetCount(), 7);  // kept until the next stone cuts it
    }
    EXPECT_FALSE(engine.TakeBackTo(0));  // nothing placed: nothing to take back
}

// Offsets count from the present position: 0 is the last stone on the board, 1 the first one taken
// back after it, and so on up to the end of the record.
TEST(GameEngineTest, RecordedMoveOffsets) {
    Engine engine(0, 2);
    int row = -1;
    int col = -1;
    EXPECT_FALSE(engine.GetRecordedMove(&row, &col, 0));
    // A failed call leaves the outputs as they were.
    EXPECT_EQ(row, -1);
    // Each stone is legal in turn: (3,5) turns (4,5), (3,4) turns (4,4), and (3,3) turns the stone
    // just placed at (3,4).
    const Square moves[] = {{3, 5}, {3, 4}, {3, 3}};
    for (const auto& [r, c] : moves) {
        ASSERT_TRUE(engine.PlaceStone(r, c, engine.GetSideToMove(), false));
        ASSERT_TRUE(engine.GetRecordedMove(&row, &col, 0));
        EXPECT_EQ(Square(row, col), Square(r, c));
    }
    // Nothing has been taken back yet, so there is no stone beyond the last one.
    EXPECT_FALSE(engine.GetRecordedMove(&row, &col, 1));
    // One of the three stones stays on the board, so offset 0 is now the first move, and offsets 1
    // and 2 reach the two taken back.
    ASSERT_TRUE(engine.TakeBack());
    ASSERT_TRUE(engine.GetRecordedMove(&row, &col, 0));
    EXPECT_EQ(Square(row, col), Square(3, 5));
    ASSERT_TRUE(engine.GetRecordedMove(&row, &col, 1));
    EXPECT_EQ(Square(row, col), Square(3, 4));
    // Null outputs are accepted, so a caller can ask whether a move exists without fetching it.
    EXPECT_TRUE(engine.GetRecordedMove(nullptr, nullptr, 2));
}

}  // namespace
