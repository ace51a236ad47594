#include "platform/AtomicFile.h"

#include <cerrno>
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

} // namespace

SaveResult writeFileAtomically(const std::filesystem::path& target, std::string_view contents)
{
    std::filesystem::path tmp;
    int err = 0;
    const int fd = createTemporary(target, tmp, err);
    if (fd < 0) return SaveResult::failure(describe("Cannot create a file in the folder of", target, err));

    struct stat old {};
    bool ok = writeAll(fd, contents, err);
    if (ok && ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
    if (ok && ::fsync(fd) != 0) { err = errno; ok = false; }
    if (::close(fd) != 0 && ok) { err = errno; ok = false; }
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) { err = errno; ok = false; }
    if (!ok) {
        ::unlink(tmp.c_str());
        return SaveResult::failure(describe("Cannot write", target, err));
    }
    return {};
}

} // namespace tvo
