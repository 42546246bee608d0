#include "platform/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }
    bool Close() { return close(std::exchange(fd, -1)) == 0; }

private:
    int fd;
};

// Reads at most `limit` + 1 bytes, so that a file which grew past the limit is noticed.
std::optional<std::string> ReadAll(int fd, std::size_t limit) {
    std::string bytes;
    char buffer[16 * 1024];
    while (bytes.size() <= limit) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count == 0) {
            return bytes;
        }
        if (count < 0 && errno != EINTR) {
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return std::nullopt;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno != EINTR) {
            return false;
        }
        done += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    return true;
}

// The file a write must change: the target of a symbolic link, else the path itself.
std::string TargetOf(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A new, exclusively created file beside `path`; its name starts with a dot so that a file
// left by a crash stays out of sight. Created with 0666 so that the umask applies as for any
// new file.
int CreateTemporary(const std::string& path, std::string& name) {
    static std::atomic<unsigned> counter{0};
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string file = path.substr(slash == std::string::npos ? 0 : slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "." + file + "." + std::to_string(getpid()) + "." +
               std::to_string(counter++) + ".tmp";
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Makes the rename itself last through a crash; the new file is in place either way.
void SyncFolder(const std::string& folder) {
    Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        fsync(fd.Get());
    }
}

bool WriteTemporary(int fd, const std::string& bytes, const std::optional<mode_t>& mode) {
    return WriteAll(fd, bytes) && (!mode || fchmod(fd, *mode) == 0) && fsync(fd) == 0;
}

}  // namespace

std::optional<std::string> ProfileFile::Read(const std::string& path) {
    // Non-blocking, so that a pipe in the file's place cannot stall the reader.
    Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (fd.Get() < 0 || fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::size_t>(info.st_size) > kMaxSize) {
        return std::nullopt;
    }
    return ReadAll(fd.Get(), kMaxSize);
}

ProfileFile::Contents ProfileFile::ReadForUpdate(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return {errno == ENOENT ? State::Missing : State::Unusable, {}};
    }
    // The file is replaced through its folder, which would succeed on a read-only file too.
    std::optional<std::string> bytes;
    if (access(path.c_str(), W_OK) == 0) {
        bytes = Read(path);
    }
    return bytes ? Contents{State::Present, std::move(*bytes)} : Contents{State::Unusable, {}};
}

bool ProfileFile::Replace(const std::string& path, const std::string& bytes) {
    const std::string target = TargetOf(path);
    std::optional<mode_t> mode;
    struct stat info {};
    if (stat(target.c_str(), &info) == 0) {
        mode = info.st_mode & 07777;
    }
    std::string temporary;
    Descriptor fd(CreateTemporary(target, temporary));
    if (fd.Get() < 0) {
        return false;
    }
    if (!WriteTemporary(fd.Get(), bytes, mode) || !fd.Close() ||
        rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(FolderOf(target));
    return true;
}
