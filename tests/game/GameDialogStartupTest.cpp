// The game dialog just after start-up: its controls with their ids, kinds, texts and states, the
// tab order and focus, the geometry, the bars of the build, and the texts in both languages.
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "board/BoardWindow.h"
#include "game/GameDialog.h"
#include "platform/SystemFacts.h"
#include "tests/game/DialogHarness.h"
#include "tests/game/TestedBuild.h"

namespace {

// Only ids that are the same for every build are fixed here; those of the labels come from
// Expected().
constexpr int kStart = 1001, kCancel = 1002, kList = 1003, kScoreBar = 1004, kWithdraw = 1005,
              kTimeBar = 1006, kComputerFirst = 1011, kTimeLimit = 1012;

// The texts follow the system's language, so the fixture sets it to US English for each test and
// the result does not depend on the machine.
class StartupTest : public DialogTest {
protected:
    StartupTest() { SystemFacts::OverrideDefaultLanguage(0x0409); }
    // The override is not tied to one dialog, so it is cleared here; otherwise the language of the
    // last case would carry over into later tests.
    ~StartupTest() override { SystemFacts::OverrideDefaultLanguage(std::nullopt); }

    // Both casts give null if the control is of another kind.
    QListWidget* List() const { return qobject_cast<QListWidget*>(Control(kList)); }
    QProgressBar* Bar(int id) const { return qobject_cast<QProgressBar*>(Control(id)); }
};

TEST_F(StartupTest, TheTenControlsHaveTheirIdsKindsAndIdleState) {
    Open();
    struct ControlCase {
        int id;
        const char* kind;
        bool visible;
    };
    // Start and Cancel share one place and are never shown together, so exactly one of them is
    // visible here. The other hidden controls belong to a running game.
    const ControlCase controls[] = {
        {kCancel, "QPushButton", false},
        {kStart, "QPushButton", true},
        {kList, "QListWidget", true},
        {kScoreBar, "QProgressBar", false},
        {Expected().computerLabelId, "QLabel", false},
        {Expected().personLabelId, "QLabel", false},
        {kWithdraw, "QPushButton", false},
        {kComputerFirst, "QCheckBox", true},
        {kTimeBar, "QProgressBar", false},
        {kTimeLimit, "QCheckBox", true},
    };
    for (const ControlCase& c : controls) {
        SCOPED_TRACE(c.id);
        QWidget* control = Control(c.id);
        // This has to be an ASSERT, since the next lines use the pointer.
        ASSERT_NE(control, nullptr);
        // The name comes from the meta-object, so a subclass with its own Q_OBJECT would fail here
        // even if it behaved the same.
        EXPECT_STREQ(control->metaObject()->className(), c.kind);
        EXPECT_EQ(control->isVisible(), c.visible);
    }
    // The build names one label id that must not lead to any control in the dialog.
    EXPECT_EQ(Control(Expected().unusedLabelId), nullptr);
    EXPECT_EQ(Control(GameDialog::kBoardId), &Board());
    // Withdraw is disabled as well as hidden, so showing it at Start does not offer a take-back
    // before there is a move.
    EXPECT_FALSE(Control(kWithdraw)->isEnabled());
    EXPECT_TRUE(List()->isEnabled());
    EXPECT_FALSE(qobject_cast<QCheckBox*>(Control(kComputerFirst))->isChecked());
    EXPECT_FALSE(qobject_cast<QCheckBox*>(Control(kTimeLimit))->isChecked());
    EXPECT_EQ(Dialog().FirstSide(), 2);
    EXPECT_FALSE(Dialog().TimeLimitOn());
    EXPECT_EQ(Board().GetMoveCount(), 0);
}

TEST_F(StartupTest, TextsComeFromTheBuiltInSetOfTheSystemsLanguage) {
    struct LanguageCase {
        int language;
        const char* caption;
        const char* start;
        const char* computerFirst;
        const char* lastLevel;
    };
    // 0x0409 is US English and 0x0412 is Korean.
    const LanguageCase cases[] = {
        {0x0409, "Zenri Dravel 1.7", "Start", "Com. First", "Level 3"},
        {0x0412, "젠리 드라벨 1.7", "시작", "컴퓨터 먼저", "수준 3"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.caption);
        // The language is set before Open, so that the dialog is built with the texts of this
        // case.
        SystemFacts::OverrideDefaultLanguage(c.language);
        Open();
        EXPECT_EQ(Dialog().windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(TextOf(kStart), QString::fromUtf8(c.start));
        EXPECT_EQ(TextOf(kComputerFirst), QString::fromUtf8(c.computerFirst));
        // The count is asserted first because item(3) is null in a shorter list.
        ASSERT_EQ(List()->count(), 4);
        EXPECT_EQ(List()->item(3)->text(), QString::fromUtf8(c.lastLevel));
    }
    // Hangul shows as letters only if some installed font has them.
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty());
}

TEST_F(StartupTest, TheFourthLevelIsSelectedAndStartHasTheFocus) {
    Open();
    EXPECT_EQ(List()->item(0)->text(), QStringLiteral("Level 0"));
    // Rows count from 0, so the fourth level is item 3 and reads "Level 3".
    EXPECT_EQ(List()->selectedItems(), QList<QListWidgetItem*>{List()->item(3)});
    EXPECT_EQ(Dialog().LevelIndex(), 3);
    Dialog().activateWindow();
    // Qt reports a focus widget only for the active window, so the check has to wait until the
    // dialog is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog()));
    EXPECT_EQ(QApplication::focusWidget(), Control(kStart));
}

TEST_F(StartupTest, TabVisitsTheVisibleTabStopsInTemplateOrder) {
    Open();
    Dialog().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog()));
    // Cancel, before Start, and Withdraw are hidden while idle.
    for (const int id : {kList, kComputerFirst, kTimeLimit, kStart}) {
        // Each key goes to the widget that has the focus, so every step begins where the last one
        // ended. From Start the round goes through the list and the two check boxes and closes at
        // Start again; the board is not a stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Control(id)) << "expected " << id;
    }
}

TEST_F(StartupTest, TheClientAreaIs535By432WithTheBoardAt15) {
    Open();
    EXPECT_EQ(Dialog().size(), QSize(535, 432));
    // The board's 402 pixels are a picture of 400 and a border of one pixel on each side.
    EXPECT_EQ(Place(GameDialog::kBoardId), QRect(15, 15, 402, 402));
    EXPECT_EQ(Place(kStart), QRect(432, 15, 88, 25));
    EXPECT_EQ(Place(kCancel), Place(kStart));
    // The list is placed from the bottom edge: 432 less 65 gives 367, and its 50 pixels leave a
    // margin of 15.
    EXPECT_EQ(Place(kList), QRect(432, 367, 88, 50));
}

TEST_F(StartupTest, TheBarsHaveTheBuildsColoursAndRanges) {
    Open();
    QProgressBar* score = Bar(kScoreBar);
    EXPECT_EQ(score->minimum(), 0);
    // The idle bar already stands for the start position: four stones, two of them the person's.
    EXPECT_EQ(score->maximum(), 4);
    EXPECT_EQ(score->value(), 2);
    EXPECT_EQ(score->palette().color(QPalette::Base).rgb(), Expected().scoreBarBackground);
    // The filled part's colour is optional in a build. Without one the bar must keep the colour of
    // a newly made QProgressBar, so a temporary one supplies the value to compare with.
    const QRgb styleDefault = QProgressBar().palette().color(QPalette::Highlight).rgb();
    EXPECT_EQ(score->palette().color(QPalette::Highlight).rgb(),
              Expected().scoreBarColour.value_or(styleDefault));

    QProgressBar* time = Bar(kTimeBar);
    EXPECT_EQ(time->maximum(), Expected().clockSeconds);
    // The time bar is filled at start-up although it is hidden and no timer runs.
    EXPECT_EQ(time->value(), Expected().clockSeconds);
    EXPECT_EQ(Dialog().Clock().SecondsLeft(), Expected().clockSeconds);
    EXPECT_EQ(time->orientation(), Qt::Vertical);
}

TEST_F(StartupTest, TheWindowHasTheBuildsIconAndAMinimumSize) {
    Open();
    EXPECT_FALSE(Dialog().windowIcon().isNull());
    // Squeezed, the dialog stops where every control keeps its place.
    Dialog().resize(50, 50);
    // A size of 50 by 50 is far below the minimum, and the geometry is read once the pending
    // events have been handled.
    QTest::qWait(0);
    // Eight cells of at least 8 pixels and the border of one pixel on each side make 66.
    EXPECT_GE(Board().width(), 8 * 8 + 2);
    // The score bar is the first control to vanish as the height shrinks: it runs from 127 to 112
    // above the bottom, so at a height of 239 nothing would be left of it.
    EXPECT_GT(Place(kScoreBar).height(), 0);
    EXPECT_FALSE(Place(GameDialog::kBoardId).isEmpty());
}

}  // namespace
