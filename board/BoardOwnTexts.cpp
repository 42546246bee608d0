/*
 * Hands out one of two static text sets by reference, so callers may keep it.
 */
#include "board/BoardOwnTexts.h"

#include "platform/SystemFacts.h"

const BoardOwnTexts& BoardOwnTexts::For(int primaryLanguage) {
    // The first three are printf formats taking two ints; the last is joined before one, so a
    // percent sign there would need doubling.
    static const BoardOwnTexts english{
        u"You beat your opponent at the score of %d : %d!",
        u"You were beaten by your opponent at the score of %d : %d!",
        u"You drew with your opponent at the score of %d : %d!",
        u"The game is over since both sides have no place to put their stone!",
    };
    static const BoardOwnTexts korean{
        u"당신이 상대를 %d : %d로 이겼습니다!",
        u"당신이 상대에게 %d : %d로 졌습니다!",
        u"당신과 상대가 %d : %d로 비겼습니다!",
        u"양쪽 모두 더 이상 둘 자리가 없어서 게임이 끝납니다!",
    };
    return primaryLanguage == SystemFacts::kPrimaryKorean ? korean : english;
}
