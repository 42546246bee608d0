#include "editor/PackPath.h"

#include <algorithm>

PackPath PackPath::Split(QStringView path) {
    // Only the second character decides on a drive, so "\\server\share\x.ini" has none.
    const qsizetype driveLength = path.size() >= 2 && path[1] == u':' ? 2 : 0;
    const qsizetype lastSeparator = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    const qsizetype nameStart = std::max(driveLength, lastSeparator + 1);
    return {path.left(nameStart).toString(), path.mid(nameStart).toString()};
}
