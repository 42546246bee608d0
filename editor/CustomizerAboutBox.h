// The editor's about box: the program's icon and name in a group on the left, a picture on the
// right and an OK button below it. Placed in dialog units of its own font (a quarter of the
// average character width, an eighth of the line height), so it keeps its proportions whatever
// the font. OK and Esc close it.
#pragma once

#include <QDialog>

class CustomizerAboutBox : public QDialog {
    Q_OBJECT

public:
    // Modal over `owner`, centred on it.
    explicit CustomizerAboutBox(QWidget* owner);

private:
    // A rectangle given in dialog units, in pixels of this box's font.
    QRect Units(int x, int y, int width, int height) const;
};
