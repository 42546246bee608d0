// The game dialog: construction and initialisation, the layout, the person's commands, the
// window's own events, and the language pack the texts come from.
#include "game/GameDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <optional>

#include "board/BoardMessages.h"
#include "board/BoardWindow.h"
#include "engine/RandomSource.h"
#include "game/AboutDialog.h"
#include "game/GameControls.h"
#include "game/GameLayout.h"
#include "game/TextFormat.h"
#include "game/WindowMenu.h"
#include "platform/LanguagePack.h"
#include "platform/PrivateProfile.h"
#include "platform/Resources.h"
#include "platform/SystemFacts.h"
#include "platform/WindowStyles.h"

namespace {

constexpr int kBoardBorder = 1;
const QRect kBoardCreationRect(0, 0, 400, 400);

// The pack's path in the current directory, of any length; none when the current directory
// cannot be read (a bare file name would then name a pack in some other folder).
std::optional<std::string> PackPath() {
    const std::string directory = SystemFacts::CurrentDirectory();
    if (directory.empty()) {
        return std::nullopt;
    }
    return directory + kLanguagePackFileName;
}

std::u16string ReadPack(std::u16string_view key, std::u16string_view defaultValue,
                        const std::string& pack) {
    return PrivateProfile::GetString(kLanguagePackSection, key, defaultValue, pack);
}

QString Text(const InterfaceTexts& texts, TextId id) {
    return QString::fromStdU16String(texts.Get(id));
}

int PrimaryLanguageOfSystem() {
    return SystemFacts::PrimaryLanguage(SystemFacts::DefaultLanguageId());
}

}  // namespace

// A window of its own kind rather than a transient dialog: it has a taskbar entry and the
// minimise and maximise boxes.
GameDialog::GameDialog(const BuildTraits& build, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      build(build),
      texts(InterfaceTexts::BuiltIn(false, build)),
      clock(this, build.clockSeconds),
      messages(this, build, texts) {
    const int language = PrimaryLanguageOfSystem();
    RandomSource::Seed(SystemFacts::TickCount());
    boardWindow =
        std::make_unique<BoardWindow>(build.boardTables(), WM_BOARD_NOTIFY, language, false);
    LoadTexts(language);
    OnInitDialog();
}

// The board goes first, while the dialog is still whole: its destructor stops a move that is
// being played out, whose worker may be waiting for this dialog.
GameDialog::~GameDialog() {
    boardWindow.reset();
}

void GameDialog::OnInitDialog() {
    controls = std::make_unique<GameControls>(this, build.computerLabelId, build.personLabelId);
    setWindowIcon(Resources::Icon(build.windowIcon));
    boardWindow->CreateEx(this, kBoardCreationRect,
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER, 0,
                          kBoardId);
    SetTexts();
    SetUpScoreBar();
    clock.AttachBar(controls->timeBar);
    FillLevelList();
    ConnectControls();
    SetInitialSize();
    controls->withdraw->setEnabled(false);
    controls->start->setFocus();
}

void GameDialog::SetTexts() {
    setWindowTitle(Text(texts, TextId::Dravel));
    controls->start->setText(Text(texts, TextId::Start));
    controls->cancel->setText(Text(texts, TextId::Cancel));
    controls->withdraw->setText(Text(texts, TextId::Withdraw));
    controls->computerFirst->setText(Text(texts, TextId::ComputerFirst));
    controls->timeLimit->setText(Text(texts, TextId::TimeLimit));
    controls->computerLabel->setText(Text(texts, TextId::Player1));
    controls->personLabel->setText(Text(texts, TextId::Player2));
}

void GameDialog::SetUpScoreBar() {
    QPalette palette = controls->scoreBar->palette();
    if (build.scoreBarColour) {
        palette.setColor(QPalette::Highlight, QColor::fromRgb(*build.scoreBarColour));
    }
    palette.setColor(QPalette::Base, QColor::fromRgb(build.scoreBarBackground));
    palette.setColor(QPalette::Window, QColor::fromRgb(build.scoreBarBackground));
    controls->scoreBar->setPalette(palette);
    ResetScoreDisplay();
}

void GameDialog::ResetScoreDisplay() {
    controls->scoreBar->setRange(0, 4);
    controls->scoreBar->setValue(2);
}

void GameDialog::FillLevelList() {
    for (int row = 0; row < InterfaceTexts::kLevelCount; ++row) {
        controls->levelList->addItem(QString::fromStdU16String(texts.LevelName(row)));
    }
    controls->levelList->setCurrentRow(levelIndex);
}

void GameDialog::ConnectControls() {
    connect(controls->start, &QPushButton::clicked, this, &GameDialog::OnStartClicked);
    connect(controls->cancel, &QPushButton::clicked, this, &GameDialog::OnCancelClicked);
    connect(controls->withdraw, &QPushButton::clicked, this, &GameDialog::OnWithdrawClicked);
    connect(controls->computerFirst, &QCheckBox::clicked, this,
            &GameDialog::OnComputerFirstClicked);
    connect(controls->timeLimit, &QCheckBox::clicked, this, &GameDialog::OnTimeLimitClicked);
    connect(controls->levelList, &QListWidget::itemSelectionChanged, this,
            &GameDialog::OnLevelSelChange);
    // Queued when the worker clears the flag at the end of a move.
    connect(boardWindow.get(), &BoardWindow::BusyChanged, this, &GameDialog::UpdateWithdraw);
}

void GameDialog::SetInitialSize() {
    const QSize client = GameLayout::InitialClientSize(kBoardBorder);
    setMinimumSize(GameLayout::MinimumClientSize());
    layoutReady = true;
    LayoutControls(client.width(), client.height());
    // Centred on the owner, or on the screen, when it is first shown.
    resize(client);
}

void GameDialog::LayoutControls(int cx, int cy) {
    const GameLayout layout = GameLayout::For(cx, cy, timeLimitOn);
    boardWindow->Move(layout.board, true);
    controls->Place(layout);
}

QWidget* GameDialog::Control(int id) const {
    return id == kBoardId ? boardWindow.get() : controls->ById(id);
}

void GameDialog::OnStartClicked() {
    controls->ShowPlaying(timeLimitOn);
    ResetScoreDisplay();
    clock.ShowFullBar();
    LayoutControls(width(), height());
    boardWindow->NewRandomGame(firstSide, levelIndex);
    boardWindow->Redraw(true);
    UpdateWithdraw();
}

void GameDialog::OnCancelClicked() {
    if (!boardWindow->Redraw(false)) {
        MessageBox::Beep();
        return;
    }
    KillClockTimers();
    boardWindow->NewDefaultGame();
    controls->ShowIdle();
    ResetScoreDisplay();
    clock.ShowFullBar();
    controls->computerLabel->setText(Text(texts, TextId::Player1));
    controls->personLabel->setText(Text(texts, TextId::Player2));
    UpdateWithdraw();
}

void GameDialog::OnWithdrawClicked() {
    if (!boardWindow->WithdrawToPersonsMove()) {
        return;  // refused: nothing changes, and nothing is said
    }
    UpdateScore();
    RestartClockAfterWithdraw();
    UpdateWithdraw();
}

// The dialog never reads the check marks: they start clear with the fields at their first
// values, and every click toggles both.
void GameDialog::OnComputerFirstClicked() {
    firstSide = firstSide == 2 ? 1 : 2;
}

void GameDialog::OnTimeLimitClicked() {
    timeLimitOn = !timeLimitOn;
}

void GameDialog::OnLevelSelChange() {
    for (int row = 0; row < controls->levelList->count(); ++row) {
        const int selected = IsLevelSelected(row);
        if (selected > 0) {
            levelIndex = row;  // taken up by the next Start
            return;
        }
        if (selected < 0) {
            messages.ShowLevelError();
        }
    }
}

int GameDialog::IsLevelSelected(int row) const {
    const QListWidgetItem* item = controls->levelList->item(row);
    return item == nullptr ? -1 : item->isSelected() ? 1 : 0;
}

void GameDialog::UpdateWithdraw() {
    controls->withdraw->setEnabled(boardWindow->CanWithdrawToPersonsMove());
}

void GameDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (layoutReady && !isMinimized()) {
        LayoutControls(width(), height());
        update();
    }
}

void GameDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_F1) {
        ShowAbout();
        return;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (build.ending == DialogEnding::CloseOnly && (enter || key == Qt::Key_Escape)) {
        return;
    }
    // Here no push button has the focus: a focused one takes Enter itself.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void GameDialog::closeEvent(QCloseEvent* event) {
    if (build.ending == DialogEnding::CloseOnly) {
        event->accept();
        done(QDialog::Accepted);
        return;
    }
    QDialog::closeEvent(event);
}

void GameDialog::contextMenuEvent(QContextMenuEvent* event) {
    CreateWindowMenu()->popup(event->globalPos());
}

QMenu* GameDialog::CreateWindowMenu() {
    const QString about =
        build.aboutMenuText != nullptr ? QString::fromUtf16(build.aboutMenuText) : QString();
    return WindowMenu::Build(this, about, [this] { ShowAbout(); });
}

void GameDialog::ShowAbout() {
    QWidget* owner = build.aboutOwnedByActiveWindow ? QApplication::activeWindow() : nullptr;
    AboutDialog about(*build.about, owner != nullptr ? owner : this);
    about.exec();
}

void GameDialog::LoadTexts(int primaryLanguageId) {
    texts = InterfaceTexts::BuiltIn(primaryLanguageId == SystemFacts::kPrimaryKorean, build);
    const std::optional<std::string> pack = PackPath();
    if (!pack) {
        return;
    }
    // The pack's title is the bare title; the suffix comes back when the set is finished.
    texts.RemoveVersion();
    for (const LanguagePackKey& entry : kLanguagePackKeys) {
        if (entry.key == InterfaceTexts::kLevelWordKey) {
            ReadLevelWord(*pack);
        } else if (const std::optional<TextId> id = InterfaceTexts::TextOfKey(entry.key)) {
            ReadText(*id, entry.key, *pack);
        }
    }
    texts.Finish();
}

void GameDialog::ReadText(TextId id, const char16_t* key, const std::string& pack) {
    const std::u16string value = ReadPack(key, texts.Get(id), pack);
    if (!value.empty()) {
        texts.Set(id,
                  InterfaceTexts::IsResultTemplate(id) ? TextFormat::NumberPlaces(value) : value);
    }
}

void GameDialog::ReadLevelWord(const std::string& pack) {
    const std::u16string builtIn = texts.LevelWord();
    const std::u16string word = ReadPack(InterfaceTexts::kLevelWordKey, builtIn, pack);
    texts.SetLevelWord(word.empty() ? builtIn : word);
}
