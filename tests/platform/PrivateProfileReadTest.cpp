// Reading private-profile files: the line syntax, the encodings, defaults and the buffer cut.
#include <gtest/gtest.h>

#include <QDir>

#include "platform/PrivateProfile.h"
#include "platform/SystemFacts.h"
#include "tests/platform/ProfileFolder.h"

namespace {

// Writes a small profile file, reads one key back with PrivateProfile::GetString and compares the
// result as UTF-8. Most cases are table rows that go through Check to Read, which writes the file
// and sets the system language before it asks for the key. The language matters only for bytes
// that have no mark and are not valid UTF-8. The override lasts beyond a test, so the fixture
// clears it.
constexpr int kKorean = 0x0412;
constexpr int kEnglish = 0x0409;

// One file and the value a key must give. The section asked for is always "ZenriDravel", so rows
// about sections vary the file instead.
struct ReadCase {
    const char* name;
    std::string file;
    const char16_t* key;
    const char* expected;  // UTF-8
    int language = kEnglish;
};

class PrivateProfileReadTest : public testing::Test {
protected:
    ~PrivateProfileReadTest() override { SystemFacts::OverrideDefaultLanguage(std::nullopt); }

    // The default value ends in two blanks while the rows expect "default", so each row that falls
    // back also checks that trailing blanks are cut from the default.
    std::string Read(const std::string& file, const char16_t* key, int language = kEnglish,
                     const char16_t* defaultValue = u"default  ") {
        // Must come before the read; a later call in the same test replaces the file.
        folder.Write(file);
        SystemFacts::OverrideDefaultLanguage(language);
        return Utf8(PrivateProfile::GetString(u"ZenriDravel", key, defaultValue, folder.Path()));
    }
    void Check(const ReadCase& c) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.file, c.key, c.language), c.expected);
    }

    ProfileFolder folder;
};

TEST_F(PrivateProfileReadTest, FollowsThePrivateProfileLineSyntax) {
    // Outer blanks come off before quotes do, so blanks inside quotes survive. One matching pair
    // is removed at most: ""Go"" keeps its inner pair, and a single quote is too short to be a
    // pair. A key with "=" and nothing after it counts as found and gives an empty string, while a
    // line without "=" counts as missing. The search ends with the first section of that name,
    // even when a second copy holds the key.
    const ReadCase cases[] = {
        {"plain", "[ZenriDravel]\r\nSTART=Go\r\n", u"START", "Go"},
        {"names compare without case", "[zenridravel]\r\nstart=Go\r\n", u"START", "Go"},
        {"blanks around lines, names and values",
         " \t[ ZenriDravel ] \r\n  START \t=  Go on \t\r\n", u"START", "Go on"},
        {"double quotes keep inner blanks", "[ZenriDravel]\nSTART=\"  Go  \"\n", u"START",
         "  Go  "},
        {"single quotes", "[ZenriDravel]\nSTART=' Go '\n", u"START", " Go "},
        {"unmatched quotes stay", "[ZenriDravel]\nSTART=\"Go'\n", u"START", "\"Go'"},
        {"only one pair comes off", "[ZenriDravel]\nSTART=\"\"Go\"\"\n", u"START", "\"Go\""},
        {"a lone quote stays", "[ZenriDravel]\nSTART=\"\n", u"START", "\""},
        {"KEY= is empty, not the default", "[ZenriDravel]\nSTART=\n", u"START", ""},
        {"the first = splits", "[ZenriDravel]\nSTART=a = b\n", u"START", "a = b"},
        {"# and ; inside a value are kept", "[ZenriDravel]\nWIN=# : # ; #1\n", u"WIN",
         "# : # ; #1"},
        {"% is ordinary", "[ZenriDravel]\nWIN=%d %s %% 100%\n", u"WIN", "%d %s %% 100%"},
        {"# starts no comment", "[ZenriDravel]\n#START=x\nSTART=Go\n", u"#START", "x"},
        {"; starts a comment", "[ZenriDravel]\n  ;START=x\n", u";START", "default"},
        {"a commented key is missing", "[ZenriDravel]\n;START=x\n", u"START", "default"},
        {"a line without = has no value", "[ZenriDravel]\nSTART\n", u"START", "default"},
        {"the first of repeated keys wins", "[ZenriDravel]\nSTART=One\nstart=Two\n", u"START",
         "One"},
        {"a repeated section is not searched", "[ZenriDravel]\nA=1\n[ZENRIDRAVEL]\nSTART=Go\n",
         u"START", "default"},
        {"keys before any section belong to none", "START=Go\n[ZenriDravel]\n", u"START",
         "default"},
        {"another section's key", "[ZenriDravel]\nA=1\n[Other]\nSTART=Go\n", u"START", "default"},
        {"missing section", "[Other]\nSTART=Go\n", u"START", "default"},
        {"CR, LF and CRLF mixed", "[ZenriDravel]\rSTART=Go\nCANCEL=Stop\r\nWAIT=W", u"CANCEL",
         "Stop"},
        {"the last line needs no break", "[ZenriDravel]\r\nWAIT=Wait!", u"WAIT", "Wait!"},
        {"text after ] does not count", "[ZenriDravel] ; note\nSTART=Go", u"START", "Go"},
        {"a header without ] opens no section", "[ZenriDravel]\n[Other\nSTART=Go\n", u"START",
         "Go"},
    };
    for (const ReadCase& c : cases) {
        Check(c);
    }
}

TEST_F(PrivateProfileReadTest, ReadsEveryEncodingOfAPack) {
    // The same bytes serve three rows; the third adds one odd byte, half a unit, which must not
    // disturb the text before it.
    const std::string utf16 = Utf16File(u"[ZenriDravel]\r\nSTART=시작\r\nCANCEL=\"취소 \"\r\n");
    // Valid UTF-8 wins over the system's code page, also on a Korean system. The bytes BD C3 are
    // not valid UTF-8, so they are read as CP949 on a Korean system and as "½Ã" in Windows-1252
    // elsewhere. Windows-1252 has no character for 81, so that byte becomes U+FFFD and the text
    // around it stays.
    const ReadCase cases[] = {
        {"UTF-16 with its mark", utf16, u"START", "시작"},
        {"UTF-16, quotes off", utf16, u"CANCEL", "취소 "},
        {"UTF-16 with a stray odd byte", utf16 + "x", u"CANCEL", "취소 "},
        {"UTF-8 mark skipped", "\xEF\xBB\xBF[ZenriDravel]\r\nSTART=시작\r\n", u"START", "시작"},
        {"Korean UTF-8 without mark", "[ZenriDravel]\r\nSTART=시작\r\n", u"START", "시작"},
        {"CP949 on a Korean system", "[ZenriDravel]\r\nSTART=\xBD\xC3\xC0\xDB\r\n", u"START",
         "시작", kKorean},
        {"Windows-1252 elsewhere", "[ZenriDravel]\r\nSTART=D\xE9marrer\r\n", u"START", "Démarrer"},
        {"Windows-1252 for a CP949 pack elsewhere", "[ZenriDravel]\r\nSTART=\xBD\xC3\r\n", u"START",
         "½Ã"},
        {"UTF-8 is UTF-8 on a Korean system too", "[ZenriDravel]\nSTART=Démarrer\n", u"START",
         "Démarrer", kKorean},
        {"a byte no code page holds", "[ZenriDravel]\nSTART=a\x81z\nX=\xE9\n", u"START",
         "a\uFFFDz"},
    };
    for (const ReadCase& c : cases) {
        Check(c);
    }
}

TEST_F(PrivateProfileReadTest, CutsTheResultToTheBuffer) {
    const std::string value(300, 'v');
    // The default buffer keeps 259 of the 300 characters.
    EXPECT_EQ(Read("[ZenriDravel]\nSTART=" + value + "\n", u"START"), value.substr(0, 259));
    const std::u16string_view defaultValue = u"Start";
    const std::string path = folder.Path();
    // The size counts the terminating null: 4 leaves room for "Sta", and 6 is the smallest that
    // holds all of "Start". Sizes 0 and 1 have no room for a character and give an empty string.
    // The file has no key X, so it is the default that gets cut here.
    const struct {
        std::size_t bufferSize;
        const char16_t* expected;
    } cuts[] = {{0, u""}, {1, u""}, {4, u"Sta"}, {6, u"Start"}, {260, u"Start"}};
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.bufferSize);
        EXPECT_EQ(
            PrivateProfile::GetString(u"ZenriDravel", u"X", defaultValue, path, cut.bufferSize),
            cut.expected);
    }
}

TEST_F(PrivateProfileReadTest, AFileThatCannotBeAPackGivesTheDefault) {
    const std::string pack = "[ZenriDravel]\nSTART=Go\n";
    EXPECT_EQ(Read(pack, u"START"), "Go");
    // The same pack, which reads well one line above, is grown past 1 MiB with semicolons, so its
    // size is the only reason for the default.
    EXPECT_EQ(Read(pack + std::string(1024 * 1024, ';'), u"START"), "default");
    // A folder under the file's name exists but cannot be read as a file; it must give the same
    // result as a missing file, the default with its trailing blank cut.
    ASSERT_TRUE(QDir(folder.Folder()).mkdir("folder.ini"));
    EXPECT_EQ(PrivateProfile::GetString(u"ZenriDravel", u"START", u"x ", folder.Path("folder.ini")),
              u"x");
    EXPECT_EQ(PrivateProfile::GetString(u"ZenriDravel", u"START", u"x ", folder.Path("none.ini")),
              u"x");
}

}  // namespace
