// The game record: indexing by the owner's move count, truncation after a take-back, a full board.
#include <gtest/gtest.h>

#include "engine/MoveRecord.h"
#include "engine/RandomOrderEngine.h"
#include "engine/RandomSource.h"
#include "tests/engine/EngineFixture.h"
#include "tools/Match.h"

namespace {

using Engine = Fixture<RandomOrderEngine>;

// Tests the record through an engine that plays real stones, reading entries back as Entry values.
// The engine's move count and the record's count are separate: a take-back lowers the first by two
// and leaves the second, until the next stone overwrites the entry at the move count and drops
// those after it. PlayTo brings a game to a given number of stones, and FullBoardGame finds one
// that uses all 60 places.
struct Entry {
    int row;
    int col;
    int side;
    bool operator==(const Entry&) const = default;
};

// Lets a failed comparison print the move in readable form.
std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "(" << e.row << "," << e.col << " side " << e.side << ")";
}

Entry Read(const MoveRecord& record, int index) {
    // Starts at -1 so that a refused read gives an entry equal to no real move, and the caller's
    // comparison fails too.
    Entry entry{-1, -1, -1};
    EXPECT_TRUE(record.Get(index, &entry.row, &entry.col, &entry.side)) << index;
    return entry;
}

// Plays level-1 moves (passing where needed) until `count` stones are down or nobody can move.
void PlayTo(GameEngine& engine, int count) {
    // A pass leaves the move count alone, but it is made only after the other side is known to
    // have a move, so the next round places a stone and the loop can't pass forever.
    while (engine.GetMoveCount() < count) {
        int row = 0;
        int col = 0;
        const int side = engine.GetSideToMove();
        if (engine.ChooseMove(&row, &col, side)) {
            engine.PlaceStone(row, col, side, false);
        } else if (engine.ChooseMove(nullptr, nullptr, 3 - side)) {
            engine.Pass();
        } else {
            return;
        }
    }
}

TEST(MoveRecordTest, NewRecordIsEmpty) {
    Engine engine;
    EXPECT_EQ(engine.GetRecord().GetCount(), 0);
    int row = -7;
    // A refused read must leave the output as it was.
    EXPECT_FALSE(engine.GetRecord().Get(0, &row, nullptr, nullptr));
    EXPECT_EQ(row, -7);
}

TEST(MoveRecordTest, EntriesReadBackInOrderAndOutsideIndexesAreRefused) {
    Engine engine(0, 2);
    const Entry moves[] = {{3, 5, 2}, {3, 4, 1}, {3, 3, 2}};
    for (const Entry& m : moves) {
        ASSERT_TRUE(engine.PlaceStone(m.row, m.col, m.side, false));
    }
    const MoveRecord& record = engine.GetRecord();
    EXPECT_EQ(Read(record, 2), moves[2]);
    EXPECT_FALSE(record.Get(3, nullptr, nullptr, nullptr));
    EXPECT_FALSE(record.Get(-1, nullptr, nullptr, nullptr));
    int side = 0;
    // Outputs that aren't wanted may be null; the others are still filled.
    EXPECT_TRUE(record.Get(0, nullptr, nullptr, &side));
    EXPECT_EQ(side, 2);
}

TEST(MoveRecordTest, SquareEightEightReadsBackAsEight) {
    Engine engine;
    // X at (6, 8) and O at (7, 8) make (8, 8) a legal move for X, the largest row and column the
    // record must hold.
    engine.Load({"........", "........", "........", "........", "........", ".......X", ".......O",
                 "........"});
    ASSERT_TRUE(engine.PlaceStone(8, 8, 1, false));
    EXPECT_EQ(Read(engine.GetRecord(), 0), (Entry{8, 8, 1}));
}

TEST(MoveRecordTest, TakeBackKeepsTheUndoneMovesUntilTheNextStoneCutsThem) {
    RandomSource::Seed(3);
    Engine engine(1, 1);
    PlayTo(engine, 5);
    ASSERT_EQ(engine.GetMoveCount(), 5);
    const Entry fourth = Read(engine.GetRecord(), 3);
    const Entry fifth = Read(engine.GetRecord(), 4);

    ASSERT_TRUE(engine.TakeBack());
    // One take-back removes two stones, from 5 to 3, while the record still counts five.
    EXPECT_EQ(engine.GetMoveCount(), 3);
    EXPECT_EQ(engine.GetRecord().GetCount(), 5);
    EXPECT_EQ(Read(engine.GetRecord(), 3), fourth);
    EXPECT_EQ(Read(engine.GetRecord(), 4), fifth);

    int row = 0;
    int col = 0;
    const int side = engine.GetSideToMove();
    ASSERT_TRUE(engine.ChooseMove(&row, &col, side));
    ASSERT_TRUE(engine.PlaceStone(row, col, side, false));
    // The three kept moves and the new one. The old fifth entry must be gone even if the new stone
    // repeats the old fourth.
    EXPECT_EQ(engine.GetRecord().GetCount(), 4);
    EXPECT_EQ(Read(engine.GetRecord(), 3), (Entry{row, col, side}));
    EXPECT_FALSE(engine.GetRecord().Get(4, nullptr, nullptr, nullptr));
}

// A seed whose level-1 game fills the board, so that 60 stones are recorded.
std::unique_ptr<Engine> FullBoardGame() {
    for (unsigned seed = 1; seed < 100; ++seed) {
        RandomSource::Seed(seed);
        auto engine = std::make_unique<Engine>(0, 1);
        // The board has 64 squares and four are taken at the start, which leaves 60 to play. A
        // game that ends earlier is dropped and the next seed tried.
        PlayTo(*engine, 60);
        if (engine->GetMoveCount() == 60) {
            return engine;
        }
    }
    return nullptr;
}

TEST(MoveRecordTest, AfterATakeBackFromAFullBoardNewStonesAreRecorded) {
    std::unique_ptr<Engine> engine = FullBoardGame();
    ASSERT_NE(engine, nullptr);
    // A reference into the engine, so the later checks see the record change without fetching it
    // again.
    const MoveRecord& record = engine->GetRecord();
    EXPECT_EQ(record.GetCount(), 60);
    // The cast is needed because the engine gives out its record as const. Add must refuse and
    // leave the count at 60.
    EXPECT_FALSE(const_cast<MoveRecord&>(record).Add(1, 1, 1));  // index 60: no room
    EXPECT_EQ(record.GetCount(), 60);

    ASSERT_TRUE(engine->TakeBack());
    ASSERT_EQ(engine->GetMoveCount(), 58);
    const std::string at58 = engine->Dump();
    // Replay the same two moves in the other order where possible, or any legal line: what
    // matters is that the record now follows the board.
    std::vector<Entry> placed;
    for (int i = 0; i < 2; ++i) {
        int row = 0;
        int col = 0;
        int side = engine->GetSideToMove();
        if (!engine->ChooseMove(&row, &col, side)) {
            // The side to move may be blocked here; then the other side has to be able to move, or
            // the ASSERT below ends the test.
            engine->Pass();
            side = engine->GetSideToMove();
            ASSERT_TRUE(engine->ChooseMove(&row, &col, side));
        }
        ASSERT_TRUE(engine->PlaceStone(row, col, side, false));
        placed.push_back({row, col, side});
    }
    EXPECT_EQ(record.GetCount(), 60);
    EXPECT_EQ(Read(record, 58), placed[0]);
    EXPECT_EQ(Read(record, 59), placed[1]);

    // Undoing the two new stones must bring back the exact state saved at 58, which shows that the
    // take-back follows the new moves and not the old ones.
    ASSERT_TRUE(engine->TakeBack());
    EXPECT_EQ(engine->Dump(), at58);
}

}  // namespace
