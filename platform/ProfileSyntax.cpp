/*
 * Sorts one decoded profile line into its kind without copying text. Parse trims the line, decides
 * by its first character and passes headers and keys to a helper of their own. The names and
 * values returned are views into the caller's text, so they are valid only as long as that text
 * is.
 */
#include "platform/ProfileSyntax.h"

#include <QChar>
#include <algorithm>

namespace {

char16_t Folded(char16_t c) {
    return static_cast<char16_t>(QChar::toCaseFolded(char32_t{c}));
}

ProfileLine SectionLine(std::u16string_view line) {
    // Searching from the right keeps inner brackets: "[a]b] x" names the section "a]b". The line
    // starts with "[", so a match is at index 1 or later and close - 1 cannot wrap.
    const auto close = line.rfind(u']');
    if (close == std::u16string_view::npos) {
        return {};
    }
    return {ProfileLine::Kind::Section, ProfileSyntax::Trim(line.substr(1, close - 1)), {}};
}

ProfileLine KeyLine(std::u16string_view line) {
    // The first "=" splits the line: "a=b=c" gives name "a" and value "b=c".
    const auto equals = line.find(u'=');
    if (equals == std::u16string_view::npos) {
        return {};
    }
    return {ProfileLine::Kind::Key, ProfileSyntax::Trim(line.substr(0, equals)),
            ProfileSyntax::Trim(line.substr(equals + 1))};
}

}  // namespace

bool ProfileSyntax::IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

std::u16string_view ProfileSyntax::Trim(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return TrimRight(text);
}

std::u16string_view ProfileSyntax::TrimRight(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool ProfileSyntax::SameName(std::u16string_view a, std::u16string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return x == y || Folded(x) == Folded(y); });
}

ProfileLine ProfileSyntax::Parse(std::u16string_view line) {
    line = Trim(line);
    if (line.empty()) {
        return {};
    }
    if (line.front() == u';') {
        return {ProfileLine::Kind::Comment, {}, {}};
    }
    return line.front() == u'[' ? SectionLine(line) : KeyLine(line);
}

std::u16string_view ProfileSyntax::Unquote(std::u16string_view value) {
    // The size test keeps a lone quote from matching itself as both ends.
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}
