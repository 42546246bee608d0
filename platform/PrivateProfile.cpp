/*
 * Reads or writes one INI value per call, going back to the file each time and keeping nothing
 * between calls. GetString takes the value found by Lookup, or the default, and cuts it to the
 * buffer size. WriteString loads the file, has ProfileDocument build the complete new bytes, and
 * passes them to ProfileFile to replace the old ones.
 */
#include "platform/PrivateProfile.h"

#include "platform/ProfileDocument.h"
#include "platform/ProfileFile.h"
#include "platform/ProfileSyntax.h"
#include "platform/SystemFacts.h"

namespace {

std::u16string Cut(std::u16string_view text, std::size_t bufferSize) {
    // Size 0 is handled apart because 0 - 1 would wrap to the largest size_t and cut nothing; 260
    // leaves 259 characters.
    return std::u16string(text.substr(0, bufferSize == 0 ? 0 : bufferSize - 1));
}

std::optional<std::u16string> Lookup(std::u16string_view section, std::u16string_view key,
                                     const std::string& path) {
    std::optional<std::string> bytes = ProfileFile::Read(path);
    if (!bytes) {
        return std::nullopt;
    }
    return ProfileDocument(std::move(*bytes), SystemFacts::DefaultLanguageId()).Find(section, key);
}

}  // namespace

std::u16string PrivateProfile::GetString(std::u16string_view section, std::u16string_view key,
                                         std::u16string_view defaultValue, const std::string& path,
                                         std::size_t bufferSize) {
    try {
        const std::optional<std::u16string> value = Lookup(section, key, path);
        return Cut(value ? std::u16string_view(*value) : ProfileSyntax::TrimRight(defaultValue),
                   bufferSize);
    } catch (...) {
        // Only running out of memory gets here; the caller is promised no exception.
        return {};
    }
}

bool PrivateProfile::WriteString(std::u16string_view section, std::u16string_view key,
                                 std::u16string_view value, const std::string& path) {
    try {
        ProfileFile::Contents contents = ProfileFile::ReadForUpdate(path);
        if (contents.state == ProfileFile::State::Unusable) {
            return false;
        }
        const ProfileDocument document(std::move(contents.bytes), SystemFacts::DefaultLanguageId());
        // A refused edit comes back as nullopt, and the short-circuit below then ends the write
        // before Replace can touch the file.
        const std::optional<std::string> written = document.WithValue(section, key, value);
        // A file grown past the size the reader accepts would read as missing.
        return written && written->size() <= ProfileFile::kMaxSize &&
               ProfileFile::Replace(path, *written);
    } catch (...) {
        return false;
    }
}
