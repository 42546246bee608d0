// The form as a person sees it: rows at their places, shifted by the scroll position whatever the
// scroll bars or a size change did; Tab in row order; the edit box that last had the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "editor/LanguagePackForm.h"

namespace {

// Tests the form as a window of its own, without the frame around it. Tests set the client size
// first and scroll afterwards, since the size decides how far the bars can go.
class FormLayoutTest : public ::testing::Test {
protected:
    LanguagePackForm form;

    void SetUp() override { form.show(); }

    // Sizes the form so that its client area, the part inside the frame and the scroll bars,
    // is width × height; the bars come and go with the ranges, so this takes a few rounds.
    void SetClientSize(int width, int height) {
        // Each round adds the difference between the wanted and the present viewport: from 700 x
        // 500 to 905 x 735 the form grows by 205 x 235. That may make the bars vanish and the
        // viewport too large, which the next round corrects. Four rounds are the limit, so a size
        // that never settles fails below instead of looping forever.
        for (int round = 0; round < 4 && form.viewport()->size() != QSize(width, height); ++round) {
            form.resize(form.size() + QSize(width, height) - form.viewport()->size());
        }
        ASSERT_EQ(form.viewport()->size(), QSize(width, height));
    }
    QScrollBar& Vertical() { return *form.verticalScrollBar(); }
    QScrollBar& Horizontal() { return *form.horizontalScrollBar(); }

    // Every caption and edit box stands at its place in the virtual area less (x, y).
    void ExpectRowsShiftedBy(int x, int y) {
        for (int row = 0; row < LanguagePackForm::kRowCount; ++row) {
            SCOPED_TRACE(row);
            // Rows are 40 pixels apart and the first starts at 15: row 3 scrolled by 100 stands at
            // 15 + 120 - 100 = 35.
            const int top = 15 + 40 * row - y;
            EXPECT_EQ(form.RowCaption(row)->geometry(), QRect(15 - x, top, 400, 25));
            EXPECT_EQ(form.RowEdit(row)->geometry(), QRect(440 - x, top, 450, 25));
        }
    }
};

TEST_F(FormLayoutTest, AClientAreaHoldingTheWholeFormHasNothingToScroll) {
    // The first size is the exact extent of the form, the smallest at which both ranges are 0; the
    // second leaves room to spare.
    for (const QSize client : {QSize(905, 735), QSize(1200, 900)}) {
        SCOPED_TRACE(client.width());
        SetClientSize(client.width(), client.height());
        EXPECT_EQ(Horizontal().maximum(), 0);
        EXPECT_EQ(Vertical().maximum(), 0);
        // Scroll requests without a range must leave the rows where they are.
        Vertical().triggerAction(QAbstractSlider::SliderToMaximum);
        Horizontal().triggerAction(QAbstractSlider::SliderPageStepAdd);
        ExpectRowsShiftedBy(0, 0);
    }
}

TEST_F(FormLayoutTest, RangesAreWhatTheFormExceedsTheClientAreaBy) {
    // The form is 905 x 735, so 905 - 700 = 205 and 735 - 500 = 235 remain to be scrolled.
    SetClientSize(700, 500);
    EXPECT_EQ(Horizontal().maximum(), 205);
    EXPECT_EQ(Vertical().maximum(), 235);
    ExpectRowsShiftedBy(0, 0);
}

TEST_F(FormLayoutTest, EveryCaptionFitsItsColumnWhole) {
    for (int row = 0; row < LanguagePackForm::kRowCount; ++row) {
        const QLabel& caption = *form.RowCaption(row);
        // Text width depends on the font in use, so each caption is measured with its own metrics.
        EXPECT_LE(caption.fontMetrics().horizontalAdvance(caption.text()),
                  caption.contentsRect().width())
            << caption.text().toStdString();
    }
}

struct StepCase {
    const char* name;
    int clientHeight;  // the range is 735 less this
    int start;
    QAbstractSlider::SliderAction action;
    int expected;
};

TEST_F(FormLayoutTest, ScrollRequestsMoveTheRowsByLinesPagesAndToTheEnds) {
    // A page is a fifth of the range: 235 / 5 = 47, so 10 goes to 57 and paging up from 10 stops
    // at 0. At height 732 the range is 3 and a fifth rounds down to 0, which would not move at
    // all, so paging goes straight to the end.
    const StepCase cases[] = {
        {"line down", 500, 0, QAbstractSlider::SliderSingleStepAdd, 1},
        {"line up", 500, 10, QAbstractSlider::SliderSingleStepSub, 9},
        {"line down at the end", 500, 235, QAbstractSlider::SliderSingleStepAdd, 235},
        {"page down, a fifth of 235", 500, 10, QAbstractSlider::SliderPageStepAdd, 57},
        {"page up stops at the top", 500, 10, QAbstractSlider::SliderPageStepSub, 0},
        {"page down under 5 pixels goes to the end", 732, 1, QAbstractSlider::SliderPageStepAdd, 3},
        {"page up under 5 pixels goes to the top", 732, 2, QAbstractSlider::SliderPageStepSub, 0},
        {"to the bottom", 500, 0, QAbstractSlider::SliderToMaximum, 235},
        {"to the top", 500, 100, QAbstractSlider::SliderToMinimum, 0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The width equals that of the whole form, so there is nothing to scroll sideways and the
        // rows move only vertically.
        SetClientSize(905, c.clientHeight);
        // The start is set after the size, because the bar limits its value to the range it has at
        // that moment.
        Vertical().setValue(c.start);
        Vertical().triggerAction(c.action);
        EXPECT_EQ(Vertical().value(), c.expected);
        ExpectRowsShiftedBy(0, c.expected);
    }
}

TEST_F(FormLayoutTest, ScrollBarClicksAndThumbDragsMoveTheRows) {
    SetClientSize(700, 500);
    QScrollBar& bar = Vertical();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() - 3));
    EXPECT_EQ(bar.value(), 1) << "the lower arrow moves one pixel";

    bar.setSliderDown(true);  // dragging: every position the thumb passes counts at once
    bar.setSliderPosition(123);
    bar.setSliderDown(false);
    EXPECT_EQ(bar.value(), 123);

    // The axes are independent: the horizontal step moves x by 1 and leaves the vertical 123
    // alone.
    Horizontal().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ExpectRowsShiftedBy(1, 123);
}

TEST_F(FormLayoutTest, ARangeShrinkingBelowThePositionPullsTheRowsBack) {
    SetClientSize(700, 500);
    Vertical().triggerAction(QAbstractSlider::SliderToMaximum);
    Horizontal().triggerAction(QAbstractSlider::SliderToMaximum);

    // The bars stood at 235 and 205. The new ranges are 735 - 635 = 100 and 905 - 800 = 105, so
    // both positions are cut back and the rows have to follow.
    SetClientSize(800, 635);
    EXPECT_EQ(Vertical().value(), 100);
    EXPECT_EQ(Horizontal().value(), 105);
    ExpectRowsShiftedBy(105, 100);

    SetClientSize(905, 735);
    ExpectRowsShiftedBy(0, 0);
    EXPECT_EQ(Vertical().maximum(), 0);
}

// Adds an active window to the layout fixture, since without one no edit box can really hold the
// focus. The base set-up runs first because a window must be shown before it can become active.
class FormFocusTest : public FormLayoutTest {
protected:
    void SetUp() override {
        FormLayoutTest::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

TEST_F(FormFocusTest, TheFirstEditBoxHasTheFocusAndTabFollowsTheRows) {
    EXPECT_EQ(form.GetFocusedEdit(), form.RowEdit(0));
    form.RowEdit(10)->setFocus();
    QTest::keyClick(form.RowEdit(10), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.RowEdit(11));
    EXPECT_EQ(form.GetFocusedEdit(), form.RowEdit(11));
}

TEST_F(FormFocusTest, TheFocusedEditIsTheLastThatHadTheFocus) {
    form.RowEdit(15)->setFocus();
    form.RowEdit(15)->clearFocus();
    // Nothing has the focus now, yet the form still remembers row 15. This lets a command find its
    // edit box after the focus has gone.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(form.GetFocusedEdit(), form.RowEdit(15));
}

TEST(FormFocusBeforeShowTest, NoEditBoxHasHadTheFocusBeforeTheFormIsShown) {
    LanguagePackForm form;
    // Null is a regular answer here, so callers have to check for it.
    EXPECT_EQ(form.GetFocusedEdit(), nullptr);
}

}  // namespace
