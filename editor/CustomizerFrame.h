// The editor's main window: the menu bar, the toolbar and the status bar around the form of 18
// rows. It carries out the commands (file, clipboard, view, about), keeps the title naming the
// pack, and shows the full pack path in the status bar whenever the event loop goes idle.
// Interface thread only.
#pragma once

#include <QMainWindow>
#include <QString>

#include <functional>
#include <map>
#include <optional>

#include "editor/CustomizerCommands.h"
#include "editor/LanguagePackForm.h"

class QFileDialog;
class QLabel;
class QLineEdit;
class QToolBar;

class CustomizerFrame : public QMainWindow {
    Q_OBJECT

public:
    // What the program ends with after the frame has closed.
    static constexpr int kExitCode = 1;
    static const QString kApplicationName;

    enum class FileDialogMode { Open, Save };

    // Test seam: while set, ChoosePackFile hands the prepared dialog to the hook instead of
    // showing it; the hook gives the chosen path, or nullopt for a cancel. Empty function: off.
    using FileDialogHook = std::function<std::optional<QString>(QFileDialog&)>;
    static void SetFileDialogHook(FileDialogHook hook);

    CustomizerFrame();

    // Asks for a pack file; Open reads it, Save As writes it. A cancel changes nothing.
    void ChoosePackFile(FileDialogMode mode);

    LanguagePackForm& Form() { return form; }
    QAction* Action(Command command) const { return actions.at(command); }
    QToolBar* ToolBar() const { return toolBar; }
    // The status bar's own text, under any prompt a highlighted menu item puts over it.
    QString StatusText() const;

signals:
    // The frame has closed; the program should end with kExitCode.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // None: the View menu alone shows and hides the bars, so its check marks stay true.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void PlaceFrame();

    void OnCommand(Command command);
    void NewPack();
    void OnFocusedEdit(void (*operation)(QLineEdit&));
    void OnIdle();
    void ShowTitle(const QString& fileName);
    void Save();
    void ReportSaveFailure(const QString& path, const QString& reason);
    void ShowAbout();

    LanguagePackForm form;
    std::map<Command, QAction*> actions;
    QToolBar* toolBar = nullptr;
    QLabel* statusPane = nullptr;
};
