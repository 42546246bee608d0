// Facts about the system the programs ask for: the system's default language, a millisecond tick
// count, the current directory and the program's own name. The default language is the system's
// (its locale setting), never the user's environment, so that every user of a machine gets the
// same built-in texts. Tests choose the language through OverrideDefaultLanguage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class SystemFacts {
public:
    static constexpr int kPrimaryKorean = 18;
    static constexpr int kPrimaryEnglish = 9;

    // A language id whose low 10 bits are the primary language (18 Korean, 9 English, ...):
    // from LANG in /etc/locale.conf, else in /etc/default/locale; English when neither says.
    static int DefaultLanguageId();
    static int PrimaryLanguage(int languageId) { return languageId & 0x3FF; }

    // The language id of the first LANG= setting in the files' text, in order; English when none.
    static int LanguageIdFromLocaleFiles(const std::string& localeConf,
                                         const std::string& defaultLocale);
    // The language id of a locale name such as "ko_KR.UTF-8".
    static int LanguageIdOfLocale(const std::string& locale);

    // Replaces what DefaultLanguageId returns (nullopt: read the system again).
    static void OverrideDefaultLanguage(std::optional<int> languageId);

    // Milliseconds since an arbitrary start, wrapping at 2^32 like a system tick count.
    static std::uint32_t TickCount();

    // The current directory, ending in "/" so that a file name can follow it; empty when it
    // cannot be read.
    static std::string CurrentDirectory();

    // The running program's file name without directory and extension, e.g. "DravelMFC".
    static std::string ProgramName();
};
