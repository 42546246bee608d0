#include "editor/CustomizerFrame.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>

#include "editor/CustomizerAboutBox.h"
#include "editor/FrameGeometry.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"

namespace {

constexpr int kImageStrip = 128;
constexpr int kFrameIcon = 128;

CustomizerFrame::FileDialogHook fileDialogHook;

std::optional<QString> RunFileDialog(QFileDialog& dialog) {
    if (fileDialogHook) {
        return fileDialogHook(dialog);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

QWidget* ActiveWindowOr(QWidget* fallback) {
    QWidget* active = QApplication::activeWindow();
    return active ? active : fallback;
}

}  // namespace

const QString CustomizerFrame::kApplicationName = QStringLiteral("Zenri Dravel Customizer 1.1");

void CustomizerFrame::SetFileDialogHook(FileDialogHook hook) {
    fileDialogHook = std::move(hook);
}

CustomizerFrame::CustomizerFrame() : form(this) {
    ShowTitle(QString::fromLatin1(kLanguagePackFileName));
    setWindowIcon(Resources::Icon(kFrameIcon));
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    setCentralWidget(&form);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &CustomizerFrame::ShowAbout);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CustomizerFrame::OnIdle);
    PlaceFrame();
}

void CustomizerFrame::CreateActions() {
    const QImage strip = Resources::Bitmap(kImageStrip);
    for (const CommandInfo& info : CustomizerCommands::All()) {
        QAction* action = CustomizerCommands::MakeAction(info, strip, this);
        connect(action, &QAction::triggered, this,
                [this, command = info.command] { OnCommand(command); });
        actions[info.command] = action;
    }
}

void CustomizerFrame::CreateMenus() {
    for (const MenuLayout& layout : CustomizerCommands::Menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(layout.title));
        for (Command command : layout.items) {
            if (command == Command::Separator) {
                menu->addSeparator();
            } else {
                menu->addAction(Action(command));
            }
        }
    }
}

// Its buttons take no focus, so the clipboard commands still find the edit box the person was in.
void CustomizerFrame::CreateToolBar() {
    toolBar = addToolBar(QStringLiteral("Toolbar"));
    toolBar->setObjectName(QStringLiteral("toolbar"));
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(CustomizerCommands::kImageWidth, CustomizerCommands::kImageHeight));
    for (Command command : CustomizerCommands::ToolBar()) {
        if (command == Command::Separator) {
            toolBar->addSeparator();
        } else {
            toolBar->addAction(Action(command));
            toolBar->widgetForAction(Action(command))->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void CustomizerFrame::CreateStatusBar() {
    statusPane = new QLabel(CustomizerCommands::Ready());
    statusBar()->addWidget(statusPane, 1);
}

// A 920 × 750 client area with room for the bars, held at a bottom edge of 600, centred. The
// window is made first so that the decorations count where the platform knows them before the
// window is shown (a window manager that tells them only once it has framed the window is not
// counted).
void CustomizerFrame::PlaceFrame() {
    create();
    const int bars = 2 * menuBar()->sizeHint().height() + toolBar->sizeHint().height() +
                     statusBar()->sizeHint().height();
    const QMargins decorations = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect outer = FrameGeometry::InitialRect(decorations, bars);
    resize(outer.size().shrunkBy(decorations));
    move(FrameGeometry::CentredIn(outer, screen()->availableGeometry()).topLeft());
}

QString CustomizerFrame::StatusText() const {
    return statusPane->text();
}

void CustomizerFrame::OnCommand(Command command) {
    switch (command) {
        case Command::New:
            return NewPack();
        case Command::Open:
            return ChoosePackFile(FileDialogMode::Open);
        case Command::Save:
            return Save();
        case Command::SaveAs:
            return ChoosePackFile(FileDialogMode::Save);
        case Command::Exit:
            // Posted, as a close from the window manager would be; nothing asks or saves.
            return void(QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection));
        case Command::Cut:
            return OnFocusedEdit([](QLineEdit& edit) { edit.cut(); });
        case Command::Copy:
            return OnFocusedEdit([](QLineEdit& edit) { edit.copy(); });
        case Command::Paste:
            return OnFocusedEdit([](QLineEdit& edit) { edit.paste(); });
        case Command::ToggleToolBar:
            return toolBar->setVisible(Action(command)->isChecked());
        case Command::ToggleStatusBar:
            return statusBar()->setVisible(Action(command)->isChecked());
        case Command::About:
            return ShowAbout();
        case Command::Separator:
            return;
    }
}

void CustomizerFrame::NewPack() {
    form.NewPack();
    ShowTitle(QString::fromLatin1(kLanguagePackFileName));
}

// The edit box the person was last in, even when a toolbar button or a menu is where they are
// now; nothing before any edit box has had the focus.
void CustomizerFrame::OnFocusedEdit(void (*operation)(QLineEdit&)) {
    if (QLineEdit* edit = form.GetFocusedEdit()) {
        operation(*edit);
    }
}

// While a menu item is highlighted its prompt covers the pane, so the path shows again when the
// menu closes.
void CustomizerFrame::OnIdle() {
    statusPane->setText(form.GetPackPath());
}

void CustomizerFrame::ShowTitle(const QString& fileName) {
    setWindowTitle(kApplicationName + QStringLiteral(" - ") + fileName);
}

void CustomizerFrame::ChoosePackFile(FileDialogMode mode) {
    QFileDialog dialog(ActiveWindowOr(this), QStringLiteral("Open Zenri Dravel Language Pack File"),
                       form.GetStartDirectory(), QStringLiteral("Language Pack File (*.ini)"));
    dialog.setAcceptMode(mode == FileDialogMode::Open ? QFileDialog::AcceptOpen
                                                      : QFileDialog::AcceptSave);
    // Open takes the name of a file that does not exist yet: a later Save creates it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(form.GetPackDirectory() + QStringLiteral("*.ini"));
    const std::optional<QString> chosen = RunFileDialog(dialog);
    if (!chosen) {
        return;
    }
    QString reason;
    if (mode == FileDialogMode::Open) {
        form.LoadPack(*chosen);
    } else if (!form.SavePackAs(*chosen, &reason)) {
        ReportSaveFailure(*chosen, reason);
        return;
    }
    ShowTitle(QFileInfo(*chosen).fileName());
}

void CustomizerFrame::Save() {
    QString reason;
    if (!form.SavePack(&reason)) {
        ReportSaveFailure(form.GetPackPath(), reason);
    }
}

// Without this the person would lose what they typed without knowing.
void CustomizerFrame::ReportSaveFailure(const QString& path, const QString& reason) {
    const QString text = QStringLiteral("The language pack could not be saved to %1.\n\n%2")
                             .arg(QDir::toNativeSeparators(path), reason);
    MessageBox::Show(ActiveWindowOr(this), text, kApplicationName, MessageIcon::Error);
}

void CustomizerFrame::ShowAbout() {
    CustomizerAboutBox box(ActiveWindowOr(this));
    box.exec();
}

void CustomizerFrame::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}
