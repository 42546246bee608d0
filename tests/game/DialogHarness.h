// A real game dialog of the tested build on Qt's offscreen platform, with the sound player silent
// and instant, and every message box and beep recorded by the seam instead of shown. The helpers
// do what a person does: click buttons, check boxes, list rows and board squares.
#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "game/BuildTraits.h"
#include "platform/MessageBox.h"
#include "platform/SilentSoundPlayer.h"

class BoardWindow;
class GameDialog;
class QWidget;

class DialogTest : public testing::Test {
protected:
    DialogTest();
    ~DialogTest() override;

    // The dialog of `build` (by default the tested build), shown; replaces an earlier one.
    GameDialog& Open(const BuildTraits& build);
    GameDialog& Open();

    GameDialog& Dialog() const { return *dialog; }
    BoardWindow& Board() const;
    QWidget* Control(int id) const;
    QString TextOf(int id) const;
    // The control's rectangle in the dialog's client area.
    QRect Place(int id) const;

    void Click(int id);
    void ClickLevelRow(int row);
    // Clicks square (row, column): row counts from the left, column from the top.
    void ClickSquare(int row, int column);
    // Clicks squares in order until one is taken; false when none is (the board beeps at each).
    bool ClickAnyLegalSquare();
    // ClickAnyLegalSquare, then waits until the move and the computer's reply are played out.
    bool PlayAnyMove();
    // Until the board has played out its move and the dialog has seen it.
    bool WaitUntilIdle();
    // Sends a board notification to the dialog as the board would.
    void Notify(std::uintptr_t code, std::intptr_t value);
    void Tick(int timerId);

    // The boxes shown since the last call (beeps not included), oldest first.
    std::vector<MessageBox::Shown> TakeBoxes();
    int TakeBeeps();

    // Runs while a box is "open", after it is recorded.
    std::function<void(const MessageBox::Shown&)> whileBoxOpen;
    SilentSoundPlayer sounds;

private:
    std::unique_ptr<BuildTraits> ownBuild;
    std::unique_ptr<GameDialog> dialog;
    std::vector<MessageBox::Shown> boxes;
    int beeps = 0;
};
