#include "game/GameDialog.h"

#include <optional>
#include <string>

#include "game/TextFormat.h"
#include "platform/LanguagePack.h"
#include "platform/PrivateProfile.h"
#include "platform/SystemFacts.h"

namespace {

// The pack's path in the current directory, of any length; none when the current directory
// cannot be read (a bare file name would then name a pack in some other folder).
std::optional<std::string> PackPath() {
    std::string directory = SystemFacts::CurrentDirectory();
    if (directory.empty()) {
        return std::nullopt;
    }
    if (directory.back() != '/') {
        directory += '/';
    }
    return directory + kLanguagePackFileName;
}

std::u16string ReadPack(std::u16string_view key, std::u16string_view defaultValue,
                        const std::string& pack) {
    return PrivateProfile::GetString(kLanguagePackSection, key, defaultValue, pack);
}

}  // namespace

GameDialog::GameDialog(const BuildTraits& traits)
    : traits(traits), texts(InterfaceTexts::BuiltIn(false, traits)) {}

void GameDialog::LoadTexts(int primaryLanguageId) {
    texts = InterfaceTexts::BuiltIn(primaryLanguageId == SystemFacts::kPrimaryKorean, traits);
    const std::optional<std::string> pack = PackPath();
    if (!pack) {
        return;
    }
    // The pack's title is the bare title; the suffix comes back when the set is finished.
    texts.RemoveVersion();
    for (const LanguagePackKey& entry : kLanguagePackKeys) {
        if (entry.key == InterfaceTexts::kLevelWordKey) {
            ReadLevelWord(*pack);
        } else if (const std::optional<TextId> id = InterfaceTexts::TextOfKey(entry.key)) {
            ReadText(*id, entry.key, *pack);
        }
    }
    texts.Finish();
}

void GameDialog::ReadText(TextId id, const char16_t* key, const std::string& pack) {
    const std::u16string value = ReadPack(key, texts.Get(id), pack);
    if (!value.empty()) {
        texts.Set(id,
                  InterfaceTexts::IsResultTemplate(id) ? TextFormat::NumberPlaces(value) : value);
    }
}

void GameDialog::ReadLevelWord(const std::string& pack) {
    const std::u16string builtIn = texts.LevelWord();
    const std::u16string word = ReadPack(InterfaceTexts::kLevelWordKey, builtIn, pack);
    texts.SetLevelWord(word.empty() ? builtIn : word);
}
