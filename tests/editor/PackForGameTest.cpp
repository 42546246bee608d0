// A pack the editor saves is what the game reads: every typed text reaches the game as typed,
// Korean, outer blanks and quotes included, with the game's own turns ("#" into "%d", the level
// word before the numbers, the version after the title). Rows left empty keep the built-in text.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "editor/LanguagePackForm.h"
#include "game/BuildTraits.h"
#include "game/GameDialog.h"
#include "tests/editor/PackFolder.h"

namespace {

struct TypedText {
    int row;
    const char16_t* typed;
    TextId text;
    const char16_t* shown;
};

constexpr TypedText kTyped[] = {
    {0, u"젠리 드라벨 한글판", TextId::Dravel, u"젠리 드라벨 한글판 1.7"},
    {1, u" 시작 ", TextId::Start, u" 시작 "},
    {7, u"컴퓨터", TextId::Player1, u"컴퓨터"},
    {9, u"Computer First", TextId::ComputerFirst, u"Computer First"},
    {10, u"당신이 # : #로 이겼습니다!", TextId::Win, u"당신이 %d : %d로 이겼습니다!"},
    {12, u"\"# : #\"", TextId::Draw, u"\"%d : %d\""},
    {16, u"'잠깐'", TextId::Wait, u"'잠깐'"},
    {17, u"100% 끝!", TextId::NoPlace, u"100% 끝!"},
};

constexpr int kLevelRow = 4;

TEST(PackForGameTest, TheGameReadsWhatThePersonTyped) {
    PackFolder folder;
    LanguagePackForm form;
    for (const TypedText& t : kTyped) {
        form.RowEdit(t.row)->setText(QString::fromUtf16(t.typed));
    }
    form.RowEdit(kLevelRow)->setText(QStringLiteral(u"단계"));
    ASSERT_TRUE(form.SavePack());

    GameDialog dialog(kWtlTraits);
    for (const int language : {18, 9}) {
        SCOPED_TRACE(language);
        dialog.LoadTexts(language);
        const InterfaceTexts& texts = dialog.Texts();
        for (const TypedText& t : kTyped) {
            SCOPED_TRACE(t.row);
            EXPECT_EQ(texts.Get(t.text), t.shown);
        }
        EXPECT_EQ(texts.LevelName(2), u"단계 2");
        EXPECT_EQ(texts.Get(TextId::Cancel), language == 18 ? u"취소" : u"Cancel")
            << "a row left empty keeps the built-in text";
    }
}

}  // namespace
