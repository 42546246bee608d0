// Whole games between every pair of levels, checked for legality and the engine's invariants at
// every step, with both first sides.
#include <gtest/gtest.h>

#include "engine/MoveRecord.h"
#include "engine/RandomSource.h"
#include "tools/Match.h"

namespace {

// Plays 32 games, every ordered pair of the four levels with each side starting, and follows them
// through the callback of PlayMatch. For each step the callback first tests the move on a referee
// engine, then makes it there and compares all three boards. The expected side and the stone count
// are kept apart from the engines, so turn order and counters are checked against independent
// values.
std::string Position(const GameEngine& engine) {
    std::string text;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            text += ".XO"[engine.GetCell(r, c)];
        }
    }
    return text;
}

TEST(MatchTest, EveryPairOfLevelsPlaysLegalGamesToTheEnd) {
    RandomSource::Seed(99);
    for (int levelOne = 1; levelOne <= 4; ++levelOne) {
        for (int levelTwo = 1; levelTwo <= 4; ++levelTwo) {
            for (const int firstSide : {1, 2}) {
                SCOPED_TRACE(testing::Message() << "levels " << levelOne << " v " << levelTwo
                                                << ", first side " << firstSide);
                // Drawn once per game and given to all three engines, which must start from the
                // same position for their boards to stay equal.
                const int variant = RandomSource::Next() % 8;
                auto sideOne = MakeLevel(levelOne, variant, firstSide);
                auto sideTwo = MakeLevel(levelTwo, variant, firstSide);
                // A third engine replays every step independently and checks it before it is made.
                auto referee = MakeLevel(1, variant, firstSide);
                int expectedSide = firstSide;
                int stones = 0;
                const MatchResult result =
                    PlayMatch(*sideOne, *sideTwo, [&](const MatchStep& step) {
                        // An ASSERT in here leaves only the callback; the match itself plays on.
                        ASSERT_EQ(step.side, expectedSide);
                        // Row 0 marks a pass, which is legal only if the referee finds no move for
                        // that side either.
                        if (step.row == 0) {
                            EXPECT_FALSE(referee->ChooseMove(nullptr, nullptr, step.side));
                            referee->Pass();
                        } else {
                            ASSERT_GT(referee->CountFlips(step.row, step.col, step.side), 0);
                            ASSERT_TRUE(referee->PlaceStone(step.row, step.col, step.side, false));
                            ++stones;
                            int row = 0;
                            int col = 0;
                            // By now side one's engine already holds the step, so index 0 must
                            // give back the stone just placed.
                            ASSERT_TRUE(sideOne->GetRecordedMove(&row, &col, 0));
                            EXPECT_EQ(row, step.row);
                            EXPECT_EQ(col, step.col);
                        }
                        // Turns 1 into 2 and 2 into 1. A pass changes the side as well, but not
                        // the stone count.
                        expectedSide = 3 - expectedSide;
                        EXPECT_EQ(sideOne->GetSideToMove(), expectedSide);
                        EXPECT_EQ(sideOne->GetMoveCount(), stones);
                        EXPECT_EQ(sideOne->GetRecord().GetCount(), stones);
                        EXPECT_EQ(Position(*sideOne), Position(*referee));
                        EXPECT_EQ(Position(*sideTwo), Position(*referee));
                    });
                EXPECT_EQ(result.stonesPlaced, stones);
                // A game may also end before the board is full, when neither side can move.
                const bool blocked = !referee->ChooseMove(nullptr, nullptr, 1) &&
                                     !referee->ChooseMove(nullptr, nullptr, 2);
                EXPECT_TRUE(referee->IsGameOver() || blocked);
                // Flipping changes a stone's owner, not the total, so the four starting stones
                // plus those placed must remain.
                EXPECT_EQ(result.sideOneStones + result.sideTwoStones, 4 + stones);
            }
        }
    }
}

}  // namespace
