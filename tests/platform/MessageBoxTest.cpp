// Message boxes and the beep: what the test seam sees, and the real box a person would see.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/MessageBox.h"

namespace {

// Checks message boxes in two ways: through a hook that records what would be shown, and as a real
// box that a timer reads and closes. The hook is shared by the whole process, so TearDown clears
// it after each test, which lets the second test get a real box.
class MessageBoxTest : public testing::Test {
protected:
    void TearDown() override { MessageBox::SetTestHook({}); }
};

TEST_F(MessageBoxTest, TheHookSeesEveryBoxAndBeepInsteadOfAPerson) {
    std::vector<MessageBox::Shown> shown;
    // The hook refers to this test's local vector; TearDown drops it before another test can show
    // a box.
    MessageBox::SetTestHook([&](const MessageBox::Shown& box) { shown.push_back(box); });
    MessageBox::Show(nullptr, "Out of Board Error", "DravelMFC", MessageIcon::None);
    MessageBox::Beep();
    MessageBox::Show(nullptr, "WAIT", "", MessageIcon::Warning);
    // The beep counts as an entry of its own, in call order between the two boxes.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Out of Board Error");
    EXPECT_EQ(shown[0].caption, "DravelMFC");
    EXPECT_EQ(shown[0].icon, MessageIcon::None);
    EXPECT_FALSE(shown[0].beep);
    EXPECT_TRUE(shown[1].beep);
    EXPECT_EQ(shown[1].icon, MessageIcon::Information);
    EXPECT_EQ(shown[2].caption, "");
    EXPECT_EQ(shown[2].icon, MessageIcon::Warning);
}

TEST_F(MessageBoxTest, TheRealBoxIsModalOverItsOwnerWithOneOkButton) {
    QWidget owner;
    owner.show();
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool modal = false;
    // Reads the open box and presses OK, as a person would.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // In a lambda this leaves only the lambda, not the test.
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        modal = box->isModal() && box->parentWidget() == &owner;
        // Has to come last, as the click closes the box whose properties are read above.
        box->button(QMessageBox::Ok)->click();
    });
    // Show returns only once the box is closed, so the timer is set beforehand and fires while the
    // box is open.
    MessageBox::Show(&owner, "You drew with your opponent", "Dravel", MessageIcon::Information);
    EXPECT_EQ(title, "Dravel");
    EXPECT_EQ(text, "You drew with your opponent");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(modal);
}

}  // namespace
