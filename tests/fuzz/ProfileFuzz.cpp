// libFuzzer target of the private-profile module. Any bytes are a file the reader must survive;
// then a write of a key into that file must read back as written, leave a second key's value as
// it was, keep the file's encoding, give the same bytes when repeated, and never be refused for
// plain ASCII text into a file that is not in a legacy code page.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/ProfileDocument.h"
#include "platform/ProfileSyntax.h"

namespace {

// One byte reaches each of these, so that mutations cover what the encodings treat specially:
// Hangul, Latin-1 and Windows-1252 letters, an unassigned-in-1252 character, surrogate halves,
// U+0000, and letters whose case folding goes beyond ASCII.
constexpr char16_t kWide[] = {u'시',  u'작',     u'é',      u'€',  u'\u00A0', 0xD83D,
                              0xDE00, 0xFFFD,    u'\u3000', u'\0', u'ÿ',      u'\u0130',
                              u'ß',   u'\u212A', u'\u0081', u'Ä',  u'ä',      u'\u2028'};

std::u16string TextOf(const std::string& bytes) {
    std::u16string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.push_back(byte < 0x80 ? byte : kWide[byte % std::size(kWide)]);
    }
    return text;
}

bool IsPlain(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= 0x20 && c < 0x7F; });
}

// What a reader gives back for a written value, by the rule the writer's callers rely on: blanks
// around it and one pair of matching quotes come off.
std::u16string ReadForm(std::u16string_view value) {
    const auto blank = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
    };
    while (!value.empty() && blank(value.front())) {
        value.remove_prefix(1);
    }
    while (!value.empty() && blank(value.back())) {
        value.remove_suffix(1);
    }
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::u16string(value);
}

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

struct Write {
    std::u16string section;
    std::u16string key;
    std::u16string value;
};

void CheckRefusal(const ProfileDocument& document, const Write& write) {
    const bool plain = IsPlain(write.section) && IsPlain(write.key) && IsPlain(write.value) &&
                       ProfileDocument::IsWritableSection(write.section) &&
                       ProfileDocument::IsWritableKey(write.key);
    Require(!plain || document.Encoding() == ProfileEncoding::Legacy, "plain text refused");
}

// `probeBefore` is what the probe key read before the write.
void CheckWritten(const ProfileDocument& document, const std::string& bytes, const Write& write,
                  int language, const Write& probe,
                  const std::optional<std::u16string>& probeBefore) {
    const ProfileDocument after(bytes, language);
    Require(after.Find(write.section, write.key) == ReadForm(write.value), "value reads back");
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    Require(ascii || after.Encoding() == document.Encoding(), "encoding kept");
    const bool sameKey = ProfileSyntax::SameName(probe.section, write.section) &&
                         ProfileSyntax::SameName(probe.key, write.key);
    Require(sameKey || after.Find(probe.section, probe.key) == probeBefore, "other key kept");
    Require(after.WithValue(write.section, write.key, write.value) == bytes, "write repeats");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int language = input.ConsumeBool() ? 0x0412 : 0x0409;
    Write write;
    write.section = TextOf(input.ConsumeRandomLengthString(24));
    write.key = TextOf(input.ConsumeRandomLengthString(24));
    write.value = TextOf(input.ConsumeRandomLengthString(64));
    Write probe;
    probe.section = TextOf(input.ConsumeRandomLengthString(24));
    probe.key = TextOf(input.ConsumeRandomLengthString(24));
    const ProfileDocument document(input.ConsumeRemainingBytesAsString(), language);

    // Reading any bytes must be safe, whether or not a write follows.
    const std::optional<std::u16string> probeBefore = document.Find(probe.section, probe.key);
    const std::optional<std::string> bytes =
        document.WithValue(write.section, write.key, write.value);
    if (bytes) {
        CheckWritten(document, *bytes, write, language, probe, probeBefore);
    } else {
        CheckRefusal(document, write);
    }
    return 0;
}
