// The board window's own end-of-game texts, built in and never replaced by a language pack. Each
// result text has two number places, the person's count first.
#pragma once

struct BoardOwnTexts {
    const char16_t* winText;
    const char16_t* loseText;
    const char16_t* drawText;
    const char16_t* noPlaceText;

    // Korean for primary language 18, English for every other.
    static const BoardOwnTexts& For(int primaryLanguage);
};
