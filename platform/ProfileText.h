// The decoded text of a private-profile file, line by line, with where each line lies among the
// file's bytes so that a write can replace one line or insert new ones and leave every other byte
// as it was. Lines end at CR, LF or CRLF.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ProfileEncoding { Utf8, Utf8WithMark, Utf16, Legacy };

class ProfileText {
public:
    struct Line {
        std::u16string text;  // without the line break
        std::size_t begin;    // byte offsets: the text is [begin, end), the break [end, next)
        std::size_t end;
        std::size_t next;
        bool HasBreak() const { return next > end; }
    };

    // `languageId` chooses the legacy code page for 8-bit text that is not UTF-8.
    ProfileText(std::string_view bytes, int languageId);

    // UTF-16 with its mark; UTF-8 after its mark or when all of it is valid UTF-8; else Legacy.
    static ProfileEncoding Detect(std::string_view bytes);

    ProfileEncoding Encoding() const { return encoding; }
    const std::vector<Line>& Lines() const { return lines; }
    // Where text appended to the file goes: the end, before a stray odd byte of a UTF-16 file.
    std::size_t EndOfText() const { return endOfText; }

    // `text` in the file's encoding; nullopt when the encoding cannot hold all of it.
    std::optional<std::string> Encode(std::u16string_view text) const;

private:
    void SplitUtf16(std::string_view bytes);
    void SplitBytes(std::string_view bytes, std::size_t start, const char* encoding);

    ProfileEncoding encoding;
    int languageId;
    std::vector<Line> lines;
    std::size_t endOfText = 0;
};
