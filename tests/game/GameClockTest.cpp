// The running game in the dialog: score labels and bar, the per-move clock with its timers and
// time-outs, and the messages of passes, results and the end without moves, each with the
// caption and icon of the build.
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "board/BoardMessages.h"
#include "board/BoardWindow.h"
#include "game/GameDialog.h"
#include "tests/game/DialogHarness.h"
#include "tests/game/TestedBuild.h"

namespace {

// The ids of the two score labels are not among these constants: they are read from Expected().
constexpr int kStart = 1001, kScoreBar = 1004, kTimeBar = 1006, kComputerFirst = 1011,
              kTimeLimit = 1012;

// Builds that caption their result boxes use the time-out caption for them too. The others give a
// null QString, which compares equal to an empty caption.
QString ResultCaption() {
    return Expected().captionedResults ? Expected().timeOutCaption : QString();
}

// The fixture brings a game to the person's second move. From there the tests drive the clock
// through Tick with a timer id, so that only the last test waits for real seconds.
class ClockTest : public DialogTest {
protected:
    // A game with the time limit on after the person's first move and the computer's reply.
    void StartAndMove(bool timeLimit = true) {
        // Tests may call this several times, even with a finished game still on the board, so each
        // call relies on Open to start again from idle.
        Open();
        if (timeLimit) {
            // This has to come before Start, because the check box is hidden while a game runs.
            Click(kTimeLimit);
        }
        Click(kStart);
        ASSERT_TRUE(PlayAnyMove());
        // The count matters beyond this check: it is also the id of the timer now running, which
        // is why the tests tick 2.
        ASSERT_EQ(Board().GetMoveCount(), 2);
    }
    // The cast yields null for any other kind of widget, so this holds only while the control is a
    // QProgressBar.
    int TimeBar() const { return qobject_cast<QProgressBar*>(Control(kTimeBar))->value(); }
    const MoveClock& Clock() const { return Dialog().Clock(); }
};

TEST_F(ClockTest, EachMoveUpdatesTheScoreAndGetsAFreshTimerNamedByTheMoveCount) {
    StartAndMove();
    int computer = 0;
    int person = 0;
    Board().CountStones(&computer, &person);
    // Four stones at the start and one for each of the two moves make six, however many were
    // turned over.
    EXPECT_EQ(computer + person, 6);
    EXPECT_EQ(TextOf(Expected().computerLabelId), QStringLiteral("Opponent: %1").arg(computer));
    EXPECT_EQ(TextOf(Expected().personLabelId), QStringLiteral("Me: %1").arg(person));
    auto* score = qobject_cast<QProgressBar*>(Control(kScoreBar));
    // The bar's range is the number of stones on the board and its value is the person's share of
    // them.
    EXPECT_EQ(score->maximum(), 6);
    EXPECT_EQ(score->value(), person);

    EXPECT_TRUE(Clock().IsRunning(2));
    // Timer 1 belonged to the position after the person's stone; it has to be stopped when timer 2
    // takes over, or two timers would count down one clock.
    EXPECT_FALSE(Clock().IsRunning(1));
    EXPECT_EQ(Clock().SecondsLeft(), Expected().clockSeconds);
    EXPECT_EQ(TimeBar(), Expected().clockSeconds);
    EXPECT_TRUE(Control(kTimeBar)->isVisible());
}

TEST_F(ClockTest, WithoutTheTimeLimitNoTimerRuns) {
    StartAndMove(false);
    // The range takes in id 0, the timer of a board without moves, and the last id itself.
    for (int id = 0; id <= MoveClock::kLastTimerId; ++id) {
        EXPECT_FALSE(Clock().IsRunning(id)) << id;
    }
    EXPECT_FALSE(Control(kTimeBar)->isVisible());
    Tick(2);  // a stray tick changes nothing either
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(ClockTest, TheBarFallsASecondATickAndTicksOfOlderTimersAreIgnored) {
    StartAndMove();
    Tick(2);
    // With a clock of 15 seconds the first tick leaves 14, the ignored one leaves 14, and the last
    // leaves 13.
    EXPECT_EQ(Clock().SecondsLeft(), Expected().clockSeconds - 1);
    EXPECT_EQ(TimeBar(), Expected().clockSeconds - 1);
    Tick(1);  // queued for the person's move before
    EXPECT_EQ(Clock().SecondsLeft(), Expected().clockSeconds - 1);
    Tick(2);
    EXPECT_EQ(TimeBar(), Expected().clockSeconds - 2);
}

TEST_F(ClockTest, RunningOutOfTimeLosesTheGameAndReturnsToIdle) {
    StartAndMove();
    // Counting from 1 stops one tick short of the end: a clock of 15 gets 14 ticks, shows 1 and
    // has opened no box. The tick after the loop is the one that loses the game.
    for (int second = 1; second < Expected().clockSeconds; ++second) {
        Tick(2);
    }
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(TimeBar(), 1);
    Tick(2);
    const std::vector<MessageBox::Shown> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("You were beaten by your opponent due to time over!"));
    EXPECT_EQ(boxes[0].caption, Expected().timeOutCaption);
    EXPECT_EQ(boxes[0].icon, Expected().timeOutIcon);
    // Once the box is gone the dialog is as after Cancel: Start is back, the timer is stopped and
    // the board has no moves.
    EXPECT_TRUE(Control(kStart)->isVisible());
    EXPECT_FALSE(Clock().IsRunning(2));
    EXPECT_EQ(Board().GetMoveCount(), 0);
}

// The time-out goes against the side to move, here the computer, so the person wins. The return to
// idle is then refused as Cancel would be, with one beep and Start still hidden.
TEST_F(ClockTest, ATimeOutWhileTheComputerIsToMoveIsWonButCannotCancelABusyBoard) {
    Open();
    Click(kTimeLimit);
    Click(kComputerFirst);
    Click(kStart);  // the board pauses before the computer's first move
    ASSERT_TRUE(Board().IsBusy());
    // No stone has been placed yet, so the running timer has id 0. The loop gives it the whole
    // clock, and the last tick opens the box.
    for (int second = 0; second < Expected().clockSeconds; ++second) {
        Tick(0);
    }
    const std::vector<MessageBox::Shown> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("You beat your opponent due to time over!"));
    EXPECT_EQ(TakeBeeps(), 1);
    EXPECT_FALSE(Control(kStart)->isVisible());
}

TEST_F(ClockTest, APassShowsItsMessageWithAFullClockThatKeepsRunning) {
    StartAndMove();
    Tick(2);
    struct PassCase {
        std::intptr_t sideToMove;
        const char* text;  // null: no box
    };
    // Side 1 is the computer, moving again while the person waits, and side 2 is the person. The
    // value 3 is neither side: it opens no box, but the clock must still be filled.
    const PassCase cases[] = {{1, "Wait!"}, {2, "Put your stone once again!"}, {3, nullptr}};
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.sideToMove);
        bool fullWhileOpen = false;
        // The handler looks at the clock before the box is closed, which shows that the refill
        // comes before the message and not after it. It writes to a local of this pass, so every
        // pass sets its own handler.
        whileBoxOpen = [&](const MessageBox::Shown&) {
            fullWhileOpen = Clock().SecondsLeft() == Expected().clockSeconds &&
                            Clock().IsRunning(2) && !Clock().IsRunning(1);
        };
        // This takes a second off first; otherwise a full clock afterwards would prove nothing.
        Tick(2);
        Notify(NOTIFY_PASS, c.sideToMove);
        const std::vector<MessageBox::Shown> boxes = TakeBoxes();
        if (c.text == nullptr) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.text));
            EXPECT_EQ(boxes[0].caption, ResultCaption());
            EXPECT_EQ(boxes[0].icon, MessageIcon::None);
            EXPECT_TRUE(fullWhileOpen);
        }
        EXPECT_EQ(Clock().SecondsLeft(), Expected().clockSeconds);
        // A pass adds no stone, so the move count and with it the timer id stay at 2.
        EXPECT_TRUE(Clock().IsRunning(2));
    }
}

TEST_F(ClockTest, TheResultNamesTheWinnerWithThePersonsCountFirstAndStopsTheClock) {
    struct ResultCase {
        std::uintptr_t code;
        int computer;
        int person;
        const char* text;
    };
    // The scores are listed computer first, as PackScore takes them, while the texts put the
    // person first: 24 and 40 become "40 : 24". A score of 0 : 0 still gets its box when it comes
    // with NOTIFY_NO_MOVES.
    const ResultCase cases[] = {
        {NOTIFY_GAME_OVER, 24, 40, "You beat your opponent at the score of 40 : 24!"},
        {NOTIFY_GAME_OVER, 44, 20, "You were beaten by your opponent at the score of 20 : 44!"},
        {NOTIFY_GAME_OVER, 32, 32, "You drew with your opponent at the score of 32 : 32!"},
        {NOTIFY_GAME_OVER, 0, 13, "You beat your opponent at the score of 13 : 0!"},
        {NOTIFY_NO_MOVES, 30, 30, "\nYou drew with your opponent at the score of 30 : 30!"},
        {NOTIFY_NO_MOVES, 0, 0, "\nYou drew with your opponent at the score of 0 : 0!"},
    };
    const QString noPlace = QString::fromStdU16String(TestedBuild().englishNoPlace);
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.text);
        StartAndMove();
        Notify(c.code, PackScore(c.computer, c.person));
        const std::vector<MessageBox::Shown> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        // The expected texts of these cases begin with a line break, so the build's sentence about
        // the missing moves stands on a line of its own above the result.
        const QString prefix = c.code == NOTIFY_NO_MOVES ? noPlace : QString();
        EXPECT_EQ(boxes[0].text, prefix + QString::fromUtf8(c.text));
        EXPECT_EQ(boxes[0].caption, ResultCaption());
        EXPECT_EQ(boxes[0].icon, MessageIcon::None);
        EXPECT_FALSE(Clock().IsRunning(2));
        // The final position stays until Cancel.
        EXPECT_FALSE(Control(kStart)->isVisible());
    }
}

TEST_F(ClockTest, AGameOverWithoutAScoreShowsNothingButStillStopsTheClock) {
    StartAndMove();
    // A plain zero takes the place of a packed score here. The clock must stop even though there
    // is no result to show.
    Notify(NOTIFY_GAME_OVER, 0);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_FALSE(Clock().IsRunning(2));
}

TEST_F(ClockTest, TheRealClockRunsOutAfterItsLength) {
    // A changed copy of the build's traits is needed, so the steps of StartAndMove are written out
    // here with Open(quick).
    BuildTraits quick = TestedBuild();
    quick.clockSeconds = 1;  // the programs ship 15 and 10 seconds
    Open(quick);
    Click(kTimeLimit);
    Click(kStart);
    ASSERT_TRUE(PlayAnyMove());
    // Nothing calls Tick here: the wait runs the event loop so that the real timer can fire. Start
    // becoming visible marks the return to idle, and three seconds leave room for the one-second
    // clock.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Control(kStart)->isVisible(); }, 3000));
    const std::vector<MessageBox::Shown> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("You were beaten by your opponent due to time over!"));
}

}  // namespace
