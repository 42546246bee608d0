/*
 * Answers questions about the system: default language, clock, current folder and program name.
 * The language comes from the override if one is set, else from the LANG line of two locale files,
 * whose value is reduced to a language code and looked up in a table. Failures give an empty
 * string or US English instead of an error.
 */
#include "platform/SystemFacts.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

std::optional<int> languageOverride;

constexpr int kEnglishUs = 0x0409;

// A file that cannot be opened gives empty text. The cut to 64 KiB comes after the whole file has
// been read.
std::string ReadSmallFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str().substr(0, 64 * 1024);
}

// The value of the first "LANG=" line of a shell-style settings file; empty when there is none.
std::string LangSetting(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto start = line.find_first_not_of(" \t");
        // The "=" is part of the match, so "LANGUAGE=ko" is passed over, as are "#LANG=ko" and
        // "export LANG=ko".
        if (start == std::string::npos || line.compare(start, 5, "LANG=") != 0) {
            continue;
        }
        std::string value = line.substr(start + 5);
        const auto end = value.find_last_not_of(" \t\r");
        value.erase(end == std::string::npos ? 0 : end + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        // The first LANG line decides even when its value is empty; a later one in the same file
        // is not looked at.
        return value;
    }
    return {};
}

}  // namespace

int SystemFacts::LanguageIdOfLocale(const std::string& locale) {
    struct Language {
        const char* code;
        int id;
    };
    // Only Korean changes what the programs show; the others are there so that an id means what
    // it says.
    static constexpr Language kLanguages[] = {
        {"ko", 0x0412}, {"en", 0x0409}, {"ja", 0x0411}, {"zh", 0x0804},
        {"de", 0x0407}, {"fr", 0x040C}, {"es", 0x0C0A}, {"ru", 0x0419},
    };
    // "ko_KR.UTF-8" gives "ko", and a name without any of these separators is used whole.
    // "C.UTF-8" gives "C", which is not in the table and so ends as US English.
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    for (const Language& language : kLanguages) {
        if (code == language.code) {
            return language.id;
        }
    }
    return kEnglishUs;
}

int SystemFacts::LanguageIdFromLocaleFiles(const std::string& localeConf,
                                           const std::string& defaultLocale) {
    // The second file counts only when the first has no LANG value. An unknown language in the
    // first file gives US English without a look at the second.
    for (const std::string* text : {&localeConf, &defaultLocale}) {
        const std::string lang = LangSetting(*text);
        if (!lang.empty()) {
            return LanguageIdOfLocale(lang);
        }
    }
    return kEnglishUs;
}

int SystemFacts::DefaultLanguageId() {
    if (languageOverride) {
        return *languageOverride;
    }
    return LanguageIdFromLocaleFiles(ReadSmallFile("/etc/locale.conf"),
                                     ReadSmallFile("/etc/default/locale"));
}

void SystemFacts::OverrideDefaultLanguage(std::optional<int> languageId) {
    languageOverride = languageId;
}

std::uint32_t SystemFacts::TickCount() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count wraps to 0 after about 49.7 days. Unsigned
    // subtraction of two ticks still gives the right interval across one wrap.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

std::string SystemFacts::CurrentDirectory() {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    std::string text = error ? std::string() : directory.string();
    // The root folder already ends in a slash and stays "/"; a failed lookup stays empty and does
    // not turn into "/".
    if (!text.empty() && text.back() != '/') {
        text += '/';
    }
    return text;
}

std::string SystemFacts::ProgramName() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // The stem loses the last extension, so "game.bin" gives "game".
    return error ? std::string() : program.stem().string();
}
