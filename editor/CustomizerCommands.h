// The editor's commands in one table: number, menu text, status-bar prompt and tooltip, toolbar
// image and key. The menus and the toolbar are laid out from the same numbers, so that a command
// reads the same wherever a person meets it.
#pragma once

#include <QString>

#include <span>

class QAction;
class QImage;
class QObject;

enum class Command {
    Separator = 0,  // in a layout: a line between groups
    New = 57600,
    Open = 57601,
    Save = 57603,
    SaveAs = 57604,
    Copy = 57634,
    Cut = 57635,
    Paste = 57637,
    About = 57664,
    Exit = 57665,
    ToggleToolBar = 59392,
    ToggleStatusBar = 59393,
};

struct CommandInfo {
    Command command;
    const char* menuText;     // after a tab, the key the menu shows beside the item
    const char* description;  // the prompt, a line break, the tooltip
    int image;                // in the toolbar strip; -1 for none
    const char* shortcut;     // the frame's own key; null where the edit box's keys do the work
    bool checkable;
};

struct MenuLayout {
    const char* title;
    std::span<const Command> items;
};

class CustomizerCommands {
public:
    static constexpr int kImageWidth = 16;
    static constexpr int kImageHeight = 15;

    static std::span<const CommandInfo> All();
    static std::span<const MenuLayout> Menus();
    static std::span<const Command> ToolBar();

    // The command's action, its image cut from `strip` (seven images side by side).
    static QAction* MakeAction(const CommandInfo& info, const QImage& strip, QObject* parent);
    // The status-bar text while no menu item is highlighted, before the pack path replaces it.
    static QString Ready();
};
