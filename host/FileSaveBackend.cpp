#include "host/FileSaveBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace host {

namespace {

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Creates `path` with `bytes` and makes sure they reached the disk.
bool WriteFile(const std::string& path, const std::string& bytes, int extraFlags) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | extraFlags, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

// Reads at most `limit` bytes of `path`.
std::optional<std::string> ReadFile(const std::string& path, std::size_t limit, int* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return std::nullopt;
    }
    std::string text;
    char buf[1 << 16];
    while (text.size() < limit) {
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *error = errno;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    *error = 0;
    return text;
}

// One byte more than a save may have: enough to tell that a file is too large.
constexpr std::size_t kReadLimit = kMaxSaveBytes + 1;

enum class Kind { Missing, Regular, Other };

Kind KindOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Kind::Missing : Kind::Other;
    return S_ISREG(st.st_mode) ? Kind::Regular : Kind::Other;
}

std::string DirectoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename is only durable once the folder's entry is on disk too.
void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileSaveBackend::FileSaveBackend(std::string path) : path_(std::move(path)) {
    // A write cut short leaves its temporary file; the save itself is whole.
    const std::string tmp = path_ + ".tmp";
    struct stat st;
    if (::lstat(tmp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(tmp.c_str());
}

std::optional<std::string> FileSaveBackend::Read() {
    int error = 0;
    std::optional<std::string> text = ReadFile(path_, kReadLimit, &error);
    if (text || error == ENOENT || error == ENOTDIR) return text;
    // There is a save but we cannot read it: not a new game. An empty document
    // makes the store report it as unusable rather than silently starting over.
    return std::string();
}

std::optional<std::string> FileSaveBackend::ReadBackup() {
    int error = 0;
    return ReadFile(path_ + ".bak", kReadLimit, &error);
}

bool FileSaveBackend::Write(const std::string& document) {
    const Kind kind = KindOf(path_);
    if (kind == Kind::Other) {
        // A device or a pipe takes the document as it is; renaming a file over it
        // would replace the device itself.
        int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return false;
        bool ok = WriteAll(fd, document);
        return ::close(fd) == 0 && ok;
    }
    const std::string tmp = path_ + ".tmp";
    const std::string bak = path_ + ".bak";
    if (!WriteFile(tmp, document, O_TRUNC)) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Keep the current save as the backup, unless it could not be loaded: a hard
    // link costs nothing; where links are not supported, a copy.
    if (kind == Kind::Regular && !keepBackup_) {
        ::unlink(bak.c_str());
        if (::link(path_.c_str(), bak.c_str()) != 0) {
            int error = 0;
            if (std::optional<std::string> previous = ReadFile(path_, kReadLimit, &error))
                WriteFile(bak, *previous, O_TRUNC);
        }
    }
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    keepBackup_ = false;
    SyncDirectory(DirectoryOf(path_));
    return true;
}

void FileSaveBackend::KeepAside(const std::string& document) {
    // Only a file is worth a copy beside it: `/dev/null.broken` keeps nothing.
    if (KindOf(path_) == Kind::Other) return;
    for (int n = 1; n <= 1000; ++n) {
        std::string name = path_ + ".broken";
        if (n > 1) name.append("-").append(std::to_string(n));
        // O_EXCL: never overwrite an earlier broken save.
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return;
        }
        bool ok = WriteAll(fd, document) && ::fsync(fd) == 0;
        ::close(fd);
        if (!ok) ::unlink(name.c_str());
        return;
    }
}

}  // namespace host
