// The system's default language from its locale files, the current directory and the
// program's name.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/SystemFacts.h"

namespace {

// Both locale fields hold the text of a file, not a path to one; an empty string stands for a file
// with no settings. The expected number is a primary language: 18 for Korean, 9 for English, 17
// for Japanese.
struct LocaleCase {
    const char* name;
    const char* localeConf;
    const char* defaultLocale;
    int primary;
};

TEST(SystemFactsTest, DefaultLanguageComesFromTheSystemLocaleFiles) {
    const LocaleCase cases[] = {
        {"Korean in locale.conf", "LANG=ko_KR.UTF-8\n", "", 18},
        {"quoted, after other settings", "LC_TIME=C\n  LANG=\"ko_KR.UTF-8\"\r\n", "", 18},
        {"locale.conf wins over default/locale", "LANG=en_GB.UTF-8\n", "LANG=ko_KR.UTF-8\n", 9},
        {"default/locale when locale.conf has no LANG", "LC_ALL=C\n", "LANG=ko_KR.UTF-8\n", 18},
        {"Japanese is not Korean", "LANG=ja_JP.UTF-8\n", "", 17},
        {"nothing set means English", "", "", 9},
        {"plain C locale", "LANG=C.UTF-8\n", "", 9},
        {"a commented-out setting does not count", "# LANG=ko_KR.UTF-8\n", "", 9},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = SystemFacts::LanguageIdFromLocaleFiles(c.localeConf, c.defaultLocale);
        EXPECT_EQ(SystemFacts::PrimaryLanguage(id), c.primary);
    }
}

TEST(SystemFactsTest, OverrideReplacesTheSystemsLanguageUntilCleared) {
    const int system = SystemFacts::DefaultLanguageId();
    // The low ten bits of a language id are its primary language, so 0x0412 gives 0x12, which is
    // 18. The bits above them tell regional variants apart.
    SystemFacts::OverrideDefaultLanguage(0x0412);
    EXPECT_EQ(SystemFacts::PrimaryLanguage(SystemFacts::DefaultLanguageId()), 18);
    SystemFacts::OverrideDefaultLanguage(std::nullopt);
    EXPECT_EQ(SystemFacts::DefaultLanguageId(), system);
}

// A file name appended to the current directory must name a file inside it, at the root too.
TEST(SystemFactsTest, CurrentDirectoryEndsInASeparator) {
    // The current directory belongs to the whole process, so it is remembered here and put back at
    // the end for the tests that follow.
    const std::filesystem::path start = std::filesystem::current_path();
    const std::filesystem::path inner = std::filesystem::temp_directory_path();
    for (const std::filesystem::path& folder : {std::filesystem::path("/"), inner}) {
        SCOPED_TRACE(folder.string());
        std::filesystem::current_path(folder);
        // Appending an empty name adds a separator only where none is there: "/" stays "/", while
        // "/tmp" becomes "/tmp/". The canonical path is compared because the system reports the
        // current directory with symbolic links resolved.
        EXPECT_EQ(SystemFacts::CurrentDirectory(),
                  (std::filesystem::canonical(folder) / "").string());
    }
    std::filesystem::current_path(start);
}

TEST(SystemFactsTest, ProgramNameIsTheExecutablesStem) {
    // This ties the test to the name of its executable, so renaming the test program means
    // changing the string too.
    EXPECT_EQ(SystemFacts::ProgramName(), "platform_tests");
}

}  // namespace
