// How a text typed into a row becomes a language-pack value. The private-profile reader trims a
// value's outer blanks and takes one pair of matching quotes off it, so a text that starts or ends
// with a blank, or stands wholly in matching quotes, is written inside one more pair of double
// quotes, which the reader takes off again: the editor and the games then read what was typed.
#pragma once

#include <QString>

#include "platform/PrivateProfile.h"

class PackValue {
public:
    // What fits a value: the readers' buffer less its terminator.
    static constexpr qsizetype kMaxLength = PrivateProfile::kBufferSize - 1;

    // The first kMaxLength characters of `text`; one fewer when the cut would split a surrogate
    // pair, since half a character is not text any file can hold.
    static QString Cut(const QString& text);

    // `text` as written to the file, so that the reader gives back `text`.
    static QString Protected(const QString& text);
};
