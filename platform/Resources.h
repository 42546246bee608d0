// The running program's embedded resources, found by the numbers its own resource table gives
// them. Each program embeds one table (bitmaps, waves, icons under ":/bitmap/N", ":/wave/N" and
// ":/icon/N"), so the same code loads different art in DravelMFC and DravelWTL by number alone.
// A number the table lacks gives a null image, empty data or a null icon; nothing throws.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

class Resources {
public:
    static QImage Bitmap(int number);
    // The whole RIFF/WAVE file.
    static QByteArray Wave(int number);
    static QIcon Icon(int number);
    static bool Has(const char* kind, int number);
};
