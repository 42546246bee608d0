/*
 * Puts a caption and an edit box on a scrolling viewport for each language-pack key, and moves the
 * texts between the boxes and the pack file through PrivateProfile. The constructor makes the rows
 * first, because a change of range can place them at once. A scroll action passes through
 * OnScrollAction to the slider, and the changed value brings scrollContentsBy, which places the
 * rows anew. Loading and saving share the path held in packDirectory and packFileName.
 */
#include "editor/LanguagePackForm.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "editor/FormScroll.h"
#include "editor/PackPath.h"
#include "editor/PackValue.h"
#include "editor/SaveFailure.h"
#include "platform/PrivateProfile.h"
#include "platform/SystemFacts.h"

namespace {

const QString kDefaultFileName = QString::fromLatin1(kLanguagePackFileName);

// The view borrows the string's characters and must not outlive `text`; a temporary lasts until
// the end of the full expression, which covers the call in WriteRow.
std::u16string_view View(const QString& text) {
    return std::u16string_view(QStringView(text).utf16(), static_cast<std::size_t>(text.size()));
}

// A caption wider than its column is drawn in a smaller size of its font rather than cut off on
// the left, so that the person can read which text the row holds.
void FitToWidth(QLabel& caption, int width) {
    QFont font = caption.font();
    // A caption still too wide once the size is down to 6 points is left so. A font sized in
    // pixels reports a point size of -1, so the loop leaves it alone.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(caption.text()) > width) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    caption.setFont(font);
}

ScrollRequest RequestOf(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            return ScrollRequest::LineBack;
        case QAbstractSlider::SliderSingleStepAdd:
            return ScrollRequest::LineForward;
        case QAbstractSlider::SliderPageStepSub:
            return ScrollRequest::PageBack;
        case QAbstractSlider::SliderPageStepAdd:
            return ScrollRequest::PageForward;
        case QAbstractSlider::SliderMove:
            return ScrollRequest::Thumb;
        case QAbstractSlider::SliderToMinimum:
            return ScrollRequest::ToStart;
        case QAbstractSlider::SliderToMaximum:
            return ScrollRequest::ToEnd;
        default:
            return ScrollRequest::None;
    }
}

}  // namespace

LanguagePackForm::LanguagePackForm(QWidget* parent)
    : QAbstractScrollArea(parent),
      // Empty when the current directory cannot be read, so that the pack path stays relative
      // to it rather than pointing at the root.
      startDirectory(QString::fromStdString(SystemFacts::CurrentDirectory())),
      packDirectory(startDirectory),
      packFileName(kDefaultFileName) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(1);
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, bar](int action) { OnScrollAction(bar, action); });
    }
    CreateRows();
    UpdateRanges();
    PlaceRows();
    rows[0].edit->setFocus();
}

void LanguagePackForm::CreateRows() {
    // The table's order does not matter, since editorRow picks the row. Its values must cover 0 to
    // 17, because the loop below reads through every row's key.
    for (const LanguagePackKey& key : kLanguagePackKeys) {
        rows[key.editorRow].key = &key;
    }
    // Made in row order, so that Tab walks the edit boxes from the top down.
    for (int i = 0; i < kRowCount; ++i) {
        Row& row = rows[i];
        row.caption = new QLabel(QString::fromUtf16(row.key->editorCaption), viewport());
        row.caption->setObjectName(QStringLiteral("caption%1").arg(1101 + i));
        row.caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FitToWidth(*row.caption, kCaptionWidth);
        row.edit = new QLineEdit(viewport());
        row.edit->setObjectName(QStringLiteral("edit%1").arg(1201 + i));
        row.edit->installEventFilter(this);
        row.caption->setBuddy(row.edit);
    }
}

// Every row stands at its place in the virtual area, shifted by the scroll position.
void LanguagePackForm::PlaceRows() {
    const int x = horizontalScrollBar()->value();
    const int y = verticalScrollBar()->value();
    for (int i = 0; i < kRowCount; ++i) {
        // Unscrolled, row 1 has its top at 15 + 40 = 55. Row 17 runs from 695 to 720, which leaves
        // a margin of 15 within the virtual height of 735.
        const int top = kMargin + kRowPitch * i - y;
        rows[i].caption->setGeometry(kMargin - x, top, kCaptionWidth, kRowHeight);
        rows[i].edit->setGeometry(kEditLeft - x, top, kEditWidth, kRowHeight);
    }
}

// A range that shrinks below the position pulls the position back to it (the scroll bar clamps
// its value, and scrollContentsBy follows).
void LanguagePackForm::UpdateRanges() {
    const int rangeX = FormScroll::Range(kVirtualWidth, viewport()->width());
    const int rangeY = FormScroll::Range(kVirtualHeight, viewport()->height());
    horizontalScrollBar()->setRange(0, rangeX);
    // A page is a fifth of the scroll range, not of the visible part: a range of 135 gives a page
    // of 27.
    horizontalScrollBar()->setPageStep(rangeX / 5);
    verticalScrollBar()->setRange(0, rangeY);
    verticalScrollBar()->setPageStep(rangeY / 5);
}

// Qt has already moved the slider its own way; put it where the form's arithmetic says.
void LanguagePackForm::OnScrollAction(QScrollBar* bar, int action) {
    // During actionTriggered, value() still holds the position before the action and
    // sliderPosition() the one Qt proposes. Qt takes the slider position as the new value after
    // the signal, so what is set here wins.
    const int position = bar->value();
    bar->setSliderPosition(FormScroll::NewPosition(RequestOf(action), position, bar->maximum(),
                                                   bar->sliderPosition()));
}

void LanguagePackForm::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateRanges();
}

void LanguagePackForm::scrollContentsBy(int, int) {
    // The deltas are not needed: PlaceRows works from the absolute scroll values, so repeated
    // calls cannot drift.
    PlaceRows();
}

bool LanguagePackForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < kRowCount; ++i) {
            if (rows[i].edit == watched) {
                // Losing the focus is not noted, so GetFocusedEdit still gives this box after a
                // menu has taken the focus.
                focusedRow = i;
            }
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

QLineEdit* LanguagePackForm::GetFocusedEdit() const {
    return focusedRow < 0 ? nullptr : rows[focusedRow].edit;
}

void LanguagePackForm::NewPack() {
    packDirectory = startDirectory;
    packFileName = kDefaultFileName;
    for (const Row& row : rows) {
        row.edit->clear();
    }
}

void LanguagePackForm::SetPackPath(const QString& path) {
    PackPath split = PackPath::Split(path);
    packDirectory = std::move(split.directory);
    packFileName = std::move(split.fileName);
}

void LanguagePackForm::LoadPack(const QString& path) {
    SetPackPath(path);
    const std::string file = GetPackPath().toStdString();
    for (const Row& row : rows) {
        const std::u16string value =
            PrivateProfile::GetString(kLanguagePackSection, row.key->key, u"", file);
        row.edit->setText(QString::fromStdU16String(value));
    }
}

bool LanguagePackForm::SavePack(QString* failureReason) {
    bool saved = true;
    for (const Row& row : rows) {
        const QString text = PackValue::Cut(row.edit->text());
        // Later rows are still written after a failure, but with a null pointer, so failureReason
        // keeps the reason of the first row that failed.
        if (!text.isEmpty() && !WriteRow(row, text, saved ? failureReason : nullptr)) {
            saved = false;
        }
    }
    return saved;
}

bool LanguagePackForm::WriteRow(const Row& row, const QString& text, QString* failureReason) const {
    const QString path = GetPackPath();
    // The protecting quotes go to the file alone; Reason is given the text without them.
    const bool written = PrivateProfile::WriteString(
        kLanguagePackSection, row.key->key, View(PackValue::Protected(text)), path.toStdString());
    if (!written && failureReason) {
        *failureReason = SaveFailure::Reason(path, text);
    }
    return written;
}

bool LanguagePackForm::SavePackAs(const QString& path, QString* failureReason) {
    // SavePack writes to the member path, so the new path must be set before saving and the old
    // one kept aside. Going back restores the path only: rows already written to the new file stay
    // there.
    const QString oldDirectory = packDirectory;
    const QString oldFileName = packFileName;
    SetPackPath(path);
    if (SavePack(failureReason)) {
        return true;
    }
    packDirectory = oldDirectory;
    packFileName = oldFileName;
    return false;
}
