// The line syntax of a private-profile file, on one line's decoded text without its line break:
// blanks around a line, a name and a value do not count; a trimmed line starting with ";" is a
// comment; one starting with "[" is a section header naming the trimmed text up to the last "]";
// any other line holding "=" is a key, named by the trimmed text before the first "=". Names
// compare without regard to case.
#pragma once

#include <string>
#include <string_view>

struct ProfileLine {
    enum class Kind { Other, Comment, Section, Key };
    Kind kind = Kind::Other;
    std::u16string_view name;   // of a section or key
    std::u16string_view value;  // of a key, trimmed, quotes still on
};

class ProfileSyntax {
public:
    // Space, tab, vertical tab and form feed: the blanks a line, a name and a value lose.
    static bool IsBlank(char16_t c);
    static std::u16string_view Trim(std::u16string_view text);
    static std::u16string_view TrimRight(std::u16string_view text);
    static bool SameName(std::u16string_view a, std::u16string_view b);

    static ProfileLine Parse(std::u16string_view line);
    // A value without the one pair of matching single or double quotes around all of it.
    static std::u16string_view Unquote(std::u16string_view value);
};
