// A developer's window around the board: the board as the dialog creates it, with Start,
// Cancel and Take-back buttons, the level list and a status line fed by the notifications, so
// the board can be played, watched and heard before the game dialog exists. Not installed.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "board/BoardMessages.h"
#include "board/BoardWindow.h"
#include "engine/RandomSource.h"
#include "platform/MessageBox.h"
#include "platform/MessageHandler.h"
#include "platform/SystemFacts.h"
#include "platform/WindowStyles.h"

namespace {

class DemoWindow : public QWidget, public MessageHandler {
public:
    DemoWindow() : board(BoardTables::Mfc(), WM_BOARD_NOTIFY, false) {
        setWindowTitle(QStringLiteral("Dravel board demo"));
        // Matches the arithmetic in resizeEvent: 560 - 160 leaves a 400-pixel board. A hidden
        // widget gets its resize event only before it is shown, so the panel that BuildControls
        // creates below exists by the time resizeEvent uses it.
        resize(560, 402);
        constexpr std::uint32_t style =
            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER;
        board.CreateEx(this, QRect(0, 0, 400, 400), style, 0, 100);
        BuildControls();
    }

    // Refreshes the status before any box opens. The meaning of p depends on the code: for a pass,
    // 1 means the person has no move; at the end of a game it packs the person's stones in the
    // high word and the computer's in the low word, so 40 * 65536 + 24 reads as 40 to 24.
    std::intptr_t OnMessage(unsigned message, std::uintptr_t code, std::intptr_t p) override {
        if (message != WM_BOARD_NOTIFY) {
            return 0;
        }
        ShowScore();
        if (code == NOTIFY_PASS) {
            MessageBox::Show(this,
                             p == 1 ? QStringLiteral("You have no move: the computer again.")
                                    : QStringLiteral("The computer passes."),
                             Caption(), MessageIcon::Information);
        } else if (code == NOTIFY_GAME_OVER || code == NOTIFY_NO_MOVES) {
            MessageBox::Show(this,
                             QStringLiteral("Game over: you %1, the computer %2.")
                                 .arg(HighWord(p))
                                 .arg(LowWord(p)),
                             Caption(), MessageIcon::Information);
        }
        return 0;
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        // Keeps the board square and at least 160 pixels beside it: at 800 by 402 the side is 402,
        // and the panel starts at 410 and is 800 - 402 - 16 = 382 wide.
        const int side = std::min(width() - 160, height());
        board.Move(QRect(0, 0, side, side), true);
        panel->setGeometry(side + 8, 0, width() - side - 16, height());
    }

private:
    void BuildControls() {
        panel = new QWidget(this);
        auto* layout = new QVBoxLayout(panel);
        auto* start = new QPushButton(QStringLiteral("Start"), panel);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), panel);
        auto* takeBack = new QPushButton(QStringLiteral("Take back"), panel);
        computerFirst = new QCheckBox(QStringLiteral("Computer first"), panel);
        level = new QComboBox(panel);
        level->addItems({"Level 1", "Level 2", "Level 3", "Level 4"});
        // Indices count from 0, so this selects Level 4; Start passes the index on unchanged.
        level->setCurrentIndex(3);
        status = new QLabel(panel);
        status->setWordWrap(true);
        for (QWidget* control : std::initializer_list<QWidget*>{start, cancel, takeBack,
                                                                computerFirst, level, status}) {
            layout->addWidget(control);
        }
        layout->addStretch();
        connect(start, &QPushButton::clicked, this, [this] { Start(); });
        connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
        connect(takeBack, &QPushButton::clicked, this, [this] {
            board.Withdraw();
            ShowScore();
        });
    }

    void Start() {
        // The result also decides whether a new game may begin: on false the current game is left
        // alone and the click only beeps.
        if (!board.Redraw(false)) {
            MessageBox::Beep();
            return;
        }
        board.NewRandomGame(computerFirst->isChecked() ? 1 : 2, level->currentIndex());
        board.Redraw(true);
        ShowScore();
    }

    void Cancel() {
        if (!board.Redraw(false)) {
            MessageBox::Beep();
            return;
        }
        board.NewDefaultGame();
        status->clear();
    }

    void ShowScore() {
        int computer = 0;
        int person = 0;
        // The computer's count comes first here and the person's second, the reverse of their
        // order in the text below.
        board.CountStones(&computer, &person);
        status->setText(
            QStringLiteral("You (blue) %1 : %2 computer (red)\nmove %3, side %4 to move")
                .arg(person)
                .arg(computer)
                .arg(board.GetMoveCount())
                .arg(board.GetSideToMove()));
    }

    static QString Caption() { return QString::fromStdString(SystemFacts::ProgramName()); }

    BoardWindow board;  // a child of this window: destroyed first, before the controls
    // Qt's parent links own these: the panel is a child of this window and the controls are
    // children of the panel, so nothing here deletes them.
    QWidget* panel = nullptr;
    QCheckBox* computerFirst = nullptr;
    QComboBox* level = nullptr;
    QLabel* status = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    RandomSource::Seed(SystemFacts::TickCount());
    // Declared after the application and so destroyed before it, as Qt requires of widgets.
    DemoWindow window;
    window.show();
    return application.exec();
}
