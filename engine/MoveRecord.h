// The record of one game: every stone placed since the start position, in order, with its square
// and side. Each new entry is filed under the owning engine's current move count, so after a
// take-back the next stone overwrites the first move taken back and cuts off the rest.
#pragma once

#include <cstdint>

class GameEngine;

struct MoveEntry {
    std::int8_t side;
    std::uint8_t row : 4;
    std::uint8_t column : 4;
};

class MoveRecord {
public:
    static constexpr int kCapacity = 60;

    explicit MoveRecord(const GameEngine* owner);

    // Stores the move at the owner's move count and makes it the last entry of the record.
    // Refuses (false, nothing stored) only when that index lies outside the record's 60 entries.
    bool Add(int row, int column, int side);

    // Reads entry `index`; null out-pointers are skipped. False, outputs untouched, when the
    // entry is not part of the record.
    bool Get(int index, int* row, int* column, int* side) const;

    int GetCount() const { return count; }

private:
    const GameEngine* owner;
    MoveEntry entries[kCapacity];
    std::int8_t count;
};
