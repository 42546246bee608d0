/*
 * Places the controls by hand during construction: positions pass through Units, which measures
 * the font the dialog has at that moment. Nothing lays them out again, so a font set later leaves
 * them where they are. The dialog owns the controls and deletes them.
 */
#include "editor/CustomizerAboutBox.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/Resources.h"

namespace {

constexpr int kIcon = 128;
constexpr int kPicture = 101;

}  // namespace

CustomizerAboutBox::CustomizerAboutBox(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(Units(0, 0, 187, 102).size());

    auto* group = new QGroupBox(this);
    // The labels are siblings of this group, not its children, so their coordinates also count
    // from the dialog's corner.
    group->setGeometry(Units(7, 7, 115, 88));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(Resources::Icon(kIcon).pixmap(32, 32));
    icon->setGeometry(QRect(Units(55, 26, 0, 0).topLeft(), QSize(32, 32)));

    auto* text = new QLabel(QStringLiteral("DravelCustomizer Application v1.1"), this);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setWordWrap(true);
    text->setGeometry(Units(7, 57, 114, 32));

    // Shown at its own size, as a picture control shows a bitmap.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setPixmap(QPixmap::fromImage(Resources::Bitmap(kPicture)));
    // Only the corner is scaled. The size hint follows the pixmap, so the pixmap has to be set
    // first.
    picture->setGeometry(QRect(Units(130, 7, 43, 52).topLeft(), picture->sizeHint()));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setGeometry(Units(130, 81, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Four horizontal units to the average character width, eight vertical ones to the line height.
QRect CustomizerAboutBox::Units(int x, int y, int width, int height) const {
    const QFontMetrics metrics(font());
    const int baseX = metrics.horizontalAdvance(
                          QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                      52;
    const int baseY = metrics.height();
    // Multiplying first keeps the fraction: with baseX 7, 187 units give 1309 / 4 = 327 pixels,
    // where dividing first would give 187.
    return QRect(x * baseX / 4, y * baseY / 8, width * baseX / 4, height * baseY / 8);
}
