// One private-profile file in memory: finding a key's value the way the Win32 private-profile
// read does, and making the file's new bytes for a write the way the Win32 write does. Only the
// first copy of a section is searched and written, and in it only the first copy of a key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ProfileText.h"

class ProfileDocument {
public:
    // `languageId` chooses the legacy code page for 8-bit text that is not UTF-8.
    ProfileDocument(std::string bytes, int languageId);

    ProfileEncoding Encoding() const { return text.Encoding(); }

    // The key's value, trimmed and without one pair of quotes around it; nullopt when the
    // section or the key is missing.
    std::optional<std::u16string> Find(std::u16string_view section, std::u16string_view key) const;

    // The file's bytes with `key` set to `value`: the key's line replaced, or a line added at the
    // end of its section, or the section added at the end of the file, each line written ending
    // in CRLF and every other byte kept. nullopt when the write is refused (see the checks below,
    // and text that the file's encoding cannot hold).
    std::optional<std::string> WithValue(std::u16string_view section, std::u16string_view key,
                                         std::u16string_view value) const;

    // Names that read back as themselves and hold no line break.
    static bool IsWritableSection(std::u16string_view section);
    static bool IsWritableKey(std::u16string_view key);
    // A value holding a line break would forge lines of its own.
    static bool IsWritableValue(std::u16string_view value);

private:
    struct Place {
        std::optional<std::size_t> header;  // line indexes
        std::optional<std::size_t> key;
        std::size_t last = 0;  // the header or the section's last key
    };
    Place Locate(std::u16string_view section, std::u16string_view key) const;
    // The byte range a write replaces and the text it puts there.
    struct Edit {
        std::size_t from;
        std::size_t to;
        std::u16string text;
    };
    Edit EditFor(std::u16string_view section, std::u16string_view key,
                 std::u16string_view value) const;
    bool KeepsEncoding(const std::string& written) const;

    std::string bytes;
    ProfileText text;
};
