// The modal about box of the game. It is built from the running program's AboutTemplate, so the
// two builds show their own captions, texts, icon and picture through one piece of code. The
// button, Enter, Escape and the close box all end it.
#pragma once

#include <QDialog>

struct AboutTemplate;

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(const AboutTemplate& about, QWidget* owner);

private:
    void AddItems(const AboutTemplate& about);
};
