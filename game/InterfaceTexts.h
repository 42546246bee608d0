// The 21 texts the game shows, in their fixed order, and the level word in front of the level
// numbers. A set starts as one of the two built-in sets, Korean or English (with the build's
// English NOPLACE text); GameDialog::LoadTexts then replaces texts from the language pack.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct BuildTraits;

enum class TextId {
    Start,
    Cancel,
    Withdraw,
    ComputerFirst,
    Level0,
    Level1,
    Level2,
    Level3,
    Player1,
    Player2,
    Error,
    Dravel,  // the dialog's caption, with the version suffix
    TimeLimit,
    WinTimeLimit,
    LoseTimeLimit,
    Win,  // result templates with two number places "%d": the person's count, then the computer's
    Lose,
    Draw,
    Pass,
    Wait,
    NoPlace,
};

class InterfaceTexts {
public:
    static constexpr std::size_t kCount = 21;
    static constexpr int kLevelCount = 4;
    static constexpr std::u16string_view kVersionSuffix = u" 1.7";
    // The pack key of the level word, which has no text of its own.
    static constexpr std::u16string_view kLevelWordKey = u"IQ";

    // The Korean set when `korean`, else the English one with `traits`' NOPLACE text; finished.
    static InterfaceTexts BuiltIn(bool korean, const BuildTraits& traits);
    // The text a language-pack key names; nullopt for the level word's key and unknown keys.
    static std::optional<TextId> TextOfKey(std::u16string_view key);
    static bool IsResultTemplate(TextId id);

    const std::u16string& Get(TextId id) const { return texts[static_cast<std::size_t>(id)]; }
    void Set(TextId id, std::u16string text) {
        texts[static_cast<std::size_t>(id)] = std::move(text);
    }
    // Row 0 to 3 of the level list.
    const std::u16string& LevelName(int row) const;
    const std::u16string& LevelWord() const { return levelWord; }
    void SetLevelWord(std::u16string word) { levelWord = std::move(word); }

    // Takes every version suffix out of the DRAVEL text, leaving the bare title.
    void RemoveVersion();
    // Appends the version suffix to the DRAVEL text and makes the level names from the word.
    void Finish();

private:
    std::array<std::u16string, kCount> texts;
    std::u16string levelWord;
};
