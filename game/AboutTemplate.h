// The description of an about box: its caption, font, size and controls, all in dialog units.
// Each program supplies its own as data; AboutDialog builds the window from it.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

struct AboutItem {
    enum class Kind {
        Icon,      // an icon resource at its natural size, top-left at the rectangle's corner
        Text,      // a centred static text, one line or several
        Button,    // the default push button; any press closes the box
        Picture,   // a bitmap resource at its natural size, top-left at the rectangle's corner
        GroupBox,  // a frame without a title
    };

    Kind kind;
    QRect units;
    QString text = {};
    int resource = 0;
};

struct AboutTemplate {
    QString caption;
    QSize units;
    int fontPointSize;
    std::vector<AboutItem> items;
};
