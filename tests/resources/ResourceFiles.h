// Reading what the embedded files say about themselves, for the resource tests: a bitmap's
// header, an icon's directory, a table's numbers of one kind, and simple pixel checks.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <set>
#include <vector>

namespace resources_test {

// The fields of a BMP file's information header that decide its format.
struct BmpFormat {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int compression = -1;
};
// Empty fields (width 0) when `bmp` is not a BMP file.
BmpFormat ReadBmpFormat(const QByteArray& bmp);

// One image of an icon file, as its directory entry and its own header give it.
struct IconEntry {
    int width = 0;
    int height = 0;
    int colours = 0;
    int bitsPerPixel = 0;
};
// Empty when `ico` is not an icon file.
std::vector<IconEntry> ReadIconEntries(const QByteArray& ico);

// The raw bytes of the embedded ":/<kind>/<number>".
QByteArray RawResource(const char* kind, int number);

// The numbers present in the embedded table under `kind`.
std::set<int> NumbersOf(const char* kind);

inline bool SameColour(QRgb a, QRgb b) {
    return qRed(a) == qRed(b) && qGreen(a) == qGreen(b) && qBlue(a) == qBlue(b);
}

}  // namespace resources_test
