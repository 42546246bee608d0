/*
 * Holds constant tables and turns their rows into actions. The menu and toolbar layouts name
 * commands by number, and the frame makes one action per row before it looks those numbers up, so
 * a command placed in a layout needs a row here too. The spans handed out point into static arrays
 * and stay valid for the whole run.
 */
#include "editor/CustomizerCommands.h"

#include <QAction>
#include <QBitmap>
#include <QColor>
#include <QImage>
#include <QPixmap>

namespace {

// The clipboard rows show a key after the tab but have a null shortcut, so the frame's actions do
// not take Ctrl+X, Ctrl+C or Ctrl+V from the edit box.
constexpr CommandInfo kCommands[] = {
    {Command::New, "&New\tCtrl+N", "Create a new document\nNew", 0, "Ctrl+N", false},
    {Command::Open, "&Open...\tCtrl+O", "Open an existing document\nOpen", 1, "Ctrl+O", false},
    {Command::Save, "&Save\tCtrl+S", "Save the active document\nSave", 2, "Ctrl+S", false},
    {Command::SaveAs, "Save &As...", "Save the active document with a new name\nSave As", -1,
     nullptr, false},
    {Command::Exit, "E&xit", "Quit the application; prompts to save documents\nExit", -1, nullptr,
     false},
    {Command::Cut, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard\nCut", 3, nullptr,
     false},
    {Command::Copy, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard\nCopy", 4,
     nullptr, false},
    {Command::Paste, "&Paste\tCtrl+V", "Insert Clipboard contents\nPaste", 5, nullptr, false},
    {Command::ToggleToolBar, "&Toolbar", "Show or hide the toolbar\nToggle ToolBar", -1, nullptr,
     true},
    {Command::ToggleStatusBar, "&Status Bar", "Show or hide the status bar\nToggle StatusBar", -1,
     nullptr, true},
    {Command::About, "&About DravelCustomizer...", "Show the program's name and version\nAbout", 6,
     nullptr, false},
};

// Separator has no row in kCommands, so whoever walks a layout must test for it before looking up
// an action.
constexpr Command kFileMenu[] = {Command::New,    Command::Open,      Command::Save,
                                 Command::SaveAs, Command::Separator, Command::Exit};
constexpr Command kEditMenu[] = {Command::Cut, Command::Copy, Command::Paste};
constexpr Command kViewMenu[] = {Command::ToggleToolBar, Command::ToggleStatusBar};
constexpr Command kHelpMenu[] = {Command::About};

constexpr MenuLayout kMenus[] = {
    {"&File", kFileMenu},
    {"&Edit", kEditMenu},
    {"&View", kViewMenu},
    {"&Help", kHelpMenu},
};

constexpr Command kToolBar[] = {Command::New,       Command::Open,      Command::Save,
                                Command::Separator, Command::Cut,       Command::Copy,
                                Command::Paste,     Command::Separator, Command::About};

// The strip's grey background shows the toolbar's own colour through it.
QIcon ImageOf(const QImage& strip, int index) {
    // An index of -1 or a strip that did not load gives an empty icon, and a toolbar button then
    // falls back to its icon text.
    if (strip.isNull() || index < 0) {
        return QIcon();
    }
    // Image 3, for example, starts at x = 48 and covers columns 48 to 63.
    const QImage image =
        strip.copy(index * CustomizerCommands::kImageWidth, 0, CustomizerCommands::kImageWidth,
                   CustomizerCommands::kImageHeight);
    QPixmap pixmap = QPixmap::fromImage(image);
    // MaskInColor makes the matching pixels transparent. The match is exact, so a slightly
    // different grey stays visible.
    pixmap.setMask(pixmap.createMaskFromColor(QColor(192, 192, 192), Qt::MaskInColor));
    return QIcon(pixmap);
}

}  // namespace

std::span<const CommandInfo> CustomizerCommands::All() {
    return kCommands;
}
std::span<const MenuLayout> CustomizerCommands::Menus() {
    return kMenus;
}
std::span<const Command> CustomizerCommands::ToolBar() {
    return kToolBar;
}

QAction* CustomizerCommands::MakeAction(const CommandInfo& info, const QImage& strip,
                                        QObject* parent) {
    auto* action =
        new QAction(ImageOf(strip, info.image), QString::fromLatin1(info.menuText), parent);
    // value() gives an empty string for a missing part, so a description without a line break
    // leaves the tooltip empty instead of failing.
    const QStringList description = QString::fromLatin1(info.description).split(u'\n');
    action->setStatusTip(description.value(0));
    action->setToolTip(description.value(1));
    action->setIconText(description.value(1));  // a button without its image shows this
    if (info.shortcut) {
        action->setShortcut(QKeySequence(QString::fromLatin1(info.shortcut)));
    }
    action->setCheckable(info.checkable);
    // A checkable command starts checked, matching a bar that starts visible. It must be made
    // checkable first, because Qt ignores setChecked on an action that is not.
    action->setChecked(info.checkable);
    return action;
}

QString CustomizerCommands::Ready() {
    return QStringLiteral("Ready");
}
