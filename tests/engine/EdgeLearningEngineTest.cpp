// Level 4: edge re-rating by line games, the edge line itself, the phase rules and their limits,
// and the side tables after a take-back.
#include <gtest/gtest.h>

#include "engine/EdgeLearningEngine.h"
#include "engine/RandomSource.h"
#include "tests/engine/EngineFixture.h"
#include "tools/Match.h"

namespace {

using Level4 = Fixture<EdgeLearningEngine>;
using RowWeights = std::array<int, 8>;

RowWeights RowOne(const Level4& engine, int side) {
    RowWeights weights{};
    for (int c = 1; c <= 8; ++c) {
        weights[c - 1] = engine.GetSideWeight(side, 1, c);
    }
    return weights;
}

// Both side tables over the 64 squares, side 1 first.
std::vector<int> SideTables(const Level4& engine) {
    std::vector<int> tables;
    for (const int side : {1, 2}) {
        for (int r = 1; r <= 8; ++r) {
            for (int c = 1; c <= 8; ++c) {
                tables.push_back(engine.GetSideWeight(side, r, c));
            }
        }
    }
    return tables;
}

struct RerateCase {
    const char* name;
    Rows before;
    Square placed;  // a stone of side 1
    RowWeights sideOne;
    RowWeights sideTwo;
};

TEST(EdgeLearningEngineTest, AStoneOnRowOneReratesItsEmptySquaresForBothSides) {
    const RerateCase cases[] = {
        // Row 1 after the stone: . . . O O X . .
        {"probe takes two, or loses four",
         {"...OO...", ".....O..", ".....X..", "........", "........", "........", "........",
          "........"},
         {1, 6},
         {100, 10, 92, 90, 90, 90, 10, 100},
         {100, 81, 10, 90, 90, 90, 81, 100}},
        // Row 1 after the stone: . . . . . O X .
        {"the reply from the far corner",
         {".....O..", "......O.", "......X.", "........", "........", "........", "........",
          "........"},
         {1, 7},
         {100, 10, 10, 10, 91, 90, 80, 100},
         {100, 10, 10, 91, 10, 90, 80, 100}},
    };
    for (const RerateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Level4 engine;
        engine.Load(c.before);
        ASSERT_TRUE(engine.PlaceStone(c.placed.first, c.placed.second, 1, false));
        EXPECT_EQ(RowOne(engine, 1), c.sideOne);
        EXPECT_EQ(RowOne(engine, 2), c.sideTwo);
    }
}

TEST(EdgeLearningEngineTest, ACornerStoneReratesBothItsLines) {
    Level4 engine;
    engine.Load({".OX.....", "........", "........", "........", "........", "........", "........",
                 "........"});
    ASSERT_TRUE(engine.PlaceStone(1, 1, 1, false));
    // Row 1 reads X X X . . . . .; column 1 reads X and seven empty squares.
    EXPECT_EQ(engine.GetSideWeight(2, 1, 4), 10);  // row 1: side 1 answers at (1,5)
    EXPECT_EQ(engine.GetSideWeight(1, 1, 4), 90);
    EXPECT_EQ(engine.GetSideWeight(2, 2, 1), 10);  // column 1: side 1 answers at (3,1)
    EXPECT_EQ(engine.GetSideWeight(2, 3, 1), 90);
    EXPECT_EQ(engine.GetSideWeight(1, 1, 1), 100);  // corners are never re-rated
}

TEST(EdgeLearningEngineTest, StonesOffTheEdgesLeaveTheTablesAlone) {
    Level4 engine(0, 2);
    const std::vector<int> before = SideTables(engine);
    EXPECT_FALSE(engine.RerateEdges(4, 3));
    ASSERT_TRUE(engine.PlaceStone(3, 5, 2, false));
    ASSERT_TRUE(engine.PlaceStone(3, 4, 1, false));
    EXPECT_EQ(SideTables(engine), before);
}

TEST(EdgeLearningEngineTest, EdgeLinesRunFromTheNearerEndWithTheProbeMarked) {
    Level4 engine;
    engine.Load({"O.X....X", "........", "........", "........", "........", ".......O", "........",
                 ".......X"});
    std::uint8_t line[EdgeLine::kCells];
    engine.BuildEdgeLine(1, 6, line);  // reversed row: (1,8) is position 1
    EXPECT_EQ(std::vector<int>(line, line + 10),
              (std::vector<int>{255, 1, 0, 3, 0, 0, 1, 0, 2, 255}));
    engine.BuildEdgeLine(6, 8, line);  // reversed column: (8,8) is position 1, (6,8) the probe
    EXPECT_EQ(std::vector<int>(line, line + 10),
              (std::vector<int>{255, 1, 0, 3, 0, 0, 0, 0, 1, 255}));
    engine.BuildEdgeLine(3, 1, line);  // column 1 from the top
    EXPECT_EQ(std::vector<int>(line, line + 10),
              (std::vector<int>{255, 2, 0, 3, 0, 0, 0, 0, 0, 255}));
}

TEST(EdgeLearningEngineTest, LineGameStopsWhenTheSideToMoveHasNoCapture) {
    const std::uint8_t cells[EdgeLine::kCells] = {255, 0, 3, 0, 2, 2, 1, 0, 0, 255};
    EdgeLine line(cells, 1);
    EXPECT_EQ(line.SideToMove(), 1);
    EXPECT_EQ(line.BestPosition(2), 7);  // turns the 1 at position 6
    EXPECT_EQ(line.LineFlips(7, 2), 1);
    EXPECT_EQ(line.LineFlips(0, 2), 0);
    EXPECT_FALSE(line.Place(9, 1, true));
    line.Play();
    EXPECT_EQ(line.Result(), -2);  // opponent went from two stones to four

    // Position 1 holds a stone that would bracket position 2 for side 1: occupied positions are
    // never played.
    const std::uint8_t occupied[EdgeLine::kCells] = {255, 2, 2, 1, 0, 0, 0, 0, 0, 255};
    EXPECT_EQ(EdgeLine(occupied, 1).BestPosition(1), 0);
}

// Side 1 to choose. A = (1,4): two stones worth 80 + 90, weighted 260. B = (1,5): three stones
// worth 30 + 70 + 30, weighted 220. Both weigh 90. C = (7,7): four stones, weight 20.
const Rows kPhasePosition = {"XOO.....", "...O..X.", "..O...O.", ".O....O.",
                             "X.....O.", "......O.", "........", "........"};
constexpr Square kOpeningChoice{1, 4};
constexpr Square kPositionalChoice{1, 5};
constexpr Square kMostFlipsChoice{7, 7};

struct PhaseCase {
    int firstSide;
    int stonesPlaced;
    Square expected;
};

TEST(EdgeLearningEngineTest, PhaseLimitsDependOnWhoMovedFirst) {
    const PhaseCase cases[] = {
        {1, 0, kOpeningChoice},     {1, 27, kOpeningChoice},   {1, 28, kPositionalChoice},
        {1, 55, kPositionalChoice}, {1, 56, kMostFlipsChoice}, {2, 1, kOpeningChoice},
        {2, 2, kOpeningChoice},     {2, 3, kPositionalChoice}, {2, 54, kPositionalChoice},
        {2, 55, kMostFlipsChoice},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "first side " << c.firstSide << ", " << c.stonesPlaced << " stones");
        Level4 engine(0, c.firstSide);
        engine.Load(kPhasePosition);
        engine.SetMoveCount(c.stonesPlaced);
        EXPECT_EQ(engine.Choose(1), c.expected);
    }
}

TEST(EdgeLearningEngineTest, WeightedFlipsAddTheFixedWeightsOfTurnedStonesAndTheSquare) {
    Level4 engine;
    engine.Load(kPhasePosition);
    EXPECT_EQ(engine.WeightedFlips(1, 4, 1), 260);
    EXPECT_EQ(engine.WeightedFlips(1, 5, 1), 220);
    EXPECT_EQ(engine.WeightedFlips(7, 7, 1), 40 + 30 + 30 + 40 + 20);
    EXPECT_EQ(engine.WeightedFlips(1, 6, 1), 0);  // brackets nothing
    EXPECT_EQ(engine.WeightedFlips(1, 1, 2), 0);  // occupied
    EXPECT_EQ(engine.WeightedFlips(0, 4, 1), 0);
}

TEST(EdgeLearningEngineTest, TakeBackRestoresTheTablesOfTheEarlierPosition) {
    RandomSource::Seed(5);
    Level4 engine(4, 1);
    std::vector<std::vector<int>> tables{SideTables(engine)};
    PlayMatch(engine, engine, [&](const MatchStep& step) {
        if (step.row != 0) {
            tables.push_back(SideTables(engine));
        }
    });
    ASSERT_NE(tables.front(), tables.back()) << "the game should have re-rated some edge squares";
    while (engine.GetMoveCount() >= 2) {
        ASSERT_TRUE(engine.TakeBack());
        EXPECT_EQ(SideTables(engine), tables[engine.GetMoveCount()]) << engine.GetMoveCount();
    }
}

}  // namespace
