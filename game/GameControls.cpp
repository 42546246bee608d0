// The game dialog's controls in template order.
#include "game/GameControls.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include "game/GameLayout.h"

namespace {

// Names the control after its id, so id 7 gives "control7", and sets its visibility explicitly: a
// child hidden this way stays hidden when the dialog itself is shown. Returns the same pointer
// with its concrete type, so the builders below can end with it.
template <class Control>
Control* Made(Control* control, int id, bool visible) {
    control->setObjectName(QStringLiteral("control%1").arg(id));
    control->setVisible(visible);
    return control;
}

QPushButton* PushButton(QDialog* dialog, int id, const QString& text, bool visible) {
    auto* button = new QPushButton(text, dialog);
    button->setAutoDefault(true);  // Enter presses the push button that has the focus
    return Made(button, id, visible);
}

QCheckBox* CheckBox(QDialog* dialog, int id, const QString& text) {
    return Made(new QCheckBox(text, dialog), id, true);
}

// Starts hidden, as the score appears only during play.
QLabel* ScoreLabel(QDialog* dialog, int id, const QString& text) {
    auto* label = new QLabel(text, dialog);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return Made(label, id, false);
}

QProgressBar* VerticalBar(QDialog* dialog, int id) {
    auto* bar = new QProgressBar(dialog);
    bar->setOrientation(Qt::Vertical);
    bar->setTextVisible(false);
    return Made(bar, id, false);
}

QListWidget* LevelList(QDialog* dialog) {
    auto* list = new QListWidget(dialog);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return Made(list, GameControls::kLevelListId, true);
}

// Asks for a repaint even when the rectangle is unchanged.
void Move(QWidget* control, const QRect& place) {
    control->setGeometry(place);
    control->update();
}

}  // namespace

// Builds the controls as children of the dialog, which deletes them, with the visibility that
// ShowIdle sets. byId copies the pointers, so the control members must be declared before it in
// the class: members are initialised in declaration order, whatever order is written here.
GameControls::GameControls(QDialog* dialog, int computerLabelId, int personLabelId)
    : cancel(PushButton(dialog, kCancelId, QStringLiteral("취소"), false)),
      start(PushButton(dialog, kStartId, QStringLiteral("시작"), true)),
      levelList(LevelList(dialog)),
      scoreBar(VerticalBar(dialog, kScoreBarId)),
      computerLabel(ScoreLabel(dialog, computerLabelId, QStringLiteral("컴퓨터"))),
      personLabel(ScoreLabel(dialog, personLabelId, QStringLiteral("나"))),
      withdraw(PushButton(dialog, kWithdrawId, QStringLiteral("무르기"), false)),
      computerFirst(CheckBox(dialog, kComputerFirstId, QStringLiteral("컴퓨터 먼저"))),
      timeBar(VerticalBar(dialog, kTimeBarId)),
      timeLimit(CheckBox(dialog, kTimeLimitId, QStringLiteral("시간제한"))),
      byId{{{kCancelId, cancel},
            {kStartId, start},
            {kLevelListId, levelList},
            {kScoreBarId, scoreBar},
            {computerLabelId, computerLabel},
            {personLabelId, personLabel},
            {kWithdrawId, withdraw},
            {kComputerFirstId, computerFirst},
            {kTimeBarId, timeBar},
            {kTimeLimitId, timeLimit}}} {
    // The time bar only shows; it never takes input. Disabled, it still draws as an enabled bar
    // does, so that the seconds left stay as easy to read as the score.
    timeBar->setEnabled(false);
    QPalette palette = timeBar->palette();
    // Copies the active colours into the disabled group, for the filled part and the background
    // alike. They are taken once, at construction.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::Base, QPalette::Window}) {
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    }
    timeBar->setPalette(palette);
    // Chains neighbours from front to back, so Tab follows the order of byId. Starting at 1 gives
    // every control a predecessor: ten entries make nine links.
    for (std::size_t i = 1; i < byId.size(); ++i) {
        QWidget::setTabOrder(byId[i - 1].control, byId[i].control);
    }
}

// Searches by id at run time because the two label ids come from the constructor's caller. An
// unknown id gives null, which the caller must expect.
QWidget* GameControls::ById(int id) const {
    for (const Entry& entry : byId) {
        if (entry.id == id) {
            return entry.control;
        }
    }
    return nullptr;
}

// Three rectangles are each shared by two controls: start and cancel, withdraw and computer first,
// time limit and computer label. ShowIdle and ShowPlaying show exactly one of each pair, so a
// change to either method must keep this or the controls will overlap.
void GameControls::Place(const GameLayout& layout) {
    Move(start, layout.startAndCancel);
    Move(cancel, layout.startAndCancel);
    Move(withdraw, layout.withdrawAndComputerFirst);
    Move(computerFirst, layout.withdrawAndComputerFirst);
    Move(timeLimit, layout.timeLimitAndComputerLabel);
    Move(computerLabel, layout.timeLimitAndComputerLabel);
    Move(levelList, layout.levelList);
    Move(personLabel, layout.personLabel);
    Move(scoreBar, layout.scoreBar);
    Move(timeBar, layout.timeBar);
}

// The counterpart of ShowPlaying: each sets every control that the other changes, so they can be
// called in any order or repeatedly.
void GameControls::ShowIdle() {
    start->show();
    cancel->hide();
    withdraw->hide();
    computerFirst->show();
    timeLimit->show();
    levelList->setEnabled(true);
    computerLabel->hide();
    personLabel->hide();
    scoreBar->hide();
    timeBar->hide();
}

void GameControls::ShowPlaying(bool timeBarShown) {
    start->hide();
    cancel->show();
    withdraw->show();
    computerFirst->hide();
    timeLimit->hide();
    // The list stays visible but locked, so the level can be read and not changed during a game.
    levelList->setEnabled(false);
    computerLabel->show();
    personLabel->show();
    scoreBar->show();
    // Also hides a bar left showing by an earlier call.
    timeBar->setVisible(timeBarShown);
}
