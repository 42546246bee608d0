/*
 * Finds a key's value in a profile file held in memory and builds the file's new bytes for a
 * write. Locate does the searching for both: Find parses the line it reports, while WithValue
 * checks the names and value, gets a byte range and new text from EditFor, encodes the text and
 * splices it into a copy of the bytes. The document itself is not changed, so a refused write
 * leaves nothing to undo.
 */
#include "platform/ProfileDocument.h"

#include <algorithm>

#include "platform/ProfileSyntax.h"

namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";

bool HasLineBreak(std::u16string_view text) {
    return text.find_first_of(u"\r\n") != std::u16string_view::npos;
}

bool HasOuterBlank(std::u16string_view name) {
    return ProfileSyntax::Trim(name) != name;
}

std::u16string KeyLine(std::u16string_view key, std::u16string_view value) {
    return std::u16string(key) + u'=' + std::u16string(value) + std::u16string(kLineBreak);
}

}  // namespace

// The text is built from the member because the parameter of the same name has been moved from by
// then; this relies on bytes being declared before text.
ProfileDocument::ProfileDocument(std::string bytes, int languageId)
    : bytes(std::move(bytes)), text(this->bytes, languageId) {}

bool ProfileDocument::IsWritableSection(std::u16string_view section) {
    return !HasLineBreak(section) && !HasOuterBlank(section);
}

bool ProfileDocument::IsWritableKey(std::u16string_view key) {
    return !key.empty() && !HasLineBreak(key) && !HasOuterBlank(key) &&
           key.find(u'=') == std::u16string_view::npos && key.front() != u'[' &&
           key.front() != u';';
}

bool ProfileDocument::IsWritableValue(std::u16string_view value) {
    return !HasLineBreak(value);
}

ProfileDocument::Place ProfileDocument::Locate(std::u16string_view section,
                                               std::u16string_view key) const {
    Place place;
    const auto& lines = text.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ProfileLine line = ProfileSyntax::Parse(lines[i].text);
        if (line.kind == ProfileLine::Kind::Section) {
            if (place.header) {
                break;  // the end of the first copy of the section
            }
            if (ProfileSyntax::SameName(line.name, section)) {
                place.header = place.last = i;
            }
        } else if (place.header && line.kind == ProfileLine::Kind::Key) {
            // Lines of other kinds do not move last, so a new key goes in ahead of those that
            // trail the section.
            place.last = i;
            if (!place.key && ProfileSyntax::SameName(line.name, key)) {
                place.key = i;
            }
        }
    }
    return place;
}

std::optional<std::u16string> ProfileDocument::Find(std::u16string_view section,
                                                    std::u16string_view key) const {
    const Place place = Locate(section, key);
    if (!place.key) {
        return std::nullopt;
    }
    return std::u16string(
        ProfileSyntax::Unquote(ProfileSyntax::Parse(text.Lines()[*place.key].text).value));
}

ProfileDocument::Edit ProfileDocument::EditFor(std::u16string_view section, std::u16string_view key,
                                               std::u16string_view value) const {
    const auto& lines = text.Lines();
    const Place place = Locate(section, key);
    if (place.key) {
        const ProfileText::Line& line = lines[*place.key];
        // The range takes in the old line's break as well, because KeyLine brings its own.
        return {line.begin, line.next, KeyLine(key, value)};
    }
    // New lines go after a line that ends in a break; the last line of a file may not.
    const std::size_t after = place.header ? place.last : lines.size() - 1;
    // With no lines, size() - 1 above wraps, so emptiness is tested before the index is used.
    // Adding y=2 after a final x=1 that has no break gives CRLF, y=2, CRLF.
    const bool needsBreak = !lines.empty() && !lines[after].HasBreak();
    std::u16string added = needsBreak ? std::u16string(kLineBreak) : std::u16string();
    if (!place.header) {
        added += u'[' + std::u16string(section) + u']' + std::u16string(kLineBreak);
    }
    added += KeyLine(key, value);
    const std::size_t at = place.header ? lines[after].next : text.EndOfText();
    // Equal ends make this a pure insertion, with no existing byte replaced.
    return {at, at, std::move(added)};
}

std::optional<std::string> ProfileDocument::WithValue(std::u16string_view section,
                                                      std::u16string_view key,
                                                      std::u16string_view value) const {
    if (!IsWritableSection(section) || !IsWritableKey(key) || !IsWritableValue(value)) {
        return std::nullopt;
    }
    const Edit edit = EditFor(section, key, value);
    const std::optional<std::string> encoded = text.Encode(edit.text);
    if (!encoded) {
        return std::nullopt;
    }
    std::string written = bytes.substr(0, edit.from) + *encoded + bytes.substr(edit.to);
    // The whole spliced file is tested, not just the new text, because the encoding is detected
    // from the complete bytes at the next read.
    if (!KeepsEncoding(written)) {
        return std::nullopt;
    }
    return written;
}

// A legacy-code-page file that turned into valid UTF-8 would be read as UTF-8, and every line
// that is not ASCII would change its meaning; plain ASCII reads the same either way.
bool ProfileDocument::KeepsEncoding(const std::string& written) const {
    const bool ascii = std::all_of(written.begin(), written.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii || ProfileText::Detect(written) == text.Encoding();
}
