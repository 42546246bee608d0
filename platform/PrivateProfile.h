// Reading and writing INI files the way the Win32 private-profile functions do, so that language
// packs move between our programs and packs made on the original platform. Files are UTF-16
// little-endian with a byte-order mark, UTF-8 (with or without a byte-order mark), or 8-bit text
// in the legacy code page of the system's default language; a write keeps the file's encoding and
// every byte it does not own. Both functions may be called from any thread; neither throws.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class PrivateProfile {
public:
    static constexpr std::size_t kBufferSize = 260;  // characters, terminator included

    // Reads like the Win32 private-profile string read: the value of `key` in `section` of the
    // file at `path` (a UTF-8 file-system path), or `defaultValue` (trailing blanks removed) when
    // the file, section or key is missing; cut to at most bufferSize - 1 characters. Never throws.
    // A file that cannot be read, or is larger than a language pack can be (1 MiB), is missing.
    static std::u16string GetString(std::u16string_view section, std::u16string_view key,
                                    std::u16string_view defaultValue, const std::string& path,
                                    std::size_t bufferSize = kBufferSize);

    // Writes like the Win32 private-profile string write; true on success. Never throws.
    // Refused, leaving the file as it was: names or values holding a line break, names that would
    // not read back (empty key, outer blanks, a key holding "=" or starting with "[" or ";"),
    // text the file's encoding cannot hold, files that cannot be read or written, and files that
    // are or would grow larger than 1 MiB. The file is replaced atomically, so a failed write
    // never leaves it half-written.
    static bool WriteString(std::u16string_view section, std::u16string_view key,
                            std::u16string_view value, const std::string& path);
};
