// UTF-16 texts as UTF-8, so that a failed expectation prints readable Korean.
#pragma once

#include <QString>

#include <string>

inline std::string Utf8(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}
