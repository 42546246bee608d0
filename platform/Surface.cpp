/*
 * Wraps a QImage that is either null or 32-bit RGB, and draws with QPainter. Copy and AndCombine
 * differ only in the composition mode they pass to Blend, where a null surface on either side
 * makes the call do nothing.
 */
#include "platform/Surface.h"

#include <QPainter>
#include <QRect>

#include "platform/Resources.h"

Surface::Surface(int width, int height) : image(width, height, QImage::Format_RGB32) {
    FillWhite();
}

Surface::Surface(QImage picture) : image(std::move(picture)) {}

Surface Surface::FromResource(int number) {
    return FromImage(Resources::Bitmap(number));
}

Surface Surface::FromImage(const QImage& picture) {
    return picture.isNull() ? Surface() : Surface(picture.convertToFormat(QImage::Format_RGB32));
}

void Surface::FillWhite() {
    image.fill(Qt::white);
}

void Surface::Copy(const Surface& source, int x, int y) {
    Blend(source, x, y, QPainter::CompositionMode_Source);
}

void Surface::AndCombine(const Surface& source, int x, int y) {
    Blend(source, x, y, QPainter::RasterOp_SourceAndDestination);
}

// The mode is an int because the header only forward-declares QPainter and so cannot name its
// nested enum.
void Surface::Blend(const Surface& source, int x, int y, int mode) {
    if (image.isNull() || source.IsNull()) {
        return;
    }
    QPainter painter(&image);
    painter.setCompositionMode(static_cast<QPainter::CompositionMode>(mode));
    painter.drawImage(x, y, source.image);
}

void Surface::StretchOnto(QPainter& painter, const QRect& target) const {
    if (image.isNull()) {
        return;
    }
    // The caller's painter may have smoothing on, which would mix neighbouring pixels. Both
    // settings stay changed on the painter after the call.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target, image, image.rect());
}
