// Dialog units, the font-relative measure the programs' dialog templates are written in: a
// horizontal unit is a quarter of the font's average character width, a vertical unit an eighth
// of its height. Converting through the font the dialog really uses keeps a template's controls
// in proportion to its text whatever font the desktop supplies.
#pragma once

#include <QFont>
#include <QRect>

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    QRect ToPixels(const QRect& units) const;
    QSize ToPixels(const QSize& units) const;

private:
    int baseWidth;
    int baseHeight;
};
