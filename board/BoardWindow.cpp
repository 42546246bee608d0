// Construction, creation and moving, and the window's Qt events and numbered messages. The
// drawing operations are in BoardWindowDrawing.cpp, the turn logic in BoardWindowTurns.cpp.
#include "board/BoardWindow.h"

#include <QMouseEvent>
#include <QPainter>

#include "board/BoardMessages.h"
#include "board/BoardOwnTexts.h"
#include "platform/SystemFacts.h"
#include "platform/WindowStyles.h"
#include "platform/WindowTimers.h"

namespace {

constexpr std::uint32_t kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr int kDefaultSide = 400;

}  // namespace

BoardWindow::BoardWindow(const BoardTables& tables, unsigned notifyMessage, int language,
                         bool messagesEnabled)
    : notifyMessage(notifyMessage),
      messagesEnabled(messagesEnabled),
      winText(BoardOwnTexts::For(language).winText),
      loseText(BoardOwnTexts::For(language).loseText),
      drawText(BoardOwnTexts::For(language).drawText),
      noPlaceText(BoardOwnTexts::For(language).noPlaceText),
      startSound(tables.startSound),
      computerStoneSound(tables.computerStoneSound),
      personStoneSound(tables.personStoneSound),
      flipSound(tables.flipSound),
      cancelSound(tables.cancelSound),
      tables(tables),
      timers(new WindowTimers(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the background is never erased
    setCursor(Qt::ArrowCursor);
}

BoardWindow::BoardWindow(const BoardTables& tables, unsigned notifyMessage, bool messagesEnabled)
    : BoardWindow(tables, notifyMessage,
                  SystemFacts::PrimaryLanguage(SystemFacts::DefaultLanguageId()), messagesEnabled) {
}

BoardWindow::~BoardWindow() {
    // First of all: a worker waiting in a call or a sound is released and ends at its next step,
    // and so does any run of a move's steps further up the interface thread's stack.
    stopSource.request_stop();
    if (worker.joinable()) {
        worker.join();
    }
    timers->Kill(kFirstMoveTimer);
    DestroySurfaces();
}

bool BoardWindow::Create(int x, int y, QWidget* parent, int id) {
    return CreateEx(parent, x, y, kChildStyle, 0, id);
}

bool BoardWindow::Create(int x, int y, int width, int height, QWidget* parent, int id) {
    return CreateEx(parent, x, y, width, height, kChildStyle, 0, id);
}

bool BoardWindow::Create(const QRect& rect, QWidget* parent, int id) {
    return CreateEx(parent, rect, kChildStyle, 0, id);
}

bool BoardWindow::CreateEx(QWidget* parent, int x, int y, std::uint32_t style,
                           std::uint32_t exStyle, int id) {
    return CreateEx(parent, QRect(x, y, kDefaultSide, kDefaultSide), style, exStyle, id);
}

bool BoardWindow::CreateEx(QWidget* parent, int x, int y, int width, int height,
                           std::uint32_t style, std::uint32_t exStyle, int id) {
    return CreateEx(parent, QRect(x, y, width, height), style, exStyle, id);
}

bool BoardWindow::CreateEx(QWidget* parent, const QRect& rect, std::uint32_t style,
                           std::uint32_t /*exStyle: no extended style changes a child on Qt*/,
                           int id) {
    clientSize = rect.size();
    return CreateWindow(parent, rect, style, id);
}

bool BoardWindow::CreateWindow(QWidget* parent, const QRect& rect, std::uint32_t style, int id) {
    if (created || parent == nullptr) {
        return false;
    }
    setParent(parent);
    setWindowTitle(QStringLiteral("Dravel"));
    bordered = (style & WS_BORDER) != 0;
    controlId = id;
    setGeometry(rect);
    created = true;
    OnCreate();
    if ((style & WS_VISIBLE) != 0) {
        show();
    }
    return true;
}

void BoardWindow::OnCreate() {
    CreateSurfaces();
    NewDefaultGame();
    DrawStartBoard(false);
    DrawChangedCells();
    update();
}

void BoardWindow::Move(int x, int y, bool repaint) {
    Move(QRect(QPoint(x, y), size()), repaint);
}

void BoardWindow::Move(int x, int y, int width, int height, bool repaint) {
    Move(QRect(x, y, width, height), repaint);
}

void BoardWindow::Move(const QRect& rect, bool repaint) {
    const bool resized = rect.size() != size();
    clientSize = rect.size();
    setGeometry(rect);
    // Without a change of size no size event follows; the recorded outer size would then stand
    // for the client area, which the border makes smaller, and pictures and clicks would part.
    if (!resized) {
        RecordSize(ClientRect().size());
    }
    if (repaint) {
        update();
    }
}

QRect BoardWindow::ClientRect() const {
    return bordered ? rect().adjusted(1, 1, -1, -1) : rect();
}

void BoardWindow::RecordSize(const QSize& size) {
    clientSize = size;
    cellSize = QSize(size.width() / 8, size.height() / 8);  // integer division: 398 gives 49
}

void BoardWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A minimized window keeps the size it had.
    if (window()->isMinimized()) {
        return;
    }
    RecordSize(ClientRect().size());
    update();
}

void BoardWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (bordered) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect target(ClientRect().topLeft(), clientSize);
    painter.setClipRect(ClientRect());
    std::lock_guard lock(drawLock);
    backBuffer.StretchOnto(painter, target);
}

void BoardWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // The border is not part of the client area: clicks there are not the board's.
    if (event->button() != Qt::LeftButton || !ClientRect().contains(point)) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint client = point - ClientRect().topLeft();
    OnLeftButtonDown(client.x(), client.y());
}

std::intptr_t BoardWindow::OnMessage(unsigned message, std::uintptr_t wParam,
                                     std::intptr_t lParam) {
    if (message == WM_BOARD_STEP) {
        return OnBoardStep(wParam, lParam);
    }
    if (message == WM_TIMER && wParam == kFirstMoveTimer) {
        OnFirstMoveTimer();
    }
    return 0;
}
