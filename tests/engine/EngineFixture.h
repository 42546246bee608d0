// Test access to an engine's position: boards written as eight strings, string r holding row r
// and its character c - 1 column c ('X' side 1, 'O' side 2, '.' empty).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameEngine.h"

using Rows = std::array<const char*, 8>;
using Square = std::pair<int, int>;

template <class Level>
class Fixture : public Level {
public:
    Fixture(int variant = 0, int firstSide = 1) : Level(variant, firstSide) {}

    // Sets the cells straight into the board: no flips, no hooks, nothing recorded.
    void Load(const Rows& rows) {
        for (int r = 1; r <= 8; ++r) {
            for (int c = 1; c <= 8; ++c) {
                const char cell = rows[r - 1][c - 1];
                this->board[r * 10 + c] = static_cast<std::int8_t>(cell == 'X'   ? 1
                                                                   : cell == 'O' ? 2
                                                                                 : 0);
            }
        }
    }

    // Takes a position in the form Dump() writes.
    void Load(const std::string& dump) {
        Rows rows{};
        for (int r = 0; r < 8; ++r) {
            rows[r] = dump.c_str() + r * 9;
        }
        Load(rows);
    }

    std::string Dump() const {
        std::string text;
        for (int r = 1; r <= 8; ++r) {
            for (int c = 1; c <= 8; ++c) {
                text += ".XO"[this->GetCell(r, c)];
            }
            text += '\n';
        }
        return text;
    }

    void SetMoveCount(int count) { this->moveCount = static_cast<std::int8_t>(count); }
    void SetSideToMove(int side) { this->sideOneToMove = side == 1; }
    void SetOrder(const std::array<int, 8>& order) {
        for (int i = 0; i < 8; ++i) {
            this->order[i] = static_cast<std::int8_t>(order[i]);
        }
    }
    std::array<int, 8> Order() const {
        std::array<int, 8> order{};
        for (int i = 0; i < 8; ++i) {
            order[i] = this->order[i];
        }
        return order;
    }

    std::vector<Square> LegalSquares(int side) const {
        std::vector<Square> squares;
        for (int r = 1; r <= 8; ++r) {
            for (int c = 1; c <= 8; ++c) {
                if (this->CountFlips(r, c, side) > 0) {
                    squares.emplace_back(r, c);
                }
            }
        }
        return squares;
    }

    Square Choose(int side) const {
        Square square{-1, -1};
        if (!this->ChooseMove(&square.first, &square.second, side)) {
            return {0, 0};
        }
        return square;
    }
};
