// Whole games in the dialog, played by clicks: the result box at the end, the labels when the
// computer moves first, and the Withdraw button with the score and clock after a take-back.
#include <QProgressBar>
#include <QTest>

#include "board/BoardMessages.h"
#include "board/BoardWindow.h"
#include "engine/RandomSource.h"
#include "game/GameDialog.h"
#include "game/GameMessages.h"
#include "tests/game/DialogHarness.h"
#include "tests/game/TestedBuild.h"

namespace {

constexpr int kStart = 1001, kCancel = 1002, kScoreBar = 1004, kWithdraw = 1005,
              kComputerFirst = 1011, kTimeLimit = 1012;
constexpr int kPerson = 2;

class PlayTest : public DialogTest {
protected:
    // A game against the first level, the quickest to answer, from a fixed start.
    void StartQuickGame(bool timeLimit = false) {
        Open();
        ClickLevelRow(0);
        if (timeLimit) {
            Click(kTimeLimit);
        }
        RandomSource::Seed(7);
        Click(kStart);
    }
    // Plays until a result box is shown; the boxes of passes on the way are kept in `passes`.
    bool PlayToTheEnd() {
        for (int move = 0; move < 64; ++move) {
            for (const MessageBox::Shown& box : TakeBoxes()) {
                (IsPassBox(box) ? passes : results).push_back(box);
            }
            if (!results.empty()) {
                return true;
            }
            if (!PlayAnyMove()) {
                QTest::qWait(0);  // the end is posted: let it arrive
            }
        }
        return false;
    }
    static bool IsPassBox(const MessageBox::Shown& box) {
        return box.text == QStringLiteral("Wait!") ||
               box.text == QStringLiteral("Put your stone once again!");
    }
    bool WithdrawEnabled() const { return Control(kWithdraw)->isEnabled(); }

    std::vector<MessageBox::Shown> passes;
    std::vector<MessageBox::Shown> results;
};

TEST_F(PlayTest, AWholeGameEndsInItsResultBox) {
    StartQuickGame(true);
    ASSERT_TRUE(PlayToTheEnd());
    ASSERT_EQ(results.size(), 1u);
    int computer = 0;
    int person = 0;
    Board().CountStones(&computer, &person);
    const bool blocked = Board().GetMoveCount() < 60 && computer > 0 && person > 0;
    EXPECT_EQ(results[0].text,
              GameMessages::ResultText(Dialog().Texts(), PackScore(computer, person), blocked));
    EXPECT_EQ(results[0].caption,
              Expected().captionedResults ? Expected().timeOutCaption : QString());
    EXPECT_EQ(TextOf(Expected().personLabelId), QStringLiteral("Me: %1").arg(person));
    EXPECT_EQ(TextOf(Expected().computerLabelId), QStringLiteral("Opponent: %1").arg(computer));
    // Finished: the final position stays, the clock stands, and the game can be taken back.
    EXPECT_TRUE(Control(kCancel)->isVisible());
    for (int id = 1; id <= MoveClock::kLastTimerId; ++id) {
        EXPECT_FALSE(Dialog().Clock().IsRunning(id)) << id;
    }
    ASSERT_TRUE(WithdrawEnabled());
    const int finalCount = Board().GetMoveCount();
    Click(kWithdraw);
    EXPECT_LT(Board().GetMoveCount(), finalCount);
    EXPECT_EQ(Board().GetSideToMove(), kPerson);
    EXPECT_TRUE(Dialog().Clock().IsRunning(Board().GetMoveCount()));
}

TEST_F(PlayTest, WhenTheComputerMovesFirstTheLabelsShowCountsFromItsFirstStoneOn) {
    Open();
    Click(kComputerFirst);
    Click(kStart);
    EXPECT_EQ(TextOf(Expected().computerLabelId), QStringLiteral("Opponent"));
    EXPECT_EQ(TextOf(Expected().personLabelId), QStringLiteral("Me"));
    EXPECT_FALSE(WithdrawEnabled());
    // The board pauses two seconds before the computer's first stone.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Board().GetMoveCount() == 1; }, 5000));
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(TextOf(Expected().computerLabelId), QStringLiteral("Opponent: 4"));
    EXPECT_EQ(TextOf(Expected().personLabelId), QStringLiteral("Me: 1"));
    // The computer's stone alone cannot be taken back; with the person's reply it can.
    EXPECT_FALSE(WithdrawEnabled());
    ASSERT_TRUE(PlayAnyMove());
    EXPECT_TRUE(WithdrawEnabled());
    Click(kWithdraw);
    EXPECT_EQ(Board().GetMoveCount(), 1);
    EXPECT_EQ(Board().GetSideToMove(), kPerson);
    EXPECT_EQ(TextOf(Expected().personLabelId), QStringLiteral("Me: 1"));
}

TEST_F(PlayTest, WithdrawAfterAnExchangeRestoresTheScoreAndTheClockOfThatPosition) {
    StartQuickGame(true);
    ASSERT_TRUE(PlayAnyMove());
    ASSERT_TRUE(PlayAnyMove());
    ASSERT_EQ(Board().GetMoveCount(), 4);
    int computer = 0;
    int person = 0;
    Board().CountStones(&computer, &person);
    const QString personAfterTwo = TextOf(Expected().personLabelId);
    ASSERT_TRUE(PlayAnyMove());
    Tick(6);
    ASSERT_TRUE(Dialog().Clock().IsRunning(6));

    Click(kWithdraw);
    EXPECT_EQ(Board().GetMoveCount(), 4);
    EXPECT_EQ(Board().GetSideToMove(), kPerson);
    EXPECT_EQ(TextOf(Expected().personLabelId), personAfterTwo);
    auto* score = qobject_cast<QProgressBar*>(Control(kScoreBar));
    EXPECT_EQ(score->maximum(), computer + person);
    EXPECT_EQ(score->value(), person);
    // The clock is full again, on the timer of the restored count only.
    EXPECT_EQ(Dialog().Clock().SecondsLeft(), Expected().clockSeconds);
    EXPECT_TRUE(Dialog().Clock().IsRunning(4));
    EXPECT_FALSE(Dialog().Clock().IsRunning(6));
    EXPECT_TRUE(TakeBoxes().empty());

    // Back to the start position, where the clock waits for the first move as after Start.
    Click(kWithdraw);
    Click(kWithdraw);
    EXPECT_EQ(Board().GetMoveCount(), 0);
    EXPECT_FALSE(WithdrawEnabled());
    for (int id = 0; id <= MoveClock::kLastTimerId; ++id) {
        EXPECT_FALSE(Dialog().Clock().IsRunning(id)) << id;
    }
}

TEST_F(PlayTest, WithdrawIsEnabledExactlyWhileTheBoardWouldTakeBack) {
    StartQuickGame();
    EXPECT_FALSE(WithdrawEnabled());  // no stone yet
    ASSERT_TRUE(PlayAnyMove());
    EXPECT_TRUE(WithdrawEnabled());
    sounds.Hold(true);  // the next move stays in its first sound
    ASSERT_TRUE(ClickAnyLegalSquare());
    ASSERT_TRUE(QTest::qWaitFor([this] { return sounds.Waiting() > 0; }));
    EXPECT_FALSE(WithdrawEnabled());
    sounds.Hold(false);
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_TRUE(WithdrawEnabled());
    Click(kCancel);
    EXPECT_FALSE(WithdrawEnabled());
}

}  // namespace
