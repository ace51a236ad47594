#include "platform/AtomicFile.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tvo {
namespace {

std::string describe(const std::string& what, const std::filesystem::path& path, int err)
{
    return what + " " + path.string() + ": " + std::strerror(err);
}

// Creates a fresh temporary file beside the target; returns its descriptor or -1.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& tmp, int& err)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = target;
        tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        err = errno;
        if (err != EEXIST) return -1;
    }
    return -1;
}

// The pid in a temporary's name "<target>.tmp-<pid>-<n>"; 0 when the name is not one.
pid_t writerOf(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix)) return 0;
    name.remove_prefix(prefix.size());
    long pid = 0;
    unsigned n = 0;
    const char* end = name.data() + name.size();
    auto [p, err] = std::from_chars(name.data(), end, pid);
    if (err != std::errc() || p == end || *p != '-') return 0;
    auto [q, err2] = std::from_chars(p + 1, end, n);
    if (err2 != std::errc() || q != end || pid <= 0) return 0;
    return static_cast<pid_t>(pid);
}

// Removes the temporaries an earlier save of `target` left when its process was killed:
// those whose process is gone. A save running in another process keeps its own.
void removeLeftovers(const std::filesystem::path& target)
{
    const std::string prefix = target.filename().string() + ".tmp-";
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t pid = writerOf(it->path().filename().string(), prefix);
        std::error_code ignored;
        if (pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) std::filesystem::remove(it->path(), ignored);
    }
}

bool writeAll(int fd, std::string_view contents, int& err)
{
    const char* p = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The file a save writes: the one a symbolic link names (the link stays), else the target.
std::filesystem::path fileBehind(const std::filesystem::path& target)
{
    std::filesystem::path file = target;
    std::error_code ec;
    for (int hop = 0; hop < 40 && std::filesystem::is_symlink(file, ec); ++hop) {
        const std::filesystem::path next = std::filesystem::read_symlink(file, ec);
        if (ec) break;
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return file;
}

// An existing file is replaced only when the user may write it. The check also looks at the
// permission bits, as access() lets the superuser write any file: a file without any write
// permission is read-only for everyone.
int refusalOf(const std::filesystem::path& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return 0;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) return errno;
    return 0;
}

} // namespace

SaveResult writeFileAtomically(const std::filesystem::path& requested, std::string_view contents)
{
    const std::filesystem::path target = fileBehind(requested);
    if (const int refused = refusalOf(target)) return SaveResult::failure(describe("Cannot write", requested, refused));
    std::filesystem::path tmp;
    int err = 0;
    const int fd = createTemporary(target, tmp, err);
    if (fd < 0) return SaveResult::failure(describe("Cannot create a file in the folder of", requested, err));

    struct stat old {};
    bool ok = writeAll(fd, contents, err);
    if (ok && ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
    if (ok && ::fsync(fd) != 0) { err = errno; ok = false; }
    if (::close(fd) != 0 && ok) { err = errno; ok = false; }
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) { err = errno; ok = false; }
    if (!ok) {
        ::unlink(tmp.c_str());
        return SaveResult::failure(describe("Cannot write", requested, err));
    }
    removeLeftovers(target);
    return {};
}

} // namespace tvo
