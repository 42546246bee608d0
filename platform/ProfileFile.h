// The file side of the private-profile functions: reading a whole profile file, bounded in size,
// and replacing one atomically, so that a crash or a full disk leaves either the old file or the
// new one, never a half-written or empty one. POSIX calls inside; nothing throws.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

class ProfileFile {
public:
    // Larger than any language pack: such a file is not read.
    static constexpr std::size_t kMaxSize = 1024 * 1024;

    // The file's bytes; nullopt when it is missing, is not a regular file, cannot be read or is
    // larger than kMaxSize.
    static std::optional<std::string> Read(const std::string& path);

    enum class State { Missing, Present, Unusable };
    struct Contents {
        State state;
        std::string bytes;  // when Present
    };
    // What a write starts from: Unusable when the file exists but cannot be read, is not a
    // regular file, is too large, or is not writable by this process, so that a write must fail.
    static Contents ReadForUpdate(const std::string& path);

    // Replaces the file's contents with `bytes` through a temporary file in the same folder,
    // keeping the old file's permissions; a symbolic link is written through. True on success;
    // on failure the old file is as it was and no temporary file is left.
    static bool Replace(const std::string& path, const std::string& bytes);
};
