/*
 * Shows a modal box or sounds a beep, unless a hook is installed to receive the request instead.
 * Show and Beep both look at the one shared hook first, so a change made by SetTestHook counts
 * from the next call. Without a hook, Beep tries the desktop's event sound and falls back to Qt's
 * beep.
 */
#include "platform/MessageBox.h"

#include <canberra.h>

#include <QApplication>
#include <QMessageBox>

namespace {

std::function<void(const MessageBox::Shown&)>& Hook() {
    static std::function<void(const MessageBox::Shown&)> hook;
    return hook;
}

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The desktop's event sound; false when there is no sound theme, server or device for it.
bool PlayEventSound(const char* eventId) {
    // Created on the first unhooked beep and then kept; a failed creation is kept as null too, so
    // later beeps go straight to the fallback.
    static ca_context* context = [] {
        ca_context* made = nullptr;
        return ca_context_create(&made) == CA_SUCCESS ? made : nullptr;
    }();
    return context != nullptr &&
           ca_context_play(context, 0, CA_PROP_EVENT_ID, eventId, nullptr) == CA_SUCCESS;
}

}  // namespace

void MessageBox::Show(QWidget* owner, const QString& text, const QString& caption,
                      MessageIcon icon) {
    // A copy: the hook may replace itself while it runs.
    if (const auto hook = Hook()) {
        hook(Shown{text, caption, icon, false});
        return;
    }
    QMessageBox box(QtIcon(icon), caption, text, QMessageBox::Ok, owner);
    // Window modality blocks the owner's window; without an owner there is none to block, so the
    // box blocks the whole application.
    box.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}

void MessageBox::Beep() {
    if (const auto hook = Hook()) {
        hook(Shown{QString(), QString(), MessageIcon::Information, true});
        return;
    }
    if (!PlayEventSound("dialog-information")) {
        QApplication::beep();
    }
}

void MessageBox::SetTestHook(std::function<void(const Shown&)> hook) {
    Hook() = std::move(hook);
}
