// The game window's own menu, opened by a right click on the dialog. On Linux the window manager
// owns the real system menu, so this menu offers the standard window commands itself, in Qt's
// own translated wording, and after them, in a build that has one, a separator and the about
// item.
#pragma once

#include <QString>
#include <functional>

class QMenu;
class QWidget;

class WindowMenu {
public:
    // A new menu for `window`, deleted when it closes. `aboutText` empty: no about item.
    static QMenu* Build(QWidget* window, const QString& aboutText, std::function<void()> onAbout);
};
