// Modal message boxes with one OK button and the information beep, as the board, the game dialog
// and the editor use them. Tests install a hook that sees every box and beep instead of a person.
#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class MessageIcon { None, Information, Warning, Error, Question };

class MessageBox {
public:
    // A modal box with one OK button, owned by `owner` (may be null), with `caption` as its title
    // (may be empty) and `icon`; returns when the person has dismissed it. Interface thread only.
    static void Show(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon);
    // The information beep: the desktop's "dialog-information" sound event where available, else
    // the display's bell. Interface thread only.
    static void Beep();

    // Test seam: while installed, Show and Beep show and sound nothing; they call the hook instead
    // (Show returns as soon as the hook returns; the hook may run nested event processing). A beep
    // reaches the hook with empty texts, the Information icon and `beep` set.
    struct Shown {
        QString text;
        QString caption;
        MessageIcon icon;
        bool beep;
    };
    static void SetTestHook(std::function<void(const Shown&)> hook);  // empty function: off
};
