/*
 * Holds the built-in Korean and English texts and turns them into a complete set. A set is filled
 * from one table by id, given its level word, and then finished, which derives the versioned title
 * and the level names. To replace texts afterwards, the caller strips the version, sets the new
 * texts and level word, and finishes the set again. The same table maps language-pack keys to text
 * ids.
 */
#include "game/InterfaceTexts.h"

#include "game/BuildTraits.h"
#include "game/TextFormat.h"

namespace {

struct BuiltInText {
    TextId id;
    const char16_t* key;
    const char16_t* korean;
    const char16_t* english;  // null: the build's own
};

// Rows are found by id or key, so their order is free. The four level names have no row because
// Finish builds them.
constexpr BuiltInText kBuiltInTexts[] = {
    {TextId::Dravel, u"DRAVEL", u"젠리 드라벨", u"Zenri Dravel"},
    {TextId::Start, u"START", u"시작", u"Start"},
    {TextId::Cancel, u"CANCEL", u"취소", u"Cancel"},
    {TextId::Withdraw, u"WITHDRAW", u"무르기", u"Withdraw"},
    {TextId::ComputerFirst, u"COMPUTERFIRST", u"컴퓨터 먼저", u"Com. First"},
    {TextId::TimeLimit, u"TIMELIMIT", u"시간제한", u"Time Limit"},
    {TextId::WinTimeLimit, u"WINTIMELIMIT", u"시간초과로 당신이 이겼습니다!",
     u"You beat your opponent due to time over!"},
    {TextId::LoseTimeLimit, u"LOSETIMELIMIT", u"시간초과로 당신이 졌습니다!",
     u"You were beaten by your opponent due to time over!"},
    {TextId::Player1, u"PLAYER1", u"상대", u"Opponent"},
    {TextId::Player2, u"PLAYER2", u"나", u"Me"},
    {TextId::Error, u"ERROR", u"에러", u"Error"},
    {TextId::Win, u"WIN", u"당신이 상대를 %d : %d로 이겼습니다!",
     u"You beat your opponent at the score of %d : %d!"},
    {TextId::Lose, u"LOSE", u"당신이 상대에게 %d : %d로 졌습니다!",
     u"You were beaten by your opponent at the score of %d : %d!"},
    {TextId::Draw, u"DRAW", u"당신과 상대가 %d : %d로 비겼습니다!",
     u"You drew with your opponent at the score of %d : %d!"},
    {TextId::Pass, u"PASS", u"한 번 더 두십시오!", u"Put your stone once again!"},
    {TextId::Wait, u"WAIT", u"기다리십시오!", u"Wait!"},
    {TextId::NoPlace, u"NOPLACE", u"양쪽 모두 더 이상 둘 자리가 없어서 게임이 끝납니다!", nullptr},
};

constexpr const char16_t* kKoreanLevelWord = u"수준";
constexpr const char16_t* kEnglishLevelWord = u"Level";

}  // namespace

InterfaceTexts InterfaceTexts::BuiltIn(bool korean, const BuildTraits& traits) {
    InterfaceTexts set;
    for (const BuiltInText& text : kBuiltInTexts) {
        // A row without English text needs a non-null englishNoPlace when the English set is
        // built; the Korean set never reads it.
        const char16_t* english = text.english ? text.english : traits.englishNoPlace;
        set.Set(text.id, korean ? text.korean : english);
    }
    // The word must be in place before Finish, which builds the level names from it.
    set.levelWord = korean ? kKoreanLevelWord : kEnglishLevelWord;
    set.Finish();
    return set;
}

std::optional<TextId> InterfaceTexts::TextOfKey(std::u16string_view key) {
    // Compares whole keys by content, and case matters.
    for (const BuiltInText& text : kBuiltInTexts) {
        if (key == text.key) {
            return text.id;
        }
    }
    return std::nullopt;
}

bool InterfaceTexts::IsResultTemplate(TextId id) {
    return id == TextId::Win || id == TextId::Lose || id == TextId::Draw;
}

// Relies on Level0 to Level3 being consecutive in TextId: row 2 gives Level2.
const std::u16string& InterfaceTexts::LevelName(int row) const {
    return Get(static_cast<TextId>(static_cast<int>(TextId::Level0) + row));
}

void InterfaceTexts::RemoveVersion() {
    std::u16string& title = texts[static_cast<std::size_t>(TextId::Dravel)];
    // Each search starts again at the front, because an erasure can join the pieces of another
    // suffix: " 1 1.7.7" becomes " 1.7", which the next pass removes.
    for (auto at = title.find(kVersionSuffix); at != std::u16string::npos;
         at = title.find(kVersionSuffix)) {
        title.erase(at, kVersionSuffix.size());
    }
}

// Each call appends another suffix, so a finished set needs RemoveVersion before it is finished
// again. The level names are simply overwritten.
void InterfaceTexts::Finish() {
    texts[static_cast<std::size_t>(TextId::Dravel)].append(kVersionSuffix);
    for (int row = 0; row < kLevelCount; ++row) {
        Set(static_cast<TextId>(static_cast<int>(TextId::Level0) + row),
            TextFormat::LevelName(levelWord, row));
    }
}
