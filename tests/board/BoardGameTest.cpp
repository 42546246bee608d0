// Whole games at every level with either side first, and the decisions after the computer's
// stone (or its lack): passes each way, a pass chain, no moves, and the end of the game.
#include <map>
#include <set>

#include "tests/board/BoardHarness.h"
#include "tests/board/BoardPictures.h"

namespace {

using Played = SilentSoundPlayer::Played;

// Which code may follow which in one game; 0 stands for the start.
const std::map<std::uintptr_t, std::set<std::uintptr_t>> kMayFollow = {
    {0, {NOTIFY_PLAYER_MOVED, NOTIFY_COMPUTER_MOVED}},
    {NOTIFY_PLAYER_MOVED, {NOTIFY_COMPUTER_MOVED, NOTIFY_PASS, NOTIFY_GAME_OVER, NOTIFY_NO_MOVES}},
    {NOTIFY_COMPUTER_MOVED, {NOTIFY_PLAYER_MOVED, NOTIFY_PASS, NOTIFY_GAME_OVER, NOTIFY_NO_MOVES}},
    {NOTIFY_PASS, {NOTIFY_PLAYER_MOVED, NOTIFY_COMPUTER_MOVED}},
};

struct GameCase {
    const char* name;
    int levelIndex;
    // Side 1 is the computer and side 2 the person. With 1, the test has to fire the first-move
    // timer before any click is accepted.
    int firstSide;
};

// PlayToTheEnd drives a real game by clicks and logs them in clicked. CheckNotifications then
// walks the parent's record afterwards and matches it against that log, the stone counts and the
// sounds.
class WholeGameTest : public BoardTest, public testing::WithParamInterface<GameCase> {
protected:
    // Only the newest notification matters, because both end codes are final: neither has an entry
    // in kMayFollow. The empty test must come first, since back() on an empty vector is undefined.
    bool Ended() const {
        return !parent->received.empty() && (parent->received.back().code == NOTIFY_GAME_OVER ||
                                             parent->received.back().code == NOTIFY_NO_MOVES);
    }

    // Plays the person's first legal square each turn until the game has ended.
    void PlayToTheEnd() {
        // The person places a stone on every turn, so 64 turns are more than a board of 64 squares
        // can need. The bound stops a game that fails to end.
        for (int turn = 0; turn < 64 && !Ended(); ++turn) {
            const Square square = LegalSquareFor(2);
            // WaitForMove returns once the computer's reply and any passes are played out, so a
            // game that has not ended must leave the person a legal square. Row 0 is
            // LegalSquareFor's sign for none.
            ASSERT_NE(square.first, 0) << "the person is to move without a legal square";
            clicked.push_back(square);
            ClickSquare(square.first, square.second);
            ASSERT_TRUE(WaitForMove());
        }
        // Holds at once when the loop left through Ended(). After 64 turns without an end it waits
        // up to ten seconds more, then fails.
        ASSERT_TRUE(WaitUntil([this] { return Ended(); }));
    }

    // Every stone is notified once with its square; counts, side to move and sounds agree.
    void CheckNotifications(int sideOne, int sideTwo) {
        std::vector<Played> expectedSounds{{111, PlayMode::Asynchronous}};
        std::uintptr_t previous = 0;
        int moveCount = 0;
        std::size_t clicks = 0;
        for (const Notification& seen : parent->received) {
            SCOPED_TRACE(testing::Message() << "code " << seen.code << " at move " << moveCount);
            // at() throws when previous is one of the two end codes, as they have no entry, so a
            // notification after the end of the game also fails the test.
            ASSERT_TRUE(kMayFollow.at(previous).contains(seen.code));
            if (seen.code == NOTIFY_PLAYER_MOVED || seen.code == NOTIFY_COMPUTER_MOVED) {
                const bool person = seen.code == NOTIFY_PLAYER_MOVED;
                const int mover =
                    person ? seen.sideTwoStones - sideTwo : seen.sideOneStones - sideOne;
                // The stones turned are the opponent's loss. If the person moves at 2 : 2 and the
                // counts become 1 : 4, turned is 2 - 1 = 1 and mover is 4 - 2 = 2, the turned
                // stone plus the one placed.
                const int turned =
                    person ? sideOne - seen.sideOneStones : sideTwo - seen.sideTwoStones;
                EXPECT_GE(turned, 1);
                EXPECT_EQ(mover, turned + 1);
                EXPECT_EQ(seen.moveCount, ++moveCount);
                // The turn has already gone to the other side when the parent is told of a stone,
                // even if that side turns out to have no move and a pass follows.
                EXPECT_EQ(seen.sideToMove, person ? 1 : 2);
                if (person) {
                    // Guards the index below: the nth stone of the person must belong to the nth
                    // click.
                    ASSERT_LT(clicks, clicked.size());
                    EXPECT_EQ(seen.lParam,
                              PackSquare(clicked[clicks].first, clicked[clicks].second));
                    ++clicks;
                }
                // The engine now holds the final position, so only occupancy can be checked. A
                // stone may have changed sides since it was placed, but its square stays filled.
                EXPECT_EQ(board->Engine().GetCell(LowWord(seen.lParam), HighWord(seen.lParam)) != 0,
                          true);
                expectedSounds.push_back({person ? 114 : 113, PlayMode::Synchronous});
                // One sound for the stone placed, then one 112 for each stone turned: a person's
                // move that turns three gives 114, 112, 112, 112.
                expectedSounds.insert(expectedSounds.end(), turned, {112, PlayMode::Synchronous});
                sideOne = seen.sideOneStones;
                sideTwo = seen.sideTwoStones;
            } else if (seen.code == NOTIFY_PASS) {
                // A pass carries the side that gets the turn, not the side that passed.
                EXPECT_EQ(seen.sideToMove, seen.lParam);
            }
            previous = seen.code;
        }
        const Notification& last = parent->received.back();
        // No stone follows the last count, so the closing score must equal the carried totals,
        // with side one in the low word.
        EXPECT_EQ(last.lParam, PackScore(sideOne, sideTwo));
        // Comparing the two truth values checks both endings: a game over the engine denies fails,
        // and so does a no-moves ending when the engine says the game is over.
        EXPECT_EQ(last.code == NOTIFY_GAME_OVER, board->Engine().IsGameOver());
        EXPECT_EQ(board->GetMoveCount(), moveCount);
        // Together with the index guard in the loop, this makes clicks and the person's stones
        // match one to one.
        EXPECT_EQ(clicks, clicked.size());
        EXPECT_EQ(sounds.TakePlayed(), expectedSounds);
    }

    std::vector<Square> clicked;
};

TEST_P(WholeGameTest, PlaysToTheEndWithEveryStepNotifiedInOrder) {
    const GameCase& c = GetParam();
    board->NewRandomGame(c.firstSide, c.levelIndex);
    int sideOne = 0;
    int sideTwo = 0;
    // Read before any stone is placed, because CheckNotifications measures the first move against
    // these counts.
    board->CountStones(&sideOne, &sideTwo);
    ASSERT_TRUE(board->Redraw(true));
    if (c.firstSide == 1) {
        // Stands in for the two-second pause. The computer's first move is complete when this
        // returns, so the person can click straight away.
        FireFirstMoveTimer();
    }
    PlayToTheEnd();
    CheckNotifications(sideOne, sideTwo);
    EXPECT_FALSE(board->Busy());
    const BoardWindow::BoardSquare last = board->LastMove();
    // The image on the board must equal one built from the engine's final position and the last
    // move.
    EXPECT_EQ(board->BackBuffer(),
              BoardPictures(BoardTables::Mfc()).Expected(board->Engine(), last.row, last.col));
    // The game is over but shown: clicks reach the engine, which refuses them.
    ClickSquare(1, 1);
    // Beeps are counted from SetUp on, so exactly one also shows that no click during the game was
    // refused with a beep.
    EXPECT_EQ(Beeps(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevelEitherSideFirst, WholeGameTest,
    testing::Values(GameCase{"Level1PersonFirst", 0, 2}, GameCase{"Level1ComputerFirst", 0, 1},
                    GameCase{"Level2PersonFirst", 1, 2}, GameCase{"Level2ComputerFirst", 1, 1},
                    GameCase{"Level3PersonFirst", 2, 2}, GameCase{"Level3ComputerFirst", 2, 1},
                    GameCase{"Level4PersonFirst", 3, 2}, GameCase{"Level4ComputerFirst", 7, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// X side 1 (the computer), O side 2 (the person).
const Rows kEmpty = {"........", "........", "........", "........",
                     "........", "........", "........", "........"};

// Row numbers count from 1, so {8, ".......O"} fills result[7]. Rows not listed stay empty.
Rows With(std::initializer_list<std::pair<int, const char*>> rows) {
    Rows result = kEmpty;
    for (const auto& [row, text] : rows) {
        result[row - 1] = text;
    }
    return result;
}

struct DecisionCase {
    const char* name;
    Rows position;
    int moveCount;
    std::vector<std::uintptr_t> codes;
    // The lParam of the last notification: a packed score when the game ends, or the side to move
    // when the last code is a pass.
    std::intptr_t lastParam;
};

using BoardDecisionTest = BoardTest;

// In the pass chain, X can fill column 3 or column 6 of row 1, turning one O. Either way O has no
// move and passes, X takes the other square, and the result is six X against the lone O in the
// corner.
TEST_F(BoardDecisionTest, TheComputersMoveDecidesWhatFollows) {
    const DecisionCase cases[] = {
        {"placed; the person is wiped out: over",
         With({{1, "XO......"}}),
         0,
         {NOTIFY_COMPUTER_MOVED, NOTIFY_GAME_OVER},
         PackScore(3, 0)},
        {"placed as the 60th stone: over",
         With({{1, "XXXXXXXX"},
               {2, "XXXXXXXX"},
               {3, "XXXXXXXX"},
               {4, "XXXXXXXX"},
               {5, "XXXXXXXX"},
               {6, "XXXXXXXX"},
               {7, "XXXXXXXX"},
               {8, "XOOOOOO."}}),
         59,
         {NOTIFY_COMPUTER_MOVED, NOTIFY_GAME_OVER},
         PackScore(64, 0)},
        {"placed; the person cannot move twice: a pass chain, then no moves",
         With({{1, "XO.XO..."}, {8, ".......O"}}),
         0,
         {NOTIFY_COMPUTER_MOVED, NOTIFY_PASS, NOTIFY_COMPUTER_MOVED, NOTIFY_NO_MOVES},
         PackScore(6, 1)},
        {"no move; the computer has no stones: over",
         With({{1, "O......."}}),
         0,
         {NOTIFY_GAME_OVER},
         PackScore(0, 1)},
        {"no move; the person can: a pass to the person",
         With({{1, "OX......"}}),
         0,
         {NOTIFY_PASS},
         2},
        {"no move on either side",
         With({{1, "X......."}, {8, ".......O"}}),
         0,
         {NOTIFY_NO_MOVES},
         PackScore(1, 1)},
    };
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one parent, so the record of the previous case must go before the next
        // position is played.
        parent->received.clear();
        board->StartAt(c.position, 1, c.moveCount);
        board->PlayComputerMove();  // as timer 1 runs it, on the interface thread
        ASSERT_TRUE(WaitUntil([&] { return parent->received.size() == c.codes.size(); }));
        // Gives a surplus notification the chance to arrive, so that the comparison of codes
        // catches it.
        QCoreApplication::processEvents();
        EXPECT_EQ(Codes(), c.codes);
        EXPECT_EQ(parent->received.back().lParam, c.lastParam);
        const auto pass = std::find_if(parent->received.begin(), parent->received.end(),
                                       [](const Notification& n) { return n.code == NOTIFY_PASS; });
        if (pass != parent->received.end()) {
            EXPECT_EQ(pass->sideToMove, pass->lParam);
        }
    }
    EXPECT_TRUE(Boxes().empty());  // the shipped board shows no box of its own
}

// The click turns (5, 4), leaving three O in row 5. The computer then plays both gaps in row 1
// with the person's pass between them, ending with six X against those three O and the corner
// stone.
TEST_F(BoardDecisionTest, APassOfThePersonAfterAClickNestsTheComputersNextMove) {
    board->StartAt(With({{1, "XO.XO..."}, {5, "..OX...."}, {8, ".......O"}}), 2);
    ClickSquare(5, 5);
    ASSERT_TRUE(WaitForMove());
    ASSERT_TRUE(WaitUntil([&] { return parent->received.size() == 5; }));
    EXPECT_EQ(Codes(),
              (std::vector<std::uintptr_t>{NOTIFY_PLAYER_MOVED, NOTIFY_COMPUTER_MOVED, NOTIFY_PASS,
                                           NOTIFY_COMPUTER_MOVED, NOTIFY_NO_MOVES}));
    EXPECT_EQ(parent->received[2].lParam, 1);
    EXPECT_EQ(parent->received[4].lParam, PackScore(6, 4));
}

// The stone at (8, 8) turns the six X in row 8, so all 64 squares are O. The exact code list shows
// that no computer move comes between the stone and the end.
TEST_F(BoardDecisionTest, WhenThePersonsStoneIsTheSixtiethTheEndFollowsWithoutAReply) {
    board->StartAt(With({{1, "OOOOOOOO"},
                         {2, "OOOOOOOO"},
                         {3, "OOOOOOOO"},
                         {4, "OOOOOOOO"},
                         {5, "OOOOOOOO"},
                         {6, "OOOOOOOO"},
                         {7, "OOOOOOOO"},
                         {8, "OXXXXXX."}}),
                   2, 59);
    ClickSquare(8, 8);
    ASSERT_TRUE(WaitForMove());
    ASSERT_TRUE(WaitUntil([&] { return parent->received.size() == 2; }));
    EXPECT_EQ(Codes(), (std::vector<std::uintptr_t>{NOTIFY_PLAYER_MOVED, NOTIFY_GAME_OVER}));
    EXPECT_EQ(parent->received[1].lParam, PackScore(0, 64));
}

TEST_F(BoardDecisionTest, AfterAPassToThePersonTheComputerWaitsForAClick) {
    board->StartAt(With({{1, "OX......"}}), 1);
    board->PlayComputerMove();
    // The test processes no events before this check, so the pass must have reached the parent by
    // the time PlayComputerMove returns.
    ASSERT_EQ(Codes(), (std::vector<std::uintptr_t>{NOTIFY_PASS}));
    EXPECT_EQ(board->GetSideToMove(), 2);
    ClickSquare(1, 3);
    ASSERT_TRUE(WaitForMove());
    // At least two, not exactly two: the person's stone turns the only X, so the end of the game
    // may already be recorded as well.
    ASSERT_GE(parent->received.size(), 2u);
    EXPECT_EQ(parent->received[1].code, NOTIFY_PLAYER_MOVED);
}

}  // namespace
