// The game's only top-level window, in both builds: the board on the left, the buttons, check
// boxes, level list, score labels and bars beside it, the per-move clock and the game's message
// boxes. It starts, cancels and takes back games through the board window's operations and learns
// of every step from the board's notifications; it never touches the engine.
//
// Everything here runs on the interface thread. The board's worker reaches the dialog only through
// OnMessage: the move and pass notifications are sent (the worker waits until they are handled,
// message boxes included), the ends of a game are posted.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "game/BuildTraits.h"
#include "game/GameMessages.h"
#include "game/InterfaceTexts.h"
#include "game/MoveClock.h"
#include "platform/MessageHandler.h"

class BoardWindow;
class GameControls;
class QMenu;

class GameDialog : public QDialog, public MessageHandler {
    Q_OBJECT
public:
    static constexpr int kBoardId = 100;

    // Loads the texts of the system's default language and the language pack in the current
    // directory, seeds the process's pseudo-random generator and builds the whole window; it is
    // shown by exec() or show().
    explicit GameDialog(const BuildTraits& build, QWidget* parent = nullptr);
    ~GameDialog() override;

    // Fills the texts from the built-in set of `primaryLanguageId` (18: Korean, any other:
    // English), then from the language pack "ZenriDravel.ini" in the current directory, whose
    // non-empty values replace texts. The constructor calls it before any control exists.
    void LoadTexts(int primaryLanguageId);
    const InterfaceTexts& Texts() const { return texts; }

    // Board notifications (WM_BOARD_NOTIFY) and clock ticks (timer messages, the id in wParam).
    std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

    // What the window shows and holds, for the shells and tests.
    BoardWindow& Board() const { return *boardWindow; }
    QWidget* Control(int id) const;
    const MoveClock& Clock() const { return clock; }
    int LevelIndex() const { return levelIndex; }
    int FirstSide() const { return firstSide; }
    bool TimeLimitOn() const { return timeLimitOn; }
    // The window's own menu (right click): the window commands, and the build's about item.
    QMenu* CreateWindowMenu();
    void ShowAbout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Initialisation, in its order.
    void OnInitDialog();
    void SetTexts();
    void SetUpScoreBar();
    void FillLevelList();
    void ConnectControls();
    void SetInitialSize();
    void LayoutControls(int cx, int cy);
    void ResetScoreDisplay();

    // The person's commands.
    void OnStartClicked();
    void OnCancelClicked();
    void OnWithdrawClicked();
    void OnComputerFirstClicked();
    void OnTimeLimitClicked();
    void OnLevelSelChange();
    // 1 when row `row` of the level list is selected, 0 when not, -1 when the list has no such row.
    int IsLevelSelected(int row) const;

    // The running game: score, clock and messages.
    std::intptr_t OnBoardNotify(std::uintptr_t code, std::intptr_t value);
    void UpdateScore();
    void RestartClock();
    void OnPass(std::intptr_t sideToMove);
    void OnGameOver(std::intptr_t packedScore, bool noMoves);
    void OnClockTick(std::uintptr_t timerId);
    void OnTimeOut();
    void KillClockTimers();
    void RestartClockAfterWithdraw();

    // The Withdraw button follows the board: enabled exactly when a take-back would be accepted.
    // Called after each command and whenever the board's busy flag changes.
    void UpdateWithdraw();

    void ReadText(TextId id, const char16_t* key, const std::string& pack);
    void ReadLevelWord(const std::string& pack);

    const BuildTraits& build;
    std::unique_ptr<BoardWindow> boardWindow;
    int levelIndex = 3;
    InterfaceTexts texts;
    std::int8_t firstSide = 2;
    MoveClock clock;  // holds clockSeconds
    bool layoutReady = false;
    bool timeLimitOn = false;
    std::unique_ptr<GameControls> controls;
    GameMessages messages;
};
