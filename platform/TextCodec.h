// Conversion between UTF-16 and one byte encoding through iconv: UTF-8, or the legacy code page
// of the system's language (CP949 for Korean, Windows-1252 for every other language), the code
// pages that language packs made on the original platform were saved in.
#pragma once

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

class TextCodec {
public:
    // `encoding` is an iconv name such as "UTF-8" or "CP949".
    explicit TextCodec(const char* encoding);
    ~TextCodec();
    TextCodec(const TextCodec&) = delete;
    TextCodec& operator=(const TextCodec&) = delete;

    // The legacy code page of a language id (primary language 18 is Korean).
    static const char* LegacyCodePage(int languageId);
    // UTF-16 little-endian bytes, whatever the byte order of the machine.
    static std::string LittleEndianBytes(std::u16string_view text);

    // Every byte that does not decode becomes U+FFFD, and decoding goes on after it.
    std::u16string Decode(std::string_view bytes) const;
    // nullopt when some byte sequence does not decode.
    std::optional<std::u16string> DecodeStrict(std::string_view bytes) const;
    // nullopt when some character has no form in the encoding (an unpaired surrogate always).
    std::optional<std::string> Encode(std::u16string_view text) const;

private:
    std::optional<std::u16string> Convert(std::string_view bytes, bool strict) const;
    // Appends what decodes from the start of `bytes` to `text`; returns how many bytes it took.
    std::size_t DecodeRun(std::string_view bytes, std::u16string& text) const;

    iconv_t toUtf16;
    iconv_t fromUtf16;
};
