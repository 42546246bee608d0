// How interface texts become the strings on screen: result templates filled with the two stone
// counts, level names, score labels, and the number places of a language pack's result texts.
// Pack texts are never used as printf formats: only "%d" (or "#" in a pack) means a number, and
// every other character, "%" included, stays as written.
#pragma once

#include <string>
#include <string_view>

class TextFormat {
public:
    // The first "%d" becomes the person's count and the second the computer's, in decimal; any
    // further "%d" stays. A template without "%d" is shown as it stands.
    static std::u16string FillResult(std::u16string_view resultTemplate, int personCount,
                                     int computerCount);
    // The level word, a blank and the row number: "Level 0".
    static std::u16string LevelName(std::u16string_view levelWord, int row);
    // "%s: %d" of a score label, of any length: "Opponent: 12".
    static std::u16string ScoreLabel(std::u16string_view name, int count);
    // A pack's result text with every "#" turned into a number place "%d".
    static std::u16string NumberPlaces(std::u16string_view packText);
};
