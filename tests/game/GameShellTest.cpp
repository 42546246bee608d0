// What each build's shell makes of the dialog: how the dialog ends (and so the program, with
// its exit code), the about box from F1 and from the window menu, and the window menu itself.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "game/GameDialog.h"
#include "tests/game/DialogHarness.h"
#include "tests/game/TestedBuild.h"

namespace {

constexpr int kStart = 1001, kCancel = 1002, kList = 1003;

// What an about box showed before it was closed with Escape.
struct AboutSeen {
    bool opened = false;
    QString caption;
    QStringList texts;
    QList<QSize> pictures;
    QString button;
};

class ShellTest : public DialogTest {
protected:
    void Activate() {
        Dialog().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog()));
    }
    void Press(int id, Qt::Key key) {
        Control(id)->setFocus();
        QTest::keyClick(Control(id), key);
    }
    // Looks at the next modal box once it is open, then closes it with Escape.
    void InspectNextAbout() {
        QTimer::singleShot(0, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr || box == &Dialog()) {
                return;
            }
            about.opened = true;
            about.caption = box->windowTitle();
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) {
                    about.texts << label->text();
                } else if (!label->pixmap().isNull()) {
                    about.pictures << label->pixmap().size();
                }
            }
            about.button = box->findChild<QPushButton*>()->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
    }
    void ExpectAboutOfTheBuild() const {
        EXPECT_TRUE(about.opened);
        EXPECT_EQ(about.caption, Expected().aboutCaption);
        ASSERT_FALSE(about.texts.isEmpty());
        EXPECT_TRUE(about.texts.join('\n').contains(Expected().aboutVersionLine));
        // The 32 x 32 icon and the 75 x 72 picture.
        EXPECT_TRUE(about.pictures.contains(QSize(32, 32)));
        EXPECT_TRUE(about.pictures.contains(QSize(75, 72)));
    }

    AboutSeen about;
};

TEST_F(ShellTest, EscapeAndEnterEndTheDialogOnlyWhereTheBuildSaysSo) {
    struct KeyCase {
        const char* name;
        int focus;
        Qt::Key key;
        bool ends;
    };
    const bool okCancel = Expected().escapeEnds;
    const KeyCase cases[] = {
        {"Escape", kStart, Qt::Key_Escape, okCancel},
        {"Enter on the level list", kList, Qt::Key_Return, okCancel},
        {"Enter on Start presses Start", kStart, Qt::Key_Return, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        Activate();
        Press(c.focus, c.key);
        EXPECT_EQ(Dialog().isVisible(), !c.ends);
    }
    EXPECT_TRUE(Control(kCancel)->isVisible());  // the last case started a game
}

TEST_F(ShellTest, ClosingTheWindowEndsTheDialogWithTheBuildsExitCode) {
    Open();
    QTimer::singleShot(0, &Dialog(), [this] { Dialog().close(); });
    EXPECT_EQ(Dialog().exec(), Expected().resultOnClose);
    EXPECT_FALSE(Dialog().isVisible());
}

TEST_F(ShellTest, F1OpensTheAboutBoxOfTheBuild) {
    Open();
    Activate();
    InspectNextAbout();
    Press(kStart, Qt::Key_F1);
    ExpectAboutOfTheBuild();
    EXPECT_EQ(about.button, Expected().aboutButton);
    EXPECT_TRUE(Dialog().isVisible());  // Escape closed the about box, not the game
}

TEST_F(ShellTest, TheWindowMenuEndsWithTheAboutItemAfterASeparatorWhereTheBuildHasOne) {
    Open();
    QMenu* menu = Dialog().CreateWindowMenu();
    const QList<QAction*> actions = menu->actions();
    ASSERT_GE(actions.size(), 3);
    if (Expected().aboutMenuItem.isEmpty()) {
        for (const QAction* action : actions) {
            EXPECT_FALSE(action->text().contains(QStringLiteral("정보")));
        }
        EXPECT_FALSE(actions.back()->isSeparator());
    } else {
        EXPECT_EQ(actions.back()->text(), Expected().aboutMenuItem);
        EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
        InspectNextAbout();
        actions.back()->trigger();
        ExpectAboutOfTheBuild();
    }
    delete menu;
}

}  // namespace
