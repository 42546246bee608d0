// The board window: the child window of the game dialog that shows the board, takes the person's
// clicks and plays out each move with its sounds, runs the computer's reply on a worker thread and
// reports every step to its parent with WM_BOARD_NOTIFY (board/BoardMessages.h).
//
// Threads. Everything public runs on the interface thread. An accepted click starts one worker
// (std::thread) that plays out the person's move and the computer's reply. The worker never
// touches a widget: it draws into the back buffer under drawLock, and every repaint, notification
// and message box it needs is a blocking call to the interface thread, which it waits in. Only
// the first-move timer, the pass handler and a worker that could not be started play moves on the
// interface thread itself.
//
// Destruction at any moment is safe: the destructor triggers the window's stop source, which
// releases the worker from any call or sound it waits in and makes every run of a move's steps
// end at its next step, on either thread; then it waits for the worker to end.
#pragma once

#include <QWidget>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "board/BoardTables.h"
#include "engine/GameEngine.h"
#include "platform/MessageHandler.h"
#include "platform/Surface.h"

class WindowTimers;

class BoardWindow : public QWidget, public MessageHandler {
    Q_OBJECT
public:
    struct BoardSquare {
        int row = 0;
        int col = 0;
        bool operator==(const BoardSquare&) const = default;
    };

    // No window and no engine exist until one of the creation forms runs. The own texts are
    // Korean when `language` (a primary language) is 18, English otherwise.
    BoardWindow(const BoardTables& tables, unsigned notifyMessage, int language,
                bool messagesEnabled);
    // As above, with the primary language of the system's default language.
    BoardWindow(const BoardTables& tables, unsigned notifyMessage, bool messagesEnabled);
    ~BoardWindow() override;

    // Creation as a child of `parent`, with the window text "Dravel". Each records the size it
    // is given (400 x 400 for the forms at a point) until the first size event brings the true
    // client size. The plain forms use WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN.
    // False without a parent or when the window exists already.
    bool Create(int x, int y, QWidget* parent, int controlId);
    bool Create(int x, int y, int width, int height, QWidget* parent, int controlId);
    bool Create(const QRect& rect, QWidget* parent, int controlId);
    bool CreateEx(QWidget* parent, int x, int y, std::uint32_t style, std::uint32_t exStyle,
                  int controlId);
    bool CreateEx(QWidget* parent, int x, int y, int width, int height, std::uint32_t style,
                  std::uint32_t exStyle, int controlId);
    bool CreateEx(QWidget* parent, const QRect& rect, std::uint32_t style, std::uint32_t exStyle,
                  int controlId);
    // Moving, in the parent's coordinates; the form at a point keeps the window's size.
    void Move(int x, int y, bool repaint);
    void Move(int x, int y, int width, int height, bool repaint);
    void Move(const QRect& rect, bool repaint);
    int ControlId() const { return controlId; }

    // Replaces the engine; draws nothing, plays nothing.
    void NewGame(int variant, int firstSide, int levelIndex);
    void NewRandomGame(int firstSide, int levelIndex);
    void NewDefaultGame();
    // Shows the new game (with stones) or clears the board. False, nothing done, while busy.
    bool Redraw(bool withStones);
    // When the computer moves first: busy, and its move comes from timer 1 after 2 seconds.
    bool ScheduleComputerFirstMove();
    // Takes back the last exchange. False while busy, with no game shown or fewer than two stones.
    bool Withdraw();
    // Takes back to just before the person's latest stone and gives the person the move there,
    // whatever passes came between (the record keeps each stone's side; passes leave no trace).
    // After an ordinary exchange that is Withdraw's two stones; after a pass one or three. False,
    // nothing changed, when CanWithdrawToPersonsMove is false.
    bool WithdrawToPersonsMove();
    // A game is shown, no move is being played out, and the person has placed a stone in it.
    bool CanWithdrawToPersonsMove() const;
    // A move, or the pause before the computer's first move, is being played out.
    bool IsBusy() const { return busy; }

    // Forwarders; they may be called at any time, also while a move is played out.
    int CountStones(int* sideOneCount, int* sideTwoCount) const;
    int GetSideToMove() const;
    int GetMoveCount() const;

    std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

    // The computer's move with its pass and end handling. Runs on the worker after the person's
    // move, and on the interface thread from timer 1 and from the pass handler.
    virtual void PlayComputerMove();

signals:
    // The busy flag changed. Emitted on the thread that changed it (the worker clears it at the
    // end of a move), so a receiver on the interface thread gets it queued.
    void BusyChanged(bool busy);

protected:
    // Seams for tests: the engine of a level row, and the start of the worker (false when it
    // could not be started; the move is then played out on the interface thread).
    virtual std::unique_ptr<GameEngine> MakeEngine(int levelIndex, int variant, int firstSide);
    virtual bool StartWorker();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    // Drawing, each holding drawLock for its own length only (BoardWindowDrawing.cpp).
    bool CreateSurfaces();
    void DestroySurfaces();
    // Brings the back buffer up to shownBoard and moves the marker. False after "Out of Board
    // Error" (shown on the interface thread).
    bool DrawChangedCells();
    // Shows the back buffer on the client area at once; from the worker it waits for the
    // interface thread to repaint.
    void PresentBackBuffer();
    void DrawStartBoard(bool withStones);
    bool DrawWholeBoard();

    // Turns (BoardWindowTurns.cpp).
    void OnLeftButtonDown(int x, int y);
    void OnFirstMoveTimer();
    static int WorkerThreadProc(BoardWindow* window);
    void FinishPlayerMove();
    bool AnimateFlips(const std::stop_token& stop);
    std::intptr_t OnBoardStep(std::uintptr_t code, std::intptr_t lParam);
    void ShowOwnMessage(std::uintptr_t code, std::intptr_t packedScore);

    std::unique_ptr<GameEngine> engine;
    std::int8_t shownBoard[GameEngine::kCells] = {};
    std::int8_t drawnBoard[GameEngine::kCells] = {};
    const std::uint32_t notifyMessage;
    BoardSquare lastMove;
    BoardSquare previousMove;
    bool stonesShown = false;  // interface thread only
    std::atomic<bool> busy{false};
    const bool messagesEnabled;
    const char16_t* winText;
    const char16_t* loseText;
    const char16_t* drawText;
    const char16_t* noPlaceText;
    QSize clientSize{400, 400};
    QSize cellSize{50, 50};
    Surface backBuffer;
    Surface boardPicture;
    Surface stoneTiles[4];
    Surface markerPicture;
    const std::uint32_t startSound;
    const std::uint32_t computerStoneSound;
    const std::uint32_t personStoneSound;
    const std::uint32_t flipSound;
    const std::uint32_t cancelSound;
    mutable std::mutex drawLock;

private:
    bool CreateWindow(QWidget* parent, const QRect& rect, std::uint32_t style, int id);
    void OnCreate();
    QRect ClientRect() const;
    void RecordSize(const QSize& size);

    // Steps of a move; each false when the window is closing or gone, and the run must end.
    bool ShowChanges(const std::stop_token& stop);
    bool PlayPaced(std::uint32_t sound, const std::stop_token& stop);
    bool NotifyParent(std::uintptr_t code, std::intptr_t lParam, const std::stop_token& stop);
    void DecideAfterComputerStone(const std::stop_token& stop);
    void DecideWithoutComputerStone(const std::stop_token& stop);
    void PassTurn(int sideToMove, const std::stop_token& stop);
    void PostStep(std::uintptr_t code);
    bool CanMove(int side) const;
    std::intptr_t PackedScore() const;
    std::int8_t EngineCell(const BoardSquare& square) const;
    void Invalidate();
    void SetBusy(bool value);
    // The move count before the person's latest stone; -1 when the person has placed none.
    int LatestPersonsStone() const;
    // Shows the engine's position anew after a take-back, the marker on the last stone left.
    bool ShowTakenBackPosition();

    // Drawing helpers; the caller holds drawLock.
    bool DrawChangedCellsLocked();
    void CopyTile(int value, int row, int col);
    void ShowOutOfBoardError();

    static int Index(const BoardSquare& square) { return square.row * 10 + square.col; }

    // The timer whose tick plays the computer's first move.
    static constexpr int kFirstMoveTimer = 1;

    const BoardTables tables;
    int controlId = 0;
    bool created = false;
    bool bordered = false;
    bool surfacesReady = false;  // under drawLock
    WindowTimers* timers;
    // Guards the engine's position between the thread that plays a move and the forwarders.
    mutable std::mutex engineLock;
    // Triggered first thing by the destructor; copies of its token outlive the window.
    std::stop_source stopSource;
    std::thread worker;
};
