// GameDialog::LoadTexts: the built-in set of the system's language, then the language pack
// "ZenriDravel.ini" in the current directory, in each encoding a pack may come in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>

#include "game/GameDialog.h"
#include "game/TextFormat.h"
#include "platform/LanguagePack.h"
#include "platform/SystemFacts.h"
#include "tests/game/TextPrinting.h"

namespace {

// Checks how a dialog comes by its texts: a test writes a pack into a temporary current directory,
// Load creates a new dialog there and returns its texts, and ExpectTexts compares the ids a test
// lists. The pack has to be written before Load, because LoadTexts is what reads it. The current
// directory and the language override belong to the whole process, so the fixture puts both back
// when a test ends.
constexpr int kKorean = 0x0412;
constexpr int kJapanese = 0x0411;
constexpr int kEnglish = 0x0409;

// Builds the bytes of a little-endian UTF-16 file: the mark FF FE, then each unit with its low
// byte first, so "[" becomes 5B 00. Splitting the units by hand gives the same bytes on a host of
// either byte order.
std::string Utf16Pack(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// A temporary folder as the current directory, where the dialog looks for its pack.
class LoadTextsTest : public testing::Test {
protected:
    // The members are initialised before the body runs, so `previous` holds the old directory
    // before the switch to the new folder.
    LoadTextsTest() : previous(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    // The body runs before the members are destroyed, so the process has already left the folder
    // when QTemporaryDir removes it.
    ~LoadTextsTest() override {
        QDir::setCurrent(previous);
        SystemFacts::OverrideDefaultLanguage(std::nullopt);
    }

    // Writes the bytes as they are, without text mode, so that line ends and legacy code page
    // bytes reach the file unchanged. Opening with WriteOnly truncates, so a shorter pack leaves
    // nothing of the one before it. The file closes when the function returns, before a test calls
    // Load.
    void WritePack(const std::string& bytes) {
        QFile file(QStringLiteral("ZenriDravel.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // The texts of an MFC-build dialog on a system of `language`.
    InterfaceTexts Load(int language, const BuildTraits& traits = kMfcTraits) {
        // The pack's legacy code page follows the system's language too.
        SystemFacts::OverrideDefaultLanguage(language);
        GameDialog dialog(traits);
        // LoadTexts takes the primary language and not the full id: both 0x0412 and 0x0812 reduce
        // to 0x12.
        dialog.LoadTexts(SystemFacts::PrimaryLanguage(language));
        // Returned by value, since the dialog is destroyed at the end of this call.
        return dialog.Texts();
    }

    // Declared before `previous`, and so created first and destroyed last.
    QTemporaryDir folder;
    QString previous;
};

using Expected = std::vector<std::pair<TextId, std::string>>;

// One pack and what it must lead to. The name appears in the trace of a failure, and the language
// is a full id that chooses both the built-in set and the legacy code page.
struct PackCase {
    const char* name;
    std::string pack;
    int language;
    // Lists only the texts the case is about; the others are not compared.
    Expected expected;
};

void ExpectTexts(const InterfaceTexts& texts, const Expected& expected) {
    for (const auto& [id, text] : expected) {
        EXPECT_EQ(Utf8(texts.Get(id)), text) << "text " << static_cast<int>(id);
    }
}

TEST_F(LoadTextsTest, WithoutAPackTheSystemsLanguageChoosesTheBuiltInSet) {
    ExpectTexts(Load(kKorean), {{TextId::Dravel, "젠리 드라벨 1.7"},
                                {TextId::Level0, "수준 0"},
                                {TextId::Level3, "수준 3"},
                                {TextId::Start, "시작"}});
    // A system that is neither Korean nor English gets the English set.
    ExpectTexts(Load(kJapanese), {{TextId::Dravel, "Zenri Dravel 1.7"},
                                  {TextId::Level1, "Level 1"},
                                  {TextId::Start, "Start"}});
    // The low 10 bits are the primary language: Korean in any sub-language.
    ExpectTexts(Load(0x0812), {{TextId::Start, "시작"}});
}

TEST_F(LoadTextsTest, EveryKeyReplacesItsOwnText) {
    std::string pack = "[ZenriDravel]\r\n";
    // Each value is its key's own name with " #", so a value that landed on another text would
    // show at once. The keys come from the loader's own table, while the expected results are
    // written out by hand.
    for (const LanguagePackKey& entry : kLanguagePackKeys) {
        const std::string key = Utf8(entry.key);
        pack += key + "=" + key + " #\r\n";
    }
    WritePack(pack);
    // The "#" becomes "%d" in WIN, LOSE and DRAW only and stays a plain character elsewhere. IQ is
    // not a text of its own: it replaces the level word, so "IQ #" gives "IQ # 0" up to "IQ # 3".
    // DRAVEL gets the version appended.
    ExpectTexts(Load(kEnglish), {
                                    {TextId::Start, "START #"},
                                    {TextId::Cancel, "CANCEL #"},
                                    {TextId::Withdraw, "WITHDRAW #"},
                                    {TextId::ComputerFirst, "COMPUTERFIRST #"},
                                    {TextId::Level0, "IQ # 0"},
                                    {TextId::Level3, "IQ # 3"},
                                    {TextId::Player1, "PLAYER1 #"},
                                    {TextId::Player2, "PLAYER2 #"},
                                    {TextId::Error, "ERROR #"},
                                    {TextId::Dravel, "DRAVEL # 1.7"},
                                    {TextId::TimeLimit, "TIMELIMIT #"},
                                    {TextId::WinTimeLimit, "WINTIMELIMIT #"},
                                    {TextId::LoseTimeLimit, "LOSETIMELIMIT #"},
                                    {TextId::Win, "WIN %d"},
                                    {TextId::Lose, "LOSE %d"},
                                    {TextId::Draw, "DRAW %d"},
                                    {TextId::Pass, "PASS #"},
                                    {TextId::Wait, "WAIT #"},
                                    {TextId::NoPlace, "NOPLACE #"},
                                });
}

TEST_F(LoadTextsTest, PackValuesFollowTheRulesOfTheTexts) {
    // Longer than the 259 characters that are kept, which together with a terminating null fill a
    // buffer of 260.
    const std::string value300(300, 'v');
    // Values are picked so that a pass can come only from the pack. The CP949 row, for example,
    // puts the bytes of 취소 under START, whose built-in Korean text is 시작. Those bytes, like the E9
    // before "m" in the Windows-1252 row, do not form valid UTF-8, so the system's code page has
    // to decide. In the row with % signs only the "#" of WIN changes: "%s # %n" becomes "%s %d
    // %n".
    const PackCase cases[] = {
        {"a new title gets the version",
         "[ZenriDravel]\nDRAVEL=Othello\n",
         kEnglish,
         {{TextId::Dravel, "Othello 1.7"}}},
        {"empty values keep the built-in texts",
         "[ZenriDravel]\nDRAVEL=\nIQ=\nWIN=\n",
         kKorean,
         {{TextId::Dravel, "젠리 드라벨 1.7"},
          {TextId::Level2, "수준 2"},
          {TextId::Win, "당신이 상대를 %d : %d로 이겼습니다!"}}},
        {"# : # in WIN", "[ZenriDravel]\nWIN=# : #\n", kEnglish, {{TextId::Win, "%d : %d"}}},
        {"a WIN without #", "[ZenriDravel]\nWIN=Won!\n", kEnglish, {{TextId::Win, "Won!"}}},
        {"only WAIT",
         "[ZenriDravel]\nWAIT=Hold on\n",
         kEnglish,
         {{TextId::Wait, "Hold on"},
          {TextId::NoPlace,
           "The game is over since both sides have no more place to put their stone!"}}},
        {"IQ gives the level word",
         "[ZenriDravel]\nIQ=Stufe\n",
         kEnglish,
         {{TextId::Level0, "Stufe 0"}, {TextId::Level3, "Stufe 3"}}},
        {"lower-case names",
         "[zenridravel]\nstart=Los\nIq=Stufe\n",
         kEnglish,
         {{TextId::Start, "Los"}, {TextId::Level1, "Stufe 1"}}},
        {"% stays as written",
         "[ZenriDravel]\nNOPLACE=100% %s\nIQ=%d\nWIN=%s # %n\n",
         kEnglish,
         {{TextId::NoPlace, "100% %s"}, {TextId::Level1, "%d 1"}, {TextId::Win, "%s %d %n"}}},
        {"blanks and quotes",
         "[ZenriDravel]\n  START =  Go  \nCANCEL=\"  Stop \"\n",
         kEnglish,
         {{TextId::Start, "Go"}, {TextId::Cancel, "  Stop "}}},
        {"259 of 300 characters",
         "[ZenriDravel]\nPASS=" + value300 + "\n",
         kEnglish,
         {{TextId::Pass, value300.substr(0, 259)}}},
        {"the first of duplicate keys",
         "[ZenriDravel]\nSTART=One\nSTART=Two\n",
         kEnglish,
         {{TextId::Start, "One"}}},
        {"another section only", "[Other]\nSTART=Go\n", kEnglish, {{TextId::Start, "Start"}}},
        {"Korean UTF-8",
         "[ZenriDravel]\nSTART=출발\nIQ=단계\n",
         kEnglish,
         {{TextId::Start, "출발"}, {TextId::Level0, "단계 0"}}},
        {"UTF-16",
         Utf16Pack(u"[ZenriDravel]\r\nSTART=출발\r\nLOSE=#:#\r\n"),
         kEnglish,
         {{TextId::Start, "출발"}, {TextId::Lose, "%d:%d"}}},
        {"CP949 on a Korean system",
         "[ZenriDravel]\r\nSTART=\xC3\xEB\xBC\xD2\r\n",
         kKorean,
         {{TextId::Start, "취소"}}},
        {"Windows-1252 elsewhere",
         "[ZenriDravel]\r\nSTART=D\xE9marrer\r\n",
         kEnglish,
         {{TextId::Start, "Démarrer"}}},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the pack of the case before; Load then starts from a new dialog, so no text
        // carries over between cases.
        WritePack(c.pack);
        ExpectTexts(Load(c.language), c.expected);
    }
}

// Follows a template through both steps: "# : #" is stored as "%d : %d" and filled as "40 : 24".
// "# only" has one place, so the second count is dropped.
TEST_F(LoadTextsTest, AResultFromAPackTemplateHasTheCountsInPlace) {
    WritePack("[ZenriDravel]\nWIN=# : #\nDRAW=# only\n");
    const InterfaceTexts texts = Load(kEnglish);
    EXPECT_EQ(Utf8(TextFormat::FillResult(texts.Get(TextId::Win), 40, 24)), "40 : 24");
    EXPECT_EQ(Utf8(TextFormat::FillResult(texts.Get(TextId::Draw), 32, 32)), "32 only");
}

TEST_F(LoadTextsTest, TheWtlBuildKeepsItsOwnNoPlaceText) {
    // The pack names WAIT alone, so NOPLACE must come through from the WTL build's own set.
    WritePack("[ZenriDravel]\nWAIT=Hold on\n");
    EXPECT_EQ(Utf8(Load(kEnglish, kWtlTraits).Get(TextId::NoPlace)),
              "The game is over since both sides have no place to put their stone!");
}

TEST_F(LoadTextsTest, ACurrentDirectoryOfAnyLengthFindsThePack) {
    QString deep = folder.path();
    // Each turn adds 26 characters, so the path ends at 600 to 625, well past the 260 of a classic
    // Windows path buffer.
    while (deep.size() < 600) {
        deep += QStringLiteral("/a-folder-with-a-long-name");
    }
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(QDir::setCurrent(deep));
    // WritePack uses a relative name, so the switch to the deep folder has to come first.
    WritePack("[ZenriDravel]\nSTART=Deep\n");
    EXPECT_EQ(Utf8(Load(kEnglish).Get(TextId::Start)), "Deep");
}

}  // namespace
