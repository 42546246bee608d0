#include "engine/MoveRecord.h"

#include "engine/GameEngine.h"

MoveRecord::MoveRecord(const GameEngine* owner) : owner(owner), entries{}, count(0) {}

bool MoveRecord::Add(int row, int column, int side) {
    // The index is the owner's move count, not `count`: after a take-back they differ by two, and
    // the move placed next must replace the first move taken back. Checking the index (rather
    // than a full `count`) keeps recording after a take-back from a full board.
    const int index = owner->GetMoveCount();
    if (index < 0 || index >= kCapacity) {
        return false;
    }
    MoveEntry& entry = entries[index];
    entry.side = static_cast<std::int8_t>(side);
    entry.row = static_cast<std::uint8_t>(row & 15);
    entry.column = static_cast<std::uint8_t>(column & 15);
    count = static_cast<std::int8_t>(index + 1);
    return true;
}

bool MoveRecord::Get(int index, int* row, int* column, int* side) const {
    if (index < 0 || index >= count) {
        return false;
    }
    const MoveEntry& entry = entries[index];
    if (row != nullptr) {
        *row = entry.row;
    }
    if (column != nullptr) {
        *column = entry.column;
    }
    if (side != nullptr) {
        *side = entry.side;
    }
    return true;
}
