// The built-in texts of both languages and both builds, and how texts are filled for the screen.
#include <gtest/gtest.h>

#include "game/BuildTraits.h"
#include "game/InterfaceTexts.h"
#include "game/TextFormat.h"
#include "tests/game/TextPrinting.h"

namespace {

// Pins the wording of the interface texts against a table written out by hand, then checks the
// string helpers that fill them. The tests walk the table for both languages with the MFC traits,
// then compare those sets with the WTL ones. The version test edits one set step by step, with
// Finish as the last call before the title and the level names are read. The TextFormat tests need
// no set: they pass their templates in directly.
struct BuiltInRow {
    TextId id;
    const char* korean;
    const char* english;
};

// In the set's own order; NOPLACE's English text is the MFC build's.
const BuiltInRow kBuiltIn[] = {
    {TextId::Start, "시작", "Start"},
    {TextId::Cancel, "취소", "Cancel"},
    {TextId::Withdraw, "무르기", "Withdraw"},
    {TextId::ComputerFirst, "컴퓨터 먼저", "Com. First"},
    {TextId::Level0, "수준 0", "Level 0"},
    {TextId::Level1, "수준 1", "Level 1"},
    {TextId::Level2, "수준 2", "Level 2"},
    {TextId::Level3, "수준 3", "Level 3"},
    {TextId::Player1, "상대", "Opponent"},
    {TextId::Player2, "나", "Me"},
    {TextId::Error, "에러", "Error"},
    {TextId::Dravel, "젠리 드라벨 1.7", "Zenri Dravel 1.7"},
    {TextId::TimeLimit, "시간제한", "Time Limit"},
    {TextId::WinTimeLimit, "시간초과로 당신이 이겼습니다!",
     "You beat your opponent due to time over!"},
    {TextId::LoseTimeLimit, "시간초과로 당신이 졌습니다!",
     "You were beaten by your opponent due to time over!"},
    {TextId::Win, "당신이 상대를 %d : %d로 이겼습니다!",
     "You beat your opponent at the score of %d : %d!"},
    {TextId::Lose, "당신이 상대에게 %d : %d로 졌습니다!",
     "You were beaten by your opponent at the score of %d : %d!"},
    {TextId::Draw, "당신과 상대가 %d : %d로 비겼습니다!",
     "You drew with your opponent at the score of %d : %d!"},
    {TextId::Pass, "한 번 더 두십시오!", "Put your stone once again!"},
    {TextId::Wait, "기다리십시오!", "Wait!"},
    {TextId::NoPlace, "양쪽 모두 더 이상 둘 자리가 없어서 게임이 끝납니다!",
     "The game is over since both sides have no more place to put their stone!"},
};

TEST(InterfaceTextsTest, BuiltInSetsHoldEveryTextInOrder) {
    // A set that grows without a new row here stops the build, so the loop below cannot leave a
    // text unchecked.
    static_assert(std::size(kBuiltIn) == InterfaceTexts::kCount);
    const InterfaceTexts korean = InterfaceTexts::BuiltIn(true, kMfcTraits);
    const InterfaceTexts english = InterfaceTexts::BuiltIn(false, kMfcTraits);
    for (std::size_t i = 0; i < std::size(kBuiltIn); ++i) {
        const BuiltInRow& row = kBuiltIn[i];
        SCOPED_TRACE(row.english);
        // With the equal count above, this shows that the ids run from 0 to 20 without a gap or a
        // duplicate.
        EXPECT_EQ(static_cast<std::size_t>(row.id), i);
        EXPECT_EQ(Utf8(korean.Get(row.id)), row.korean);
        EXPECT_EQ(Utf8(english.Get(row.id)), row.english);
    }
    // The level word is held without a digit, and LevelName reaches a level by number: 3 gives the
    // same text as TextId::Level3 in the table.
    EXPECT_EQ(Utf8(korean.LevelWord()), "수준");
    EXPECT_EQ(Utf8(english.LevelName(3)), "Level 3");
}

TEST(InterfaceTextsTest, OnlyTheEnglishNoPlaceTextDiffersBetweenTheBuilds) {
    for (const bool korean : {true, false}) {
        const InterfaceTexts mfc = InterfaceTexts::BuiltIn(korean, kMfcTraits);
        const InterfaceTexts wtl = InterfaceTexts::BuiltIn(korean, kWtlTraits);
        for (const BuiltInRow& row : kBuiltIn) {
            // In Korean all 21 texts must agree. In English NOPLACE is left out here and the WTL
            // wording is pinned by itself after the loop.
            if (korean || row.id != TextId::NoPlace) {
                EXPECT_EQ(mfc.Get(row.id), wtl.Get(row.id)) << row.english;
            }
        }
    }
    EXPECT_EQ(Utf8(InterfaceTexts::BuiltIn(false, kWtlTraits).Get(TextId::NoPlace)),
              "The game is over since both sides have no place to put their stone!");
}

TEST(InterfaceTextsTest, RemovingAndAddingTheVersionLeavesOneSuffix) {
    InterfaceTexts texts = InterfaceTexts::BuiltIn(false, kMfcTraits);
    // The version stands in the middle and at the end. Both copies go together with the blank
    // before them, which leaves "A B", and Finish then appends a single " 1.7".
    texts.Set(TextId::Dravel, u"A 1.7 B 1.7");
    texts.RemoveVersion();
    EXPECT_EQ(Utf8(texts.Get(TextId::Dravel)), "A B");
    texts.SetLevelWord(u"Stufe");
    texts.Finish();
    EXPECT_EQ(Utf8(texts.Get(TextId::Dravel)), "A B 1.7");
    EXPECT_EQ(Utf8(texts.LevelName(0)), "Stufe 0");
}

TEST(TextFormatTest, FillsTheFirstTwoNumberPlacesAndKeepsEveryOtherCharacter) {
    // Only the exact pair "%d" is a number place. In "%%d" the first % is an ordinary character
    // and the "%d" after it is filled, giving "%40"; "%s", "%x", "%n" and a % at the end come
    // through unchanged, as no printf rules apply. A second number without a place is dropped, and
    // a third place stays as written.
    const struct {
        const char16_t* resultTemplate;
        const char* filled;
    } cases[] = {
        {u"You beat your opponent at the score of %d : %d!",
         "You beat your opponent at the score of 40 : 24!"},
        {u"%d : %d", "40 : 24"},
        {u"%d%d", "4024"},
        {u"no numbers", "no numbers"},
        {u"only %d", "only 40"},
        {u"%d, %d and %d stay", "40, 24 and %d stay"},
        {u"100% %s %x %n %%d %", "100% %s %x %n %40 %"},
        {u"%", "%"},
        {u"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.resultTemplate));
        // The two counts differ, so swapping them would show.
        EXPECT_EQ(Utf8(TextFormat::FillResult(c.resultTemplate, 40, 24)), c.filled);
    }
    EXPECT_EQ(Utf8(TextFormat::FillResult(u"당신이 상대를 %d : %d로 이겼습니다!", 32, 32)),
              "당신이 상대를 32 : 32로 이겼습니다!");
}

// NumberPlaces turns "#" into "%d" and leaves a written % alone. A level word of "%s" must come
// out as "%s 0", which shows that the word is joined as text and not used as a format.
TEST(TextFormatTest, PackNumberPlacesLevelNamesAndScoreLabels) {
    EXPECT_EQ(Utf8(TextFormat::NumberPlaces(u"# : #")), "%d : %d");
    EXPECT_EQ(Utf8(TextFormat::NumberPlaces(u"no place, 100%")), "no place, 100%");
    EXPECT_EQ(Utf8(TextFormat::LevelName(u"수준", 2)), "수준 2");
    EXPECT_EQ(Utf8(TextFormat::LevelName(u"%s", 0)), "%s 0");
    EXPECT_EQ(Utf8(TextFormat::ScoreLabel(u"Opponent", 12)), "Opponent: 12");
    // A name of 300 characters must give a label of 304, so the label may not be built in a short
    // fixed buffer.
    const std::u16string longName(300, u'나');
    EXPECT_EQ(TextFormat::ScoreLabel(longName, 64), longName + u": 64");
}

}  // namespace
