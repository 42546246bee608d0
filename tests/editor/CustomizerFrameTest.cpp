// The editor's window as a person uses it: title and status bar through New, Open, Save and
// Save As; the file dialog's settings; the clipboard, view and help commands; closing.
// File dialogs and message boxes go through their seams.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <vector>

#include "editor/CustomizerFrame.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "tests/editor/PackFolder.h"

namespace {

// The title while the default pack is current. Tests compare with it to show that a command went
// back to that pack or never left it.
const QString kStartTitle = QStringLiteral("Zenri Dravel Customizer 1.1 - ZenriDravel.ini");

// Lets the event loop go idle once, as it does between a person's actions.
void RunUntilIdle() {
    // The quit is requested before exec starts, so the loop gets a turn at the waiting events and
    // then ends by itself instead of blocking the test.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shows a real frame over a folder of its own and records what would otherwise stop for a person.
// Members are destroyed in reverse order, so the frame goes before the folder it works in.
class CustomizerFrameTest : public ::testing::Test {
protected:
    PackFolder folder;  // first: the frame's form reads the current directory when it is made
    CustomizerFrame frame;
    std::vector<MessageBox::Shown> boxes;
    int dialogs = 0;

    void SetUp() override {
        // Each message box lands in `boxes`, so a test can check its text and icon, or check that
        // none appeared.
        MessageBox::SetTestHook([this](const MessageBox::Shown& shown) { boxes.push_back(shown); });
        frame.show();
        frame.activateWindow();
        // Focus and keyboard shortcuts depend on the window being active, so no test may start
        // before it is.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    }
    // Both hooks are static and their lambdas capture this fixture or a test's locals. They must
    // be removed here, or a later test could call into objects that no longer exist.
    void TearDown() override {
        MessageBox::SetTestHook({});
        CustomizerFrame::SetFileDialogHook({});
    }

    // The next file dialog is answered with `path` (nullopt: cancelled).
    void AnswerDialogsWith(std::optional<QString> path) {
        // The path is captured by value because the lambda runs after this method has returned.
        // The hook stays in place until it is replaced or TearDown removes it, so one call can
        // answer several dialogs, and `dialogs` counts them.
        CustomizerFrame::SetFileDialogHook([this, path](QFileDialog&) {
            ++dialogs;
            return path;
        });
    }
    // Goes through the QAction, so a test exercises the same object that the menus and the toolbar
    // use.
    void Trigger(Command command) { frame.Action(command)->trigger(); }
    QLineEdit& Row(int row) { return *frame.Form().RowEdit(row); }
    QString StatusAfterIdle() {
        RunUntilIdle();
        return frame.StatusText();
    }
};

TEST_F(CustomizerFrameTest, StartsWithTheDefaultPackInTitleAndThenInTheStatusBar) {
    EXPECT_EQ(frame.windowTitle(), kStartTitle);
    // This must be read before the event loop gets its idle turn, which replaces "Ready" with the
    // path of the pack.
    EXPECT_EQ(frame.StatusText(), QStringLiteral("Ready"));
    EXPECT_EQ(StatusAfterIdle(), folder.File(QStringLiteral("ZenriDravel.ini")));
}

TEST_F(CustomizerFrameTest, OpenShowsTheFileNameInTheTitleAndItsPathInTheStatusBar) {
    QDir(folder.Path()).mkdir(QStringLiteral("packs"));
    const QString english = folder.File(QStringLiteral("packs/english.ini"));
    folder.Write(QStringLiteral("packs/english.ini"), "[ZenriDravel]\r\nSTART=Go\r\n");
    AnswerDialogsWith(english);

    Trigger(Command::Open);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Zenri Dravel Customizer 1.1 - english.ini"));
    // Row 1 edits the START key, so it shows the value written to the file above.
    EXPECT_EQ(Row(1).text(), QStringLiteral("Go"));
    EXPECT_EQ(StatusAfterIdle(), english);

    // New has to let go of the opened pack entirely: the title, the path and the text in the rows
    // all leave english.ini.
    Trigger(Command::New);
    EXPECT_EQ(frame.windowTitle(), kStartTitle);
    EXPECT_EQ(Row(1).text(), QString());
    EXPECT_EQ(StatusAfterIdle(), folder.File(QStringLiteral("ZenriDravel.ini")));
}

TEST_F(CustomizerFrameTest, SaveAsWritesTheChosenFileAndSaveKeepsToIt) {
    const QString korean = folder.File(QStringLiteral("korean.ini"));
    AnswerDialogsWith(korean);
    // Korean text, so reading the value back also shows that the characters survive the trip
    // through the file.
    Row(0).setText(QStringLiteral(u"젠리 드라벨"));
    Trigger(Command::SaveAs);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Zenri Dravel Customizer 1.1 - korean.ini"));
    EXPECT_EQ(StatusAfterIdle(), korean);
    EXPECT_EQ(folder.Value(QStringLiteral("korean.ini"), u"DRAVEL"),
              QStringLiteral(u"젠리 드라벨"));

    // Save As has made korean.ini the current pack. Save must write there without a dialog, so the
    // count stays at the one that Save As opened.
    Row(1).setText(QStringLiteral(u"시작"));
    Trigger(Command::Save);
    EXPECT_EQ(dialogs, 1) << "Save asks for no file";
    EXPECT_EQ(folder.Value(QStringLiteral("korean.ini"), u"START"), QStringLiteral(u"시작"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Zenri Dravel Customizer 1.1 - korean.ini"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CustomizerFrameTest, ACancelledDialogChangesNothing) {
    // Unsaved text that a wrongly completed Open would replace. A wrongly completed Save As would
    // leave a file behind, which the check for an empty folder catches.
    Row(4).setText(QStringLiteral("Level"));
    AnswerDialogsWith(std::nullopt);
    // One answer serves both rounds because the hook stays set, which is why the count ends at 2.
    for (Command command : {Command::Open, Command::SaveAs}) {
        Trigger(command);
        EXPECT_EQ(frame.windowTitle(), kStartTitle);
        EXPECT_EQ(Row(4).text(), QStringLiteral("Level"));
        EXPECT_EQ(StatusAfterIdle(), folder.File(QStringLiteral("ZenriDravel.ini")));
    }
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(QDir(folder.Path()).isEmpty());
}

TEST_F(CustomizerFrameTest, AFailedSaveAsSaysSoAndKeepsTitleAndPack) {
    // The folder "gone" is never created, so the file cannot be written.
    const QString gone = folder.File(QStringLiteral("gone/english.ini"));
    AnswerDialogsWith(gone);
    Row(0).setText(QStringLiteral("Title"));
    Trigger(Command::SaveAs);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(gone)) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("The folder does not exist.")));
    EXPECT_EQ(boxes[0].icon, MessageIcon::Error);
    // Title and path still name the default pack, so the chosen name is taken over only once the
    // write has succeeded.
    EXPECT_EQ(frame.windowTitle(), kStartTitle);
    EXPECT_EQ(StatusAfterIdle(), folder.File(QStringLiteral("ZenriDravel.ini")));
}

TEST_F(CustomizerFrameTest, TheFileDialogAsksForLanguagePacksInThePackDirectory) {
    QDir(folder.Path()).mkdir(QStringLiteral("packs"));
    frame.Form().SetPackPath(folder.File(QStringLiteral("packs/english.ini")));
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        SCOPED_TRACE(mode);
        // The hook is set anew in each round because it captures `mode` by reference. It inspects
        // the prepared dialog and then reports a cancel, so neither command goes on to read or
        // write a file.
        CustomizerFrame::SetFileDialogHook([&](QFileDialog& dialog) -> std::optional<QString> {
            ++dialogs;
            EXPECT_EQ(dialog.acceptMode(), mode);
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open Zenri Dravel Language Pack File"));
            EXPECT_EQ(dialog.nameFilters(),
                      QStringList{QStringLiteral("Language Pack File (*.ini)")});
            EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Language Pack File (*.ini)"));
            EXPECT_EQ(dialog.selectedFiles(),
                      QStringList{folder.File(QStringLiteral("packs/*.ini"))});
            EXPECT_EQ(dialog.defaultSuffix(), QString()) << "no extension is added";
            EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
            EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile) << "Open takes a name not there yet";
            return std::nullopt;
        });
        Trigger(mode == QFileDialog::AcceptOpen ? Command::Open : Command::SaveAs);
    }
    EXPECT_EQ(dialogs, 2);
}

TEST_F(CustomizerFrameTest, CtrlNCtrlOAndCtrlSAreTheFrameKeys) {
    const QString other = folder.File(QStringLiteral("other.ini"));
    // No other.ini exists yet. Open still takes the name, and Ctrl+S below then writes that file.
    AnswerDialogsWith(other);
    Row(2).setText(QStringLiteral("Stop"));
    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Zenri Dravel Customizer 1.1 - other.ini"));

    Row(2).setText(QStringLiteral("Halt"));
    // The key goes to the edit box instead of the frame, because the shortcuts have to work while
    // a person is typing in a row.
    QTest::keyClick(&Row(2), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(folder.Value(QStringLiteral("other.ini"), u"CANCEL"), QStringLiteral("Halt"));

    QTest::keyClick(&Row(2), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(frame.windowTitle(), kStartTitle);
    EXPECT_EQ(Row(2).text(), QString());
    // The count is still the one from Ctrl+O, so neither saving nor starting anew opened a dialog.
    EXPECT_EQ(dialogs, 1);
}

TEST_F(CustomizerFrameTest, CopyAfterAToolbarClickCopiesTheSelectionOfTheLastEditBox) {
    QLineEdit& pass = Row(15);
    pass.setFocus();
    pass.setText(QStringLiteral("Put your stone once again!"));
    // "Put your " fills positions 0 to 8, so five characters from position 9 are "stone".
    pass.setSelection(9, 5);
    // A known value on the clipboard, so that a copy that does nothing is noticed.
    QApplication::clipboard()->setText(QStringLiteral("before"));

    QWidget* copy = frame.ToolBar()->widgetForAction(frame.Action(Command::Copy));
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("stone"));
    EXPECT_EQ(QApplication::focusWidget(), &pass) << "toolbar buttons take no focus";

    // Cut works on the selection that Copy left in place. Taking "stone" out leaves the spaces on
    // both sides of it, hence the double space below.
    Trigger(Command::Cut);
    QLineEdit& wait = Row(16);
    wait.setFocus();
    Trigger(Command::Paste);
    EXPECT_EQ(pass.text(), QStringLiteral("Put your  once again!"));
    EXPECT_EQ(wait.text(), QStringLiteral("stone"));
}

// Uses no fixture, because the fixture's set-up shows and activates the frame, which would give an
// edit box the focus.
TEST(CustomizerFrameUnfocusedTest, ClipboardCommandsDoNothingBeforeAnyEditBoxHadTheFocus) {
    CustomizerFrame frame;  // never shown, so no edit box has had the focus
    frame.Form().RowEdit(0)->setText(QStringLiteral("kept"));
    // The selection gives Cut something to take and the clipboard gives Paste something to insert.
    // If both stay as they were, the commands found no edit box to act on.
    frame.Form().RowEdit(0)->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    frame.Action(Command::Cut)->trigger();
    frame.Action(Command::Paste)->trigger();
    EXPECT_EQ(frame.Form().RowEdit(0)->text(), QStringLiteral("kept"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pasted"));
}

TEST_F(CustomizerFrameTest, ViewTogglesHideAndShowTheBarsWithTheirCheckMarks) {
    struct Toggle {
        Command command;
        QWidget* bar;
    };
    // Both bars start visible and checked, so the first trigger hides the bar and the second
    // brings it back. The check mark and the visibility are tested together, since they must not
    // drift apart.
    for (const Toggle& toggle : {Toggle{Command::ToggleToolBar, frame.ToolBar()},
                                 Toggle{Command::ToggleStatusBar, frame.statusBar()}}) {
        QAction* action = frame.Action(toggle.command);
        EXPECT_TRUE(action->isChecked());
        Trigger(toggle.command);
        EXPECT_FALSE(action->isChecked());
        EXPECT_FALSE(toggle.bar->isVisible());
        EXPECT_TRUE(frame.menuBar()->isVisible()) << "the menu stays";
        Trigger(toggle.command);
        EXPECT_TRUE(action->isChecked());
        EXPECT_TRUE(toggle.bar->isVisible());
    }
    // Hiding and showing could change where the toolbar is docked, so its top is compared with the
    // bottom of the menu bar.
    EXPECT_LT(frame.menuBar()->geometry().bottom(), frame.ToolBar()->geometry().top())
        << "the toolbar is back on a row of its own";
}

TEST_F(CustomizerFrameTest, AHighlightedMenuItemShowsItsPromptUntilTheMenuCloses) {
    QMenu* file = frame.menuBar()->actions().front()->menu();
    // Unlike exec, popup returns at once, so the test can go on while the menu is open.
    file->popup(frame.mapToGlobal(QPoint(0, 0)));
    // Makes the item active as pointing at it would, which sends its prompt to the status bar.
    file->setActiveAction(frame.Action(Command::SaveAs));
    EXPECT_EQ(frame.statusBar()->currentMessage(),
              QStringLiteral("Save the active document with a new name"));
    file->hide();
    // currentMessage covers only temporary messages. Empty means that the prompt has gone and the
    // path of the pack can be seen again.
    EXPECT_EQ(frame.statusBar()->currentMessage(), QString());
    EXPECT_EQ(StatusAfterIdle(), folder.File(QStringLiteral("ZenriDravel.ini")));
}

// The icon is image `index` of the toolbar strip, its button-face grey see-through.
void ExpectStripImageOnClearGround(const QIcon& icon, int index) {
    const QImage strip = Resources::Bitmap(128);
    const QImage image = icon.pixmap(16, 15).toImage();
    // The loops below read fixed coordinates, so a wrong size must end the function before any
    // pixel is read.
    ASSERT_EQ(image.size(), QSize(16, 15));
    int opaque = 0;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Images stand side by side, 16 pixels wide: index 2 covers columns 32 to 47 of the
            // strip.
            const QRgb source = strip.pixel(16 * index + x, y);
            const bool ground = source == qRgb(192, 192, 192);
            // The transparency must be exact: the grey ground has alpha 0 and other colours have
            // 255, with nothing in between.
            EXPECT_EQ(qAlpha(image.pixel(x, y)), ground ? 0 : 255) << x << ", " << y;
            opaque += ground ? 0 : 1;
        }
    }
    // An image that is nothing but ground would pass the checks above, so at least one visible
    // pixel is required.
    EXPECT_GT(opaque, 0);
}

TEST_F(CustomizerFrameTest, ToolbarButtonsAreInOrderWithTooltipsAndTheirImagesInTheMenus) {
    int index = 0;
    QStringList seen;
    for (QAction* action : frame.ToolBar()->actions()) {
        // Separators are actions too. Writing them as "|" lets one string check both the order and
        // the grouping.
        seen << (action->isSeparator() ? QStringLiteral("|") : action->toolTip());
    }
    EXPECT_EQ(seen.join(u' '), QStringLiteral("New Open Save | Cut Copy Paste | About"));
    for (QAction* action : frame.ToolBar()->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        SCOPED_TRACE(action->toolTip().toStdString());
        // The index advances for buttons only, as separators have no image in the strip. Cut is
        // the fifth action but uses image 3.
        ExpectStripImageOnClearGround(action->icon(), index++);
        const QList<QObject*> users = action->associatedObjects();
        EXPECT_TRUE(std::any_of(users.begin(), users.end(), [](QObject* user) {
            return qobject_cast<QMenu*>(user);
        })) << "the same action, image and all, stands in a menu";
    }
}

TEST_F(CustomizerFrameTest, F1AndHelpAboutOpenTheAboutBox) {
    QStringList titles;
    // A modal box keeps its caller waiting, so the closing must be queued before the box opens.
    // The timer then fires inside the box's own event loop, notes the title and closes it, which
    // lets the test continue.
    const auto closeWhenShown = [&titles] {
        QTimer::singleShot(0, [&titles] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            titles << box->windowTitle();
            box->close();
        });
    };
    closeWhenShown();
    QTest::keyClick(&frame, Qt::Key_F1);
    closeWhenShown();
    Trigger(Command::About);
    // Two titles show that the key and the menu command each opened one box.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("About"), QStringLiteral("About")}));
}

TEST_F(CustomizerFrameTest, ExitClosesTheFrameWithoutAskingOrSaving) {
    // The spy has to be connected before Exit is triggered, or it would miss the signal.
    QSignalSpy closed(&frame, &CustomizerFrame::Closed);
    Row(0).setText(QStringLiteral("unsaved"));
    Trigger(Command::Exit);
    RunUntilIdle();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(QDir(folder.Path()).isEmpty()) << "nothing is saved";
}

TEST_F(CustomizerFrameTest, TheFrameIsHeldAtABottomEdgeOf600InsideTheWorkArea) {
    const QRect outer = frame.frameGeometry();
    const QRect area = frame.screen()->availableGeometry();
    // The height of the decoration above the client area. With a title bar of 30 the outer height
    // is 630, and 630 - 30 = 600.
    const int titleHeight = frame.geometry().top() - outer.top();
    EXPECT_EQ(outer.height() - titleHeight, 600) << "the bottom edge, seen from the client's top";
    // width() leaves out the window borders, so this is the client width alone.
    EXPECT_EQ(frame.width(), 920);
    // Only the left and top edges are checked, because on a small screen the frame may reach
    // beyond the right and bottom of the work area.
    EXPECT_GE(outer.left(), area.left());
    EXPECT_GE(outer.top(), area.top());
}

}  // namespace
