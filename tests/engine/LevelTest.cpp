// Computer levels 1 to 3, and the property every level's choice must have: legal and optimal under
// the level's rule, the first square of the scan order among equals.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "engine/EdgeLearningEngine.h"
#include "engine/Levels.h"
#include "engine/MostFlipsEngine.h"
#include "engine/PositionalEngine.h"
#include "engine/RandomOrderEngine.h"
#include "engine/RandomSource.h"
#include "tests/engine/EngineFixture.h"
#include "tools/Match.h"

namespace {

// Checks the choices of levels 1 to 3 against a plain search that applies the same rule square by
// square. BestInScanOrder does the search, ExpectedByRule supplies the score for a level, and
// ExpectOptimalChoice compares the result with Choose for both sides. The legal squares, flip
// counts and scan order come from the engine under test, so these comparisons check the choosing
// and not the flip counting. The later tests fix positions and expected squares by hand, and cover
// blocked boards, the weight table and the mapping from list row to engine class.
constexpr int kWeights[8][8] = {
    {100, 80, 90, 90, 90, 90, 80, 100}, {80, 20, 40, 30, 30, 40, 20, 80},
    {90, 40, 70, 60, 60, 70, 40, 90},   {90, 30, 60, 50, 50, 60, 30, 90},
    {90, 30, 60, 50, 50, 60, 30, 90},   {90, 40, 70, 60, 60, 70, 40, 90},
    {80, 20, 40, 30, 30, 40, 20, 80},   {100, 80, 90, 90, 90, 90, 80, 100},
};

// The square the rule `score` ranks highest, the first in scan order among equals; scores of 0
// mean "not a candidate".
template <class Level>
Square BestInScanOrder(const Fixture<Level>& engine, int side,
                       const std::function<long(int, int)>& score) {
    // Stays {0, 0} when the side has no legal square; real rows and columns start at 1, so it
    // can't be mistaken for a choice.
    Square best{0, 0};
    long bestScore = 0;
    for (const int r : engine.Order()) {
        for (const int c : engine.Order()) {
            if (engine.CountFlips(r, c, side) == 0) {
                continue;
            }
            const long s = score(r, c);
            // Strictly greater, so a later square with an equal score never replaces an earlier
            // one. With >= the last of the equals would win.
            if (s > bestScore) {
                best = {r, c};
                bestScore = s;
            }
        }
    }
    return best;
}

template <class Level>
Square ExpectedByRule(int level, const Fixture<Level>& engine, int side) {
    switch (level) {
        case 1:
            // The same score for every legal square makes the first one in scan order win.
            return BestInScanOrder(engine, side, [](int, int) { return 1L; });
        case 2:
            return BestInScanOrder(
                engine, side, [&](int r, int c) { return long{engine.CountFlips(r, c, side)}; });
        default:
            return BestInScanOrder(engine, side, [&](int r, int c) {
                // The weight decides and the flips only break ties: weights differ by at least 10,
                // which is 1000 here, far more than a move can flip. A corner flipping one stone
                // scores 10001, an edge square of weight 90 flipping five scores 9005.
                return kWeights[r - 1][c - 1] * 100L + engine.CountFlips(r, c, side);
            });
    }
}

template <class Level>
void ExpectOptimalChoice(int level, const std::string& position, const std::array<int, 8>& order) {
    Fixture<Level> engine;
    engine.Load(position);
    engine.SetOrder(order);
    // Both sides are asked about the same position, whoever is really to move, so each position
    // gives two checks.
    for (const int side : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "level " << level << " side " << side << "\n"
                                        << position);
        EXPECT_EQ(engine.Choose(side), ExpectedByRule(level, engine, side));
    }
}

TEST(LevelTest, EveryChoiceIsOptimalUnderTheLevelsRuleOverManyPositions) {
    RandomSource::Seed(2024);
    int positions = 0;
    for (int game = 0; game < 12; ++game) {
        // Side one runs through levels 1 to 4 while side two stays on one level for four games.
        // Game 6, for example, is level 3 against level 2 with side 1 first.
        auto sideOne = MakeLevel(1 + game % 4, game, 1 + game % 2);
        auto sideTwo = MakeLevel(1 + (game / 4) % 4, game, 1 + game % 2);
        std::array<int, 8> order{1, 2, 3, 4, 5, 6, 7, 8};
        PlayMatch(*sideOne, *sideTwo, [&](const MatchStep&) {
            std::string position;
            for (int r = 1; r <= 8; ++r) {
                for (int c = 1; c <= 8; ++c) {
                    // The cell value 0, 1 or 2 picks the character, so a 2 becomes 'O'.
                    position += ".XO"[sideOne->GetCell(r, c)];
                }
                position += '\n';
            }
            // Gives nearly every step a new scan order, which is still a permutation of 1 to 8.
            // The first step of game 0 yields 1 2 3 4 5 6 8 7; the second permutes that to 1 2 3 4
            // 5 7 6 8 and rotates it by one to 2 3 4 5 7 6 8 1.
            std::next_permutation(order.begin(), order.end());
            std::rotate(order.begin(), order.begin() + positions % 8, order.end());
            ExpectOptimalChoice<RandomOrderEngine>(1, position, order);
            ExpectOptimalChoice<MostFlipsEngine>(2, position, order);
            ExpectOptimalChoice<PositionalEngine>(3, position, order);
            ++positions;
        });
    }
    // Keeps the test from passing with few comparisons, should the games end early or the callback
    // stop being called.
    EXPECT_GT(positions, 500);
}

TEST(LevelTest, AtEveryStartPositionLevelTwoTakesLevelOnesSquare) {
    for (int variant = 0; variant < 8; ++variant) {
        for (const int side : {1, 2}) {
            RandomSource::Seed(static_cast<unsigned>(variant * 10 + side));
            Fixture<RandomOrderEngine> first(variant, side);
            // Seeding again with the same number makes the second engine draw the same scan order
            // as the first; the ASSERT below confirms it. Level 2 then agrees with level 1 only if
            // no legal square flips more than the first one scanned.
            RandomSource::Seed(static_cast<unsigned>(variant * 10 + side));
            Fixture<MostFlipsEngine> second(variant, side);
            ASSERT_EQ(first.Order(), second.Order());
            EXPECT_EQ(second.Choose(side), first.Choose(side)) << "variant " << variant;
        }
    }
}

TEST(LevelTest, LevelThreeAtVariantTwoTakesTheFirstOfTheTwoSeventies) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        RandomSource::Seed(seed);
        Fixture<PositionalEngine> engine(2, 1);
        const std::array<int, 8> order = engine.Order();
        const auto third = std::find(order.begin(), order.end(), 3);
        const auto sixth = std::find(order.begin(), order.end(), 6);
        // Both squares have weight 70 and lie in row 6, so only the places of columns 3 and 6 in
        // the engine's own drawn order decide. With 6 ahead of 3 the answer is (6, 6).
        EXPECT_EQ(engine.Choose(1), (third < sixth ? Square{6, 3} : Square{6, 6}));
    }
}

TEST(LevelTest, LevelOneWithTheNaturalOrderTakesTheSmallestRowThenColumn) {
    Fixture<RandomOrderEngine> engine(0, 2);
    engine.SetOrder({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(engine.Choose(2), (Square{3, 5}));
    EXPECT_EQ(engine.Choose(1), (Square{3, 4}));
}

struct ChoiceCase {
    const char* name;
    Rows rows;
    int level;
    Square expected;
};

// Side 1 (X) chooses in each position.
TEST(LevelTest, RulesOnHandMadePositions) {
    // For X, (4, 1) flips the five stones up to column 7, and (8, 8) flips only (7, 7). Level 2
    // compares 5 with 1, level 3 compares 9005 with 10001.
    const Rows cornerOrLongEdgeRun = {"........", "........", "........", ".OOOOOX.",
                                      "........", ".....X..", "......O.", "........"};
    // The edge squares (1, 5) and (4, 1) both weigh 90 but flip one and five stones: 9001 against
    // 9005.
    const Rows twoEdgeSquares = {"........", "....O...", "....X...", ".OOOOOX.",
                                 "........", "........", "........", "........"};
    // The corner (1, 1) flips two stones and (5, 6) flips three. Level 3 still prefers the corner,
    // 10002 to 6003.
    const Rows threeOrTwo = {".OOX....", "........", "........", "........",
                             ".XOOO...", "........", "........", "........"};
    const ChoiceCase cases[] = {
        {"level 3 takes a one-stone corner over a five-stone edge", cornerOrLongEdgeRun, 3, {8, 8}},
        {"level 2 takes the five-stone edge", cornerOrLongEdgeRun, 2, {4, 1}},
        {"level 3 among equal weights takes more stones", twoEdgeSquares, 3, {4, 1}},
        {"level 2 takes three stones over a corner's two", threeOrTwo, 2, {5, 6}},
        {"level 3 takes the corner", threeOrTwo, 3, {1, 1}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A generic lambda, because each Fixture instantiation is a type of its own.
        auto check = [&](auto& engine) {
            engine.Load(c.rows);
            engine.SetOrder({8, 7, 6, 5, 4, 3, 2, 1});
            EXPECT_EQ(engine.Choose(1), c.expected);
        };
        // Any level other than 2 runs on PositionalEngine, so a case for level 1 needs its own
        // branch here.
        if (c.level == 2) {
            Fixture<MostFlipsEngine> engine;
            check(engine);
        } else {
            Fixture<PositionalEngine> engine;
            check(engine);
        }
    }
}

TEST(LevelTest, NoLegalSquareGivesFalseAndLeavesTheOutputs) {
    // The six squares between X and O are empty, so neither side can enclose a stone.
    const Rows blocked = {"X......O", "........", "........", "........",
                          "........", "........", "........", "........"};
    auto check = [&](auto engine) {
        engine.Load(blocked);
        for (const int side : {1, 2}) {
            // Two different values that are no squares, so that a write to either output, or a
            // swap of the two, shows up.
            int row = -5;
            int col = -6;
            EXPECT_FALSE(engine.ChooseMove(&row, &col, side));
            EXPECT_EQ(row, -5);
            EXPECT_EQ(col, -6);
        }
    };
    check(Fixture<RandomOrderEngine>());
    check(Fixture<MostFlipsEngine>());
    check(Fixture<PositionalEngine>());
    // Level 4 is asked at three move counts, with null outputs, so only the returned value is
    // checked.
    for (const int count : {0, 30, 58}) {
        Fixture<EdgeLearningEngine> engine;
        engine.SetMoveCount(count);
        engine.Load(blocked);
        EXPECT_FALSE(engine.ChooseMove(nullptr, nullptr, 1)) << count;
    }
}

TEST(LevelTest, WeightTableIsTheMirroredQuadrant) {
    // Derives from the fixture to reach `weights`, a flat table with ten entries to a row: square
    // (1, 1) is entry 11 and (8, 8) is entry 88.
    struct Probe : Fixture<PositionalEngine> {
        int Weight(int r, int c) const { return weights[r * 10 + c]; }
    } engine;
    engine.BuildWeightTable();
    // Runs from 0 to 9 to take in the border around the board, whose weights must be 0.
    for (int r = 0; r <= 9; ++r) {
        for (int c = 0; c <= 9; ++c) {
            const bool inside = r >= 1 && r <= 8 && c >= 1 && c <= 8;
            EXPECT_EQ(engine.Weight(r, c), inside ? kWeights[r - 1][c - 1] : 0) << r << "," << c;
        }
    }
}

TEST(LevelTest, ListRowsZeroToThreeAreLevelsOneToFourAndAnyOtherIsLevelFour) {
    // Holds pointers because a type_info can't be copied.
    const std::pair<int, const std::type_info*> rows[] = {
        {0, &typeid(RandomOrderEngine)},  {1, &typeid(MostFlipsEngine)},
        {2, &typeid(PositionalEngine)},   {3, &typeid(EdgeLearningEngine)},
        {4, &typeid(EdgeLearningEngine)}, {-1, &typeid(EdgeLearningEngine)},
    };
    for (const auto& [index, type] : rows) {
        const auto engine = MakeLevelEngine(index, 5, 1);
        // The typeid of the dereferenced pointer gives the class of the object actually made, not
        // the pointer's declared type.
        EXPECT_EQ(typeid(*engine), *type) << index;
        EXPECT_EQ(engine->GetStartVariant(), 5);
        EXPECT_EQ(engine->GetFirstSide(), 1);
    }
}

}  // namespace
