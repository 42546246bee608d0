// The dialog test fixture: opening a dialog, the person's clicks, and the recording seam.
#include "tests/game/DialogHarness.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "board/BoardMessages.h"
#include "board/BoardWindow.h"
#include "game/GameDialog.h"
#include "platform/WindowMessages.h"
#include "tests/game/TestedBuild.h"

namespace {
// Drives a real dialog with simulated mouse clicks and collects the message boxes and beeps it
// raises. The hook set in the constructor fills `boxes` and `beeps`, which the Take functions hand
// over and clear. Open must come before the helpers that use the dialog, since they go through the
// `dialog` pointer. Moves play out over time, so a test that clicks a square calls WaitUntilIdle,
// directly or through PlayAnyMove, before looking at the result.
constexpr int kLevelListId = 1003;
constexpr int kWithdrawId = 1005;
constexpr int kMoveWaitMs = 20000;
}  // namespace

DialogTest::DialogTest() {
    MessageBox::SetTestHook([this](const MessageBox::Shown& shown) {
        // Beeps are only counted: they don't enter `boxes` or run whileBoxOpen.
        if (shown.beep) {
            ++beeps;
            return;
        }
        boxes.push_back(shown);
        if (whileBoxOpen) {
            whileBoxOpen(shown);
        }
    });
}

DialogTest::~DialogTest() {
    // The dialog goes first, while the hook is still set, so a box raised during closing is
    // recorded too. The hook must then be cleared because it captures this fixture.
    dialog.reset();
    MessageBox::SetTestHook({});
}

GameDialog& DialogTest::Open(const BuildTraits& build) {
    // The old dialog was built on *ownBuild, so it is destroyed before that build is replaced. The
    // copy lets the caller pass a temporary.
    dialog.reset();
    ownBuild = std::make_unique<BuildTraits>(build);
    dialog = std::make_unique<GameDialog>(*ownBuild);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    return *dialog;
}

GameDialog& DialogTest::Open() {
    return Open(TestedBuild());
}

BoardWindow& DialogTest::Board() const {
    return dialog->Board();
}

QWidget* DialogTest::Control(int id) const {
    return dialog->Control(id);
}

QString DialogTest::TextOf(int id) const {
    QWidget* control = Control(id);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    // Reached for a control that is neither label nor button, and for a null one, since
    // qobject_cast gives null for null.
    ADD_FAILURE() << "control " << id << " has no text";
    return {};
}

QRect DialogTest::Place(int id) const {
    return Control(id)->geometry();
}

void DialogTest::Click(int id) {
    QWidget* control = Control(id);
    ASSERT_NE(control, nullptr) << "no control " << id;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

void DialogTest::ClickLevelRow(int row) {
    auto* list = qobject_cast<QListWidget*>(Control(kLevelListId));
    // An item outside the visible part has no place to click, so it is scrolled into view before
    // its rectangle is read.
    list->scrollToItem(list->item(row));
    const QRect place = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

void DialogTest::ClickSquare(int row, int column) {
    // Inside the one-pixel border, in the middle of the cell.
    const QSize cell = (Board().size() - QSize(2, 2)) / 8;
    // With a board of 322 by 322 a cell is 40 wide, and square (3, 5) is clicked at x = 1 + 80 +
    // 20 = 101, y = 1 + 160 + 20 = 181.
    const QPoint point(1 + (row - 1) * cell.width() + cell.width() / 2,
                       1 + (column - 1) * cell.height() + cell.height() / 2);
    QTest::mouseClick(&Board(), Qt::LeftButton, {}, point);
}

bool DialogTest::ClickAnyLegalSquare() {
    const int before = Board().GetMoveCount();
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            ClickSquare(row, column);
            if (Board().GetMoveCount() != before) {
                // Clears the whole count, including beeps from before this call. When no square is
                // taken the beeps stay for the caller.
                TakeBeeps();  // the squares refused on the way
                return true;
            }
        }
    }
    return false;
}

bool DialogTest::PlayAnyMove() {
    return ClickAnyLegalSquare() && WaitUntilIdle();
}

bool DialogTest::WaitUntilIdle() {
    // The dialog looks at the board every few milliseconds while a move is played out; wait
    // until its Withdraw button has caught up too.
    return QTest::qWaitFor(
        [this] {
            // An idle board alone isn't enough: a click on Withdraw could still meet the button's
            // old state. After kMoveWaitMs the wait gives up and returns false.
            return !Board().IsBusy() &&
                   Control(kWithdrawId)->isEnabled() == Board().CanWithdrawToPersonsMove();
        },
        kMoveWaitMs);
}

void DialogTest::Notify(std::uintptr_t code, std::intptr_t value) {
    WindowMessages::Send(dialog.get(), WM_BOARD_NOTIFY, code, value);
}

void DialogTest::Tick(int timerId) {
    // Delivers the timer message directly, so a test needn't wait for the real interval.
    WindowMessages::Send(dialog.get(), WM_TIMER, static_cast<std::uintptr_t>(timerId), 0);
}

std::vector<MessageBox::Shown> DialogTest::TakeBoxes() {
    // Leaves the list empty, so the next call reports only newer boxes.
    return std::exchange(boxes, {});
}

int DialogTest::TakeBeeps() {
    return std::exchange(beeps, 0);
}
