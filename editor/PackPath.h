// Splits a full path, as the file dialog returns it, into the pack directory and the pack file
// name the editor keeps. Both folder separators count ("\" and "/"), and a leading "X:" is kept
// with the directory as a drive, so a path written the Windows way splits the same as a native one.
#pragma once

#include <QString>
#include <QStringView>

struct PackPath {
    QString directory;  // ends in a separator, or is the drive alone, or is empty
    QString fileName;   // name and extension, without any directory

    static PackPath Split(QStringView path);
};
