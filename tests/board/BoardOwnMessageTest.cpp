// WM_BOARD_STEP as the board handles it: what reaches the parent, and the board's own result
// boxes, which only a board constructed with messagesEnabled shows.
#include "platform/WindowMessages.h"
#include "tests/board/BoardHarness.h"

namespace {

class BoardOwnMessageTest : public BoardTest {
protected:
    // Send runs the board's handler before it returns, but the parent is told by a posted message,
    // so events must be processed before a test reads the record.
    void Step(std::uintptr_t code, std::intptr_t lParam) {
        EXPECT_EQ(WindowMessages::Send(board, WM_BOARD_STEP, code, lParam), 0);
        QCoreApplication::processEvents();  // the posted notifications
    }
};

TEST_F(BoardOwnMessageTest, ResultBoxesPutThePersonsCountFirst) {
    // Replaces the board from SetUp, which was made with messages disabled.
    MakeBoard(BoardTables::Mfc(), 9, true);
    struct Case {
        std::uintptr_t code;
        std::intptr_t score;
        const char* text;
    };
    const Case cases[] = {
        {NOTIFY_GAME_OVER, PackScore(20, 44), "You beat your opponent at the score of 44 : 20!"},
        {NOTIFY_GAME_OVER, PackScore(44, 20),
         "You were beaten by your opponent at the score of 20 : 44!"},
        {NOTIFY_GAME_OVER, PackScore(32, 32),
         "You drew with your opponent at the score of 32 : 32!"},
        {NOTIFY_NO_MOVES, PackScore(30, 30),
         "The game is over since both sides have no place to put their stone!\n"
         "You drew with your opponent at the score of 30 : 30!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        parent->received.clear();
        // Boxes pile up over the cases while the parent's record is cleared, so the new box is
        // recognised by the count growing by one.
        const auto before = Boxes().size();
        Step(c.code, c.score);
        ASSERT_EQ(Boxes().size(), before + 1);
        EXPECT_EQ(Boxes().back().text, QString::fromUtf8(c.text));
        EXPECT_EQ(Boxes().back().caption, "board_tests");  // DravelMFC: the program's name
        EXPECT_EQ(Boxes().back().icon, MessageIcon::None);
        ASSERT_EQ(Codes(), std::vector<std::uintptr_t>{c.code});
        EXPECT_EQ(parent->received[0].lParam, c.score);
    }
}

TEST_F(BoardOwnMessageTest, KoreanTextsForLanguageEighteenAndAnEmptyCaptionInTheWtlBuild) {
    MakeBoard(BoardTables::Wtl(), 18, true);
    // Side one, the computer, has 20 and the person 44, so the Korean text also puts 44 first.
    Step(NOTIFY_GAME_OVER, PackScore(20, 44));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, QString::fromUtf8("당신이 상대를 44 : 20로 이겼습니다!"));
    EXPECT_EQ(Boxes()[0].caption, "");
}

// Zero is the packed score 0 : 0. It suppresses the box even with messages enabled, yet the parent
// is still notified.
TEST_F(BoardOwnMessageTest, AGameOverWithScoreZeroNotifiesWithoutABox) {
    MakeBoard(BoardTables::Mfc(), 9, true);
    Step(NOTIFY_GAME_OVER, 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Codes(), std::vector<std::uintptr_t>{NOTIFY_GAME_OVER});
}

TEST_F(BoardOwnMessageTest, AsShippedTheBoardShowsNoBoxOfItsOwn) {
    // Uses the board from SetUp, whose messagesEnabled is false by default.
    Step(NOTIFY_GAME_OVER, PackScore(20, 44));
    Step(NOTIFY_NO_MOVES, PackScore(30, 30));
    Step(NOTIFY_PASS, 2);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Codes(),
              (std::vector<std::uintptr_t>{NOTIFY_GAME_OVER, NOTIFY_NO_MOVES, NOTIFY_PASS}));
}

TEST_F(BoardOwnMessageTest, APassIsForwardedAndOnlyAPassOfThePersonBringsTheComputersMove) {
    Step(NOTIFY_PASS, 2);
    EXPECT_EQ(Codes(), std::vector<std::uintptr_t>{NOTIFY_PASS});
    EXPECT_TRUE(sounds.TakePlayed().empty());
    // The computer's only move is (3, 5), which turns the single O at (3, 4) and wipes the person
    // out, so the game ends right after it.
    board->StartAt({"........", "........", "..XO....", "........", "........", "........",
                    "........", "........"},
                   1);
    Step(NOTIFY_PASS, 1);
    // Four, because the record still holds the first pass: that pass, the second one, the
    // computer's stone and the end.
    ASSERT_TRUE(WaitUntil([&] { return parent->received.size() == 4; }));
    EXPECT_EQ(Codes(), (std::vector<std::uintptr_t>{NOTIFY_PASS, NOTIFY_PASS, NOTIFY_COMPUTER_MOVED,
                                                    NOTIFY_GAME_OVER}));
}

TEST_F(BoardOwnMessageTest, OtherCodesAreIgnored) {
    // Codes 5 and 6 are the stone notifications the parent receives; sent to the board as a step
    // they do nothing, like the unassigned 0 and 9.
    for (const std::uintptr_t code : {0u, 5u, 6u, 9u}) {
        Step(code, 1);
    }
    EXPECT_TRUE(parent->received.empty());
}

}  // namespace
