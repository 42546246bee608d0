#include "editor/PackValue.h"

namespace {

bool IsQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

// Blanks of any kind count: a pair of quotes too many is harmless, one too few loses the blank.
bool ReaderWouldChange(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    const bool outerBlank = text.front().isSpace() || text.back().isSpace();
    const bool wholeInQuotes =
        text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
    return outerBlank || wholeInQuotes;
}

}  // namespace

QString PackValue::Cut(const QString& text) {
    if (text.size() <= kMaxLength) {
        return text;
    }
    const bool splitsPair = text[kMaxLength - 1].isHighSurrogate();
    return text.left(splitsPair ? kMaxLength - 1 : kMaxLength);
}

QString PackValue::Protected(const QString& text) {
    return ReaderWouldChange(text) ? u'"' + text + u'"' : text;
}
