// The person's commands in the game dialog: Start, Cancel (refused while the board is busy), the
// check boxes, the level list, and resizing.
#include <QCheckBox>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>

#include "board/BoardWindow.h"
#include "game/GameDialog.h"
#include "game/GameMessages.h"
#include "tests/game/DialogHarness.h"
#include "tests/game/TestedBuild.h"

namespace {

// The ids of the score labels are taken from Expected() where they are needed.
constexpr int kStart = 1001, kCancel = 1002, kList = 1003, kScoreBar = 1004, kWithdraw = 1005,
              kTimeBar = 1006, kComputerFirst = 1011, kTimeLimit = 1012;

// The fixture adds one check to the harness: a group of controls is all shown or all hidden, and a
// failure names the control's id.
class CommandsTest : public DialogTest {
protected:
    void ExpectVisible(std::initializer_list<int> ids, bool visible) const {
        for (const int id : ids) {
            EXPECT_EQ(Control(id)->isVisible(), visible) << "control " << id;
        }
    }
};

TEST_F(CommandsTest, StartShowsThePlayingControlsAndTheTimeBarOnlyWithTheTimeLimit) {
    struct StartCase {
        bool timeLimit;
        int scoreBarWidth;
    };
    // The two widths differ by 30 pixels, the 22 of the time bar and a gap of 8. With the limit
    // on, the score bar ends at 432 + 58 = 490 and the time bar begins at 498.
    for (const StartCase c : {StartCase{false, 88}, StartCase{true, 58}}) {
        SCOPED_TRACE(c.timeLimit ? "time limit" : "no time limit");
        Open();
        if (c.timeLimit) {
            Click(kTimeLimit);
        }
        Click(kStart);
        const int computerLabel = Expected().computerLabelId;
        const int personLabel = Expected().personLabelId;
        ExpectVisible({kCancel, kWithdraw, kScoreBar, computerLabel, personLabel}, true);
        ExpectVisible({kStart, kComputerFirst, kTimeLimit}, false);
        EXPECT_EQ(Control(kTimeBar)->isVisible(), c.timeLimit);
        EXPECT_FALSE(Control(kList)->isEnabled());
        EXPECT_EQ(Place(kScoreBar).width(), c.scoreBarWidth);
        // The time bar has its place in both cases; without the limit it is only hidden.
        EXPECT_EQ(Place(kTimeBar), QRect(498, 127, 22, 193));
        // The labels keep their plain texts until the first move.
        EXPECT_EQ(TextOf(computerLabel), QStringLiteral("Opponent"));
        EXPECT_EQ(TextOf(personLabel), QStringLiteral("Me"));
        // Side 2 is the person, who begins because the computer-first box was left alone.
        EXPECT_EQ(Board().GetSideToMove(), 2);
        EXPECT_FALSE(Board().CanWithdrawToPersonsMove());
    }
}

TEST_F(CommandsTest, CancelReturnsToIdleWithAnEmptyBoardAndPlainLabels) {
    Open();
    Click(kStart);
    ASSERT_TRUE(PlayAnyMove());
    // The label must show a count before Cancel, or finding the plain text afterwards would not
    // prove that it was reset.
    ASSERT_EQ(TextOf(Expected().personLabelId).left(4), QStringLiteral("Me: "));
    // PlayAnyMove has seen the computer's reply through, so the board is idle and accepts Cancel;
    // the count of no beeps at the end confirms it.
    Click(kCancel);
    ExpectVisible({kStart, kComputerFirst, kTimeLimit, kList}, true);
    ExpectVisible({kCancel, kWithdraw, kScoreBar, kTimeBar, Expected().computerLabelId,
                   Expected().personLabelId},
                  false);
    EXPECT_TRUE(Control(kList)->isEnabled());
    EXPECT_EQ(TextOf(Expected().computerLabelId), QStringLiteral("Opponent"));
    EXPECT_EQ(TextOf(Expected().personLabelId), QStringLiteral("Me"));
    auto* score = qobject_cast<QProgressBar*>(Control(kScoreBar));
    // The score bar is back at the start position, with four stones of which two are the person's.
    EXPECT_EQ(score->maximum(), 4);
    EXPECT_EQ(score->value(), 2);
    EXPECT_EQ(Board().GetMoveCount(), 0);
    EXPECT_FALSE(Board().CanWithdrawToPersonsMove());
    EXPECT_EQ(TakeBeeps(), 0);
}

TEST_F(CommandsTest, CancelWhileTheBoardIsBusyOnlyBeeps) {
    struct BusyCase {
        const char* name;
        bool computerFirst;
    };
    // The board is busy in two ways: waiting to make the computer's first move, when no stone has
    // been placed, and in the middle of a move that the person has begun.
    for (const BusyCase c : {BusyCase{"the pause before the computer's first move", true},
                             BusyCase{"the person's move being played out", false}}) {
        SCOPED_TRACE(c.name);
        Open();
        if (c.computerFirst) {
            Click(kComputerFirst);
        }
        Click(kStart);
        if (!c.computerFirst) {
            sounds.Hold(true);  // the person's stone sound lasts until released
            ASSERT_TRUE(ClickAnyLegalSquare());
            // The click alone does not prove that the move is under way. Waiting until a sound is
            // held makes sure that Cancel arrives in the middle of it.
            ASSERT_TRUE(QTest::qWaitFor([this] { return sounds.Waiting() > 0; }));
        }
        ASSERT_TRUE(Board().IsBusy());
        // The count is read just before the click, since in the second case it depends on how far
        // the held move has come.
        const int moveCount = Board().GetMoveCount();
        Click(kCancel);
        EXPECT_EQ(TakeBeeps(), 1);
        EXPECT_TRUE(Control(kCancel)->isVisible());
        EXPECT_FALSE(Control(kStart)->isVisible());
        EXPECT_EQ(Board().GetMoveCount(), moveCount);
        EXPECT_TRUE(TakeBoxes().empty());
        // The sound must be released, or the person's move could not finish and WaitUntilIdle
        // would have nothing to wait for. The computer-first case is not played out; the next Open
        // starts over.
        sounds.Hold(false);
        if (!c.computerFirst) {
            EXPECT_TRUE(WaitUntilIdle());
        }
    }
}

TEST_F(CommandsTest, EachClickOfACheckBoxTogglesItsSetting) {
    Open();
    auto* computerFirst = qobject_cast<QCheckBox*>(Control(kComputerFirst));
    Click(kComputerFirst);
    // FirstSide gives 1 for the computer and 2 for the person. The second click has to bring back
    // 2, so both the setting and the check mark are compared after each one.
    EXPECT_EQ(Dialog().FirstSide(), 1);
    EXPECT_TRUE(computerFirst->isChecked());
    Click(kComputerFirst);
    EXPECT_EQ(Dialog().FirstSide(), 2);
    EXPECT_FALSE(computerFirst->isChecked());
    Click(kTimeLimit);
    EXPECT_TRUE(Dialog().TimeLimitOn());
    Click(kTimeLimit);
    EXPECT_FALSE(Dialog().TimeLimitOn());
}

TEST_F(CommandsTest, ALevelChosenWhileIdleWaitsForTheNextStart) {
    Open();
    // The dialog opens with row 3 selected, so choosing row 0 is a real change.
    ClickLevelRow(0);
    EXPECT_EQ(Dialog().LevelIndex(), 0);
    EXPECT_EQ(Board().GetMoveCount(), 0);
    EXPECT_TRUE(Control(kStart)->isVisible());
    Click(kStart);
    // While a game runs the list cannot be changed.
    ClickLevelRow(2);
    // The click on row 2 has no effect because Start disabled the list. The level is still the one
    // chosen while idle.
    EXPECT_EQ(Dialog().LevelIndex(), 0);
    // The person is to move and nothing is being played out, so Cancel is accepted at once and
    // enables the list again for the same click to work.
    Click(kCancel);
    ClickLevelRow(2);
    EXPECT_EQ(Dialog().LevelIndex(), 2);
    EXPECT_TRUE(TakeBoxes().empty());
}

// Qt's list cannot fail to answer for one of its rows, so the dialog's error path is reached
// only through its message.
TEST_F(CommandsTest, TheLevelListsErrorIsTheBuildsApplicationMessage) {
    Open();
    // The message object is built here from the dialog, the build and the dialog's own texts, so
    // the box is the one the dialog itself would show.
    GameMessages(&Dialog(), TestedBuild(), Dialog().Texts()).ShowLevelError();
    const std::vector<MessageBox::Shown> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Error"));
    // The same box as a time-out's: the program's name and a warning, or nothing of either.
    EXPECT_EQ(boxes[0].caption, Expected().timeOutCaption);
    EXPECT_EQ(boxes[0].icon, Expected().timeOutIcon);
}

TEST_F(CommandsTest, ResizingLaysOutEveryControlAgainAndMinimisingChangesNothing) {
    Open();
    // With the limit on, the time bar and the narrower score bar take part in the layout check.
    Click(kTimeLimit);
    Click(kStart);
    Dialog().resize(800, 600);
    // Waiting for zero milliseconds handles the events already queued, so the geometry is read
    // after the resize has been dealt with.
    QTest::qWait(0);
    // The right column begins 103 pixels from the right edge, at 697, and the board stops 15
    // before it: 682 less the left margin of 15 gives 667. The height is 600 less two margins of
    // 15.
    EXPECT_EQ(Place(GameDialog::kBoardId), QRect(15, 15, 667, 570));
    EXPECT_EQ(Place(kCancel), QRect(697, 15, 88, 25));
    EXPECT_EQ(Place(kWithdraw), QRect(697, 55, 88, 25));
    EXPECT_EQ(Place(Expected().computerLabelId), QRect(697, 95, 88, 25));
    // The bars take up the change in height: they run from 127 to 112 above the bottom edge, here
    // 488, which makes 361. The rows above them stay where they are, and the person's label and
    // the list move with the bottom edge.
    EXPECT_EQ(Place(kScoreBar), QRect(697, 127, 58, 361));
    EXPECT_EQ(Place(kTimeBar), QRect(763, 127, 22, 361));
    EXPECT_EQ(Place(Expected().personLabelId), QRect(697, 495, 88, 25));
    EXPECT_EQ(Place(kList), QRect(697, 535, 88, 50));
    // The board scales its picture with its window.
    EXPECT_EQ(Board().geometry().size() - QSize(2, 2), QSize(665, 568));

    Dialog().showMinimized();
    QTest::qWait(0);
    // The board must keep the rectangle of the 800 by 600 window, not one worked out from a
    // minimised size.
    EXPECT_EQ(Place(GameDialog::kBoardId), QRect(15, 15, 667, 570));
    // The window is restored before it is resized, and going back to the start-up size must give
    // the start-up rectangle again.
    Dialog().showNormal();
    Dialog().resize(535, 432);
    QTest::qWait(0);
    EXPECT_EQ(Place(GameDialog::kBoardId), QRect(15, 15, 402, 402));
}

}  // namespace
