// The about box, built control by control from its template.
#include "game/AboutDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "game/AboutTemplate.h"
#include "game/DialogUnits.h"
#include "platform/Resources.h"

namespace {

// The label takes the pixmap's own size, so only the corner of an item's rectangle matters for
// images. The parent deletes the label.
QLabel* ImageLabel(const QPixmap& pixmap, const QPoint& topLeft, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->move(topLeft);
    label->resize(pixmap.size());
    return label;
}

}  // namespace

// The font is set before anything is measured, because both the window size here and the control
// positions in AddItems are converted from dialog units through it.
AboutDialog::AboutDialog(const AboutTemplate& about, QWidget* owner) : QDialog(owner) {
    setWindowTitle(about.caption);
    QFont dialogFont = font();
    dialogFont.setPointSize(about.fontPointSize);
    setFont(dialogFont);
    setFixedSize(DialogUnits(dialogFont).ToPixels(about.units));
    AddItems(about);
}

void AboutDialog::AddItems(const AboutTemplate& about) {
    const DialogUnits units(font());
    for (const AboutItem& item : about.items) {
        // With a base width of 8 and a base height of 16, the corner (10, 20) in units becomes
        // pixel (20, 40).
        const QRect place = units.ToPixels(item.units);
        switch (item.kind) {
            case AboutItem::Kind::Icon:
                ImageLabel(Resources::Icon(item.resource).pixmap(32, 32), place.topLeft(), this);
                break;
            case AboutItem::Kind::Picture:
                ImageLabel(QPixmap::fromImage(Resources::Bitmap(item.resource)), place.topLeft(),
                           this);
                break;
            case AboutItem::Kind::Text: {
                auto* label = new QLabel(item.text, this);
                // Keeps Qt from reading markup into the template's text.
                label->setTextFormat(Qt::PlainText);
                label->setWordWrap(true);
                label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                label->setGeometry(place);
                break;
            }
            case AboutItem::Kind::Button: {
                auto* button = new QPushButton(item.text, this);
                // Makes Enter press this button, which ends the dialog through accept.
                button->setDefault(true);
                button->setGeometry(place);
                connect(button, &QPushButton::clicked, this, &QDialog::accept);
                break;
            }
            // No pointer is kept, since the dialog owns the box as its parent.
            case AboutItem::Kind::GroupBox:
                (new QGroupBox(this))->setGeometry(place);
                break;
        }
    }
}
