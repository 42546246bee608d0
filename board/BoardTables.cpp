/*
 * Fills in the resource numbers and message caption for each build.
 */
#include "board/BoardTables.h"

#include "platform/SystemFacts.h"

BoardTables BoardTables::Mfc() {
    BoardTables tables;
    tables.boardBitmap = 101;
    // Side 2 on yellow has index 1 * 2 + 0 = 2, so bitmap 106.
    tables.stoneTiles = {105, 102, 106, 103};
    tables.markerBitmap = 117;
    tables.startSound = 111;
    tables.cancelSound = 116;
    tables.personStoneSound = 114;
    tables.computerStoneSound = 113;
    tables.flipSound = 112;
    tables.messageCaption = QString::fromStdString(SystemFacts::ProgramName());
    return tables;
}

BoardTables BoardTables::Wtl() {
    // Whatever is not overridden below, such as board bitmap 101, follows changes made in Mfc().
    BoardTables tables = Mfc();
    tables.stoneTiles = {104, 102, 105, 103};
    tables.markerBitmap = 106;
    tables.cancelSound = 115;
    tables.messageCaption.clear();
    return tables;
}
