// A picture to draw with: an off-screen bitmap (the board's back buffer) or a resource bitmap,
// with the few transfers the board needs: plain copy, AND-combine, white fill and a
// nearest-neighbour stretch onto a widget. Pixels are kept as 32-bit RGB whatever the source
// format, so AND-combining works on true colour values.
//
// Not thread-safe: the owner serialises use (the board holds its drawLock).
#pragma once

#include <QImage>

class QPainter;
class QRect;

class Surface {
public:
    Surface() = default;
    // A surface of the given size, white.
    Surface(int width, int height);
    // The program's resource bitmap `number`; a null surface when the table lacks it.
    static Surface FromResource(int number);
    // A copy of `picture` in 32-bit RGB; a null picture gives a null surface.
    static Surface FromImage(const QImage& picture);

    bool IsNull() const { return image.isNull(); }
    const QImage& Image() const { return image; }

    void FillWhite();
    // Copies the whole of `source` with its top-left corner at (x, y); parts outside are clipped.
    void Copy(const Surface& source, int x, int y);
    // Each pixel of the area becomes the bitwise AND of itself and the source pixel.
    void AndCombine(const Surface& source, int x, int y);
    // Scales the whole surface onto `target` of `painter`, dropping or repeating whole pixels.
    void StretchOnto(QPainter& painter, const QRect& target) const;

private:
    explicit Surface(QImage picture);
    void Blend(const Surface& source, int x, int y, int mode);

    QImage image;
};
