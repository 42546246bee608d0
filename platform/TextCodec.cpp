/*
 * Converts text through two iconv descriptors, one for each direction, which the constructor opens
 * and the destructor closes. Decoding alternates between runs that convert and single bytes that
 * do not, so lenient and strict decoding share one loop and part ways at the first bad byte.
 * Encoding is all or nothing. Even the const methods change the conversion state inside the
 * descriptors, so two threads must not use one object at the same time.
 */
#include "platform/TextCodec.h"

#include <algorithm>
#include <cerrno>

#include "platform/SystemFacts.h"

namespace {

const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);
constexpr char16_t kReplacement = 0xFFFD;

// The unsigned casts keep bytes from 0x80 up from being sign-extended into the other half: 0x00
// 0xAC gives 0x00 | 0xAC << 8 = 0xAC00. An odd last byte would be dropped.
void AppendLittleEndianUnits(std::u16string& text, const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = static_cast<unsigned char>(bytes[i + 1]);
        text.push_back(static_cast<char16_t>(low | high << 8));
    }
}

// Runs one conversion over `input`, handing each filled piece of output to `append`. Stops at
// the first byte that does not convert and returns how many input bytes were consumed by then.
template <typename Append>
std::size_t RunIconv(iconv_t descriptor, std::string_view input, Append append) {
    // Puts the descriptor back into its initial state, since an earlier run may have stopped in
    // the middle of its input.
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    // iconv's interface is not const-correct; it never writes through the input pointer.
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(descriptor, &in, &inLeft, &out, &outLeft);
        // Saved before append runs, because growing a string may change errno.
        const int error = errno;
        append(buffer, static_cast<std::size_t>(out - buffer));
        // E2BIG just means that the buffer is full, so the loop goes round with an empty one.
        // Other errors, including a sequence cut off at the end of the input, stop the run with
        // the offending bytes still counted in inLeft.
        if (result == static_cast<std::size_t>(-1) && error != E2BIG) {
            break;
        }
    }
    return input.size() - inLeft;
}

}  // namespace

// Either open may fail without an exception; DecodeRun and Encode test for that before they use
// their descriptor.
TextCodec::TextCodec(const char* encoding)
    : toUtf16(iconv_open("UTF-16LE", encoding)), fromUtf16(iconv_open(encoding, "UTF-16LE")) {}

TextCodec::~TextCodec() {
    for (const iconv_t descriptor : {toUtf16, fromUtf16}) {
        if (descriptor != kNoConversion) {
            iconv_close(descriptor);
        }
    }
}

const char* TextCodec::LegacyCodePage(int languageId) {
    // For example 0x0412 & 0x3FF is 0x12, or 18, which selects CP949.
    return SystemFacts::PrimaryLanguage(languageId) == SystemFacts::kPrimaryKorean ? "CP949"
                                                                                   : "WINDOWS-1252";
}

std::string TextCodec::LittleEndianBytes(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

std::u16string TextCodec::Decode(std::string_view bytes) const {
    // The optional has a value here, because Convert returns nullopt in strict mode alone.
    return *Convert(bytes, false);
}

std::optional<std::u16string> TextCodec::DecodeStrict(std::string_view bytes) const {
    return Convert(bytes, true);
}

std::optional<std::u16string> TextCodec::Convert(std::string_view bytes, bool strict) const {
    std::u16string text;
    while (!bytes.empty()) {
        // Each round ends the loop or drops one bad byte, so it must finish. As UTF-8, the bytes
        // 'a' 0xFF 'b' give a run of one, a replacement for 0xFF, then a run of one.
        bytes.remove_prefix(DecodeRun(bytes, text));
        if (bytes.empty()) {
            break;
        }
        if (strict) {
            return std::nullopt;
        }
        text.push_back(kReplacement);
        bytes.remove_prefix(1);
    }
    return text;
}

std::size_t TextCodec::DecodeRun(std::string_view bytes, std::u16string& text) const {
    if (toUtf16 == kNoConversion) {
        // Without the code page installed only ASCII can be told from the rest.
        const auto end = std::find_if(bytes.begin(), bytes.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        text.append(bytes.begin(), end);
        return static_cast<std::size_t>(end - bytes.begin());
    }
    return RunIconv(toUtf16, bytes, [&text](const char* units, std::size_t count) {
        AppendLittleEndianUnits(text, units, count);
    });
}

std::optional<std::string> TextCodec::Encode(std::u16string_view text) const {
    if (fromUtf16 == kNoConversion) {
        return std::nullopt;
    }
    const std::string input = LittleEndianBytes(text);
    std::string bytes;
    const std::size_t done = RunIconv(
        fromUtf16, input, [&bytes](const char* out, std::size_t n) { bytes.append(out, n); });
    // Anything left over means a character did not convert, and the partial output is thrown away.
    if (done != input.size()) {
        return std::nullopt;
    }
    return bytes;
}
