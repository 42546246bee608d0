// The game's main dialog. For now it holds the build's traits and the interface texts, and loads
// the texts: the built-in set of a language, then the language pack from the current directory.
#pragma once

#include "game/BuildTraits.h"
#include "game/InterfaceTexts.h"

class GameDialog {
public:
    explicit GameDialog(const BuildTraits& traits);

    // Fills the texts from the built-in set of `primaryLanguageId` (18: Korean, any other:
    // English), then from the language pack "ZenriDravel.ini" in the current directory, whose
    // non-empty values replace texts. Called once by the constructor of the finished dialog,
    // before any window exists; interface thread.
    void LoadTexts(int primaryLanguageId);

    const InterfaceTexts& Texts() const { return texts; }

private:
    void ReadText(TextId id, const char16_t* key, const std::string& pack);
    void ReadLevelWord(const std::string& pack);

    const BuildTraits& traits;
    InterfaceTexts texts;
};
