/*
 * Builds the display strings by plain search and concatenation in UTF-16; NumberPlaces turns a
 * pack's "#" into the same "%d" marker that FillResult looks for and replaces with the counts.
 */
#include "game/TextFormat.h"

namespace {

constexpr std::u16string_view kNumberPlace = u"%d";

std::u16string Decimal(int number) {
    // The digits and a possible minus sign are ASCII, so each char widens to UTF-16 unchanged.
    const std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string TextFormat::FillResult(std::u16string_view resultTemplate, int personCount,
                                      int computerCount) {
    std::u16string filled;
    const int counts[] = {personCount, computerCount};
    for (const int count : counts) {
        const std::size_t place = resultTemplate.find(kNumberPlace);
        if (place == std::u16string_view::npos) {
            break;
        }
        filled.append(resultTemplate.substr(0, place)).append(Decimal(count));
        // Dropping the used part keeps the next search off text already handled. With 40 and 24,
        // "%d : %d!" yields "40", then " : 24", and the return adds the remaining "!".
        resultTemplate.remove_prefix(place + kNumberPlace.size());
    }
    return filled.append(resultTemplate);
}

std::u16string TextFormat::LevelName(std::u16string_view levelWord, int row) {
    return std::u16string(levelWord) + u' ' + Decimal(row);
}

std::u16string TextFormat::ScoreLabel(std::u16string_view name, int count) {
    return std::u16string(name) + u": " + Decimal(count);
}

std::u16string TextFormat::NumberPlaces(std::u16string_view packText) {
    std::u16string text;
    for (const char16_t c : packText) {
        if (c == u'#') {
            text.append(kNumberPlace);
        } else {
            text.push_back(c);
        }
    }
    return text;
}
