// Why writing a value to a language pack failed, in words for the person who typed it. The
// private-profile writer only says that it failed, so the reason is found by looking at the text
// and at the file and its folder afterwards.
#pragma once

#include <QString>

class SaveFailure {
public:
    // The most likely reason that writing `value` to the file at `path` failed.
    static QString Reason(const QString& path, const QString& value);
};
