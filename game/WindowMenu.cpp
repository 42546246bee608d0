// The standard window commands, and the about item after them.
#include "game/WindowMenu.h"

#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <QWindow>

namespace {

// Qt translates these for its sub-window menus; the same words serve a top-level window.
QString Standard(const char* text) {
    return QCoreApplication::translate("QMdiSubWindow", text);
}

void AddStandardItems(QMenu* menu, QWidget* window) {
    const bool maximised = window->isMaximized();
    menu->addAction(Standard("&Restore"), window, &QWidget::showNormal)->setEnabled(maximised);
    menu->addAction(Standard("&Move"), window, [window] {
        if (window->windowHandle() != nullptr) {
            window->windowHandle()->startSystemMove();
        }
    });
    menu->addAction(Standard("Mi&nimize"), window, &QWidget::showMinimized);
    menu->addAction(Standard("Ma&ximize"), window, &QWidget::showMaximized)->setEnabled(!maximised);
    menu->addSeparator();
    menu->addAction(Standard("&Close"), window, &QWidget::close);
}

}  // namespace

QMenu* WindowMenu::Build(QWidget* window, const QString& aboutText, std::function<void()> onAbout) {
    auto* menu = new QMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddStandardItems(menu, window);
    if (!aboutText.isEmpty()) {
        menu->addSeparator();
        menu->addAction(aboutText, window, std::move(onAbout));
    }
    return menu;
}
