// Dialog units from a font's metrics.
#include "game/DialogUnits.h"

#include <QFontMetrics>

namespace {

// The average over the Latin letters, as the base unit is defined.
int AverageLetterWidth(const QFontMetrics& metrics) {
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return (metrics.horizontalAdvance(kLetters) / 26 + 1) / 2;
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    baseWidth = AverageLetterWidth(metrics);
    baseHeight = metrics.height();
}

QRect DialogUnits::ToPixels(const QRect& units) const {
    const QPoint topLeft(units.x() * baseWidth / 4, units.y() * baseHeight / 8);
    return QRect(topLeft, ToPixels(units.size()));
}

QSize DialogUnits::ToPixels(const QSize& units) const {
    return QSize(units.width() * baseWidth / 4, units.height() * baseHeight / 8);
}
