// The ten controls of the game dialog beside the board, made in the dialog template's order
// (which is also the tab order) with their ids, kinds, template texts and first visibility, and
// placed by the layout table. The dialog sets their real texts and drives the states.
#pragma once

#include <array>

class QCheckBox;
class QDialog;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;
struct GameLayout;

class GameControls {
public:
    static constexpr int kStartId = 1001;
    static constexpr int kCancelId = 1002;
    static constexpr int kLevelListId = 1003;
    static constexpr int kScoreBarId = 1004;
    static constexpr int kWithdrawId = 1005;
    static constexpr int kTimeBarId = 1006;
    static constexpr int kComputerFirstId = 1011;
    static constexpr int kTimeLimitId = 1012;

    // The two score labels' ids differ between the builds.
    GameControls(QDialog* dialog, int computerLabelId, int personLabelId);

    // The control with this id; null for an id the dialog does not have.
    QWidget* ById(int id) const;

    void Place(const GameLayout& layout);

    // Visibility and enabling of the idle state (Start, the check boxes, the level list) and of
    // the playing state (Cancel, Withdraw, the labels, the score bar, the time bar if wanted).
    void ShowIdle();
    void ShowPlaying(bool timeBarShown);

    QPushButton* cancel;
    QPushButton* start;
    QListWidget* levelList;
    QProgressBar* scoreBar;
    QLabel* computerLabel;
    QLabel* personLabel;
    QPushButton* withdraw;
    QCheckBox* computerFirst;
    QProgressBar* timeBar;
    QCheckBox* timeLimit;

private:
    struct Entry {
        int id;
        QWidget* control;
    };
    std::array<Entry, 10> byId;
};
