/*
 * Splits a profile file's bytes into decoded lines that remember their byte offsets, and encodes
 * new text the way the file is encoded. The constructor detects the encoding first, since that
 * choice decides how units are read and where the first line begins. Both splitters share
 * ForEachLine, which works in units; the UTF-16 one converts unit indexes back to byte offsets
 * before storing them.
 */
#include "platform/ProfileText.h"

#include "platform/TextCodec.h"

namespace {

constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// Calls `line(begin, end, next)` for each line of the units [start, size) that `at` gives.
template <typename At, typename Line>
void ForEachLine(std::size_t start, std::size_t size, At at, Line line) {
    std::size_t begin = start;
    // A break at the very end adds no empty line after it, and empty input gives no lines.
    while (begin < size) {
        std::size_t end = begin;
        while (end < size && !IsBreak(at(end))) {
            ++end;
        }
        // For "a\r\nb" the first line has begin 0, end 1 and next 3. A last line without a break
        // keeps next equal to end, which is what HasBreak tests.
        std::size_t next = end;
        if (next < size) {
            next += (at(next) == u'\r' && next + 1 < size && at(next + 1) == u'\n') ? 2 : 1;
        }
        line(begin, end, next);
        begin = next;
    }
}

}  // namespace

ProfileText::ProfileText(std::string_view bytes, int languageId)
    : encoding(Detect(bytes)), languageId(languageId) {
    switch (encoding) {
        case ProfileEncoding::Utf16:
            SplitUtf16(bytes);
            break;
        case ProfileEncoding::Utf8WithMark:
            SplitBytes(bytes, kUtf8Mark.size(), "UTF-8");
            break;
        case ProfileEncoding::Utf8:
            SplitBytes(bytes, 0, "UTF-8");
            break;
        case ProfileEncoding::Legacy:
            SplitBytes(bytes, 0, TextCodec::LegacyCodePage(languageId));
            break;
    }
}

ProfileEncoding ProfileText::Detect(std::string_view bytes) {
    if (bytes.starts_with(kUtf16Mark)) {
        return ProfileEncoding::Utf16;
    }
    if (bytes.starts_with(kUtf8Mark)) {
        return ProfileEncoding::Utf8WithMark;
    }
    return TextCodec("UTF-8").DecodeStrict(bytes) ? ProfileEncoding::Utf8 : ProfileEncoding::Legacy;
}

void ProfileText::SplitUtf16(std::string_view bytes) {
    // The division drops an odd last byte: 7 bytes give (7 - 2) / 2 = 2 units, and endOfText
    // becomes 6. Detect has found the two-byte mark, so the subtraction cannot wrap.
    const std::size_t units = (bytes.size() - kUtf16Mark.size()) / 2;
    const auto unit = [bytes](std::size_t i) {
        // Without the unsigned cast, a byte of 0x80 or more could be sign-extended and spoil the
        // combined unit.
        const auto low = static_cast<unsigned char>(bytes[2 + 2 * i]);
        const auto high = static_cast<unsigned char>(bytes[3 + 2 * i]);
        return static_cast<char16_t>(low | high << 8);
    };
    const auto byteOffset = [](std::size_t i) { return 2 + 2 * i; };
    ForEachLine(0, units, unit, [&](std::size_t begin, std::size_t end, std::size_t next) {
        std::u16string text;
        for (std::size_t i = begin; i < end; ++i) {
            text.push_back(unit(i));
        }
        lines.push_back({std::move(text), byteOffset(begin), byteOffset(end), byteOffset(next)});
    });
    endOfText = byteOffset(units);
}

void ProfileText::SplitBytes(std::string_view bytes, std::size_t start, const char* encodingName) {
    const TextCodec codec(encodingName);
    // Breaks are looked for in the raw bytes, before decoding, so offsets stay exact. In UTF-8 no
    // byte of a multi-byte character equals CR or LF.
    const auto byte = [bytes](std::size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[i]));
    };
    ForEachLine(
        start, bytes.size(), byte, [&](std::size_t begin, std::size_t end, std::size_t next) {
            lines.push_back({codec.Decode(bytes.substr(begin, end - begin)), begin, end, next});
        });
    endOfText = bytes.size();
}

std::optional<std::string> ProfileText::Encode(std::u16string_view text) const {
    switch (encoding) {
        case ProfileEncoding::Utf16:
            // A UTF-16 file holds any sequence of units, unpaired surrogates included.
            return TextCodec::LittleEndianBytes(text);
        case ProfileEncoding::Legacy:
            return TextCodec(TextCodec::LegacyCodePage(languageId)).Encode(text);
        // Covers UTF-8 with and without the mark; the text goes in the middle of a file, so no
        // mark is added.
        default:
            return TextCodec("UTF-8").Encode(text);
    }
}
