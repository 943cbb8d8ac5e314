#include "shared/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// ".NAME.XXXXXX" in the file's own folder, so that the rename stays on one file system.
std::vector<char> temporary_pattern(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string pattern = folder + "." + name + ".XXXXXX";
    std::vector<char> text(pattern.begin(), pattern.end());
    text.push_back('\0');
    return text;
}

} // namespace

int failure_errno() { return errno != 0 ? errno : EIO; }

int write_whole_file(const std::string& path, const WholeFileWriter& write) {
    std::vector<char> temporary = temporary_pattern(path);
    // mkostemp creates the file exclusively (never through a symlink), private to its
    // owner; it then gets the permissions a new file gets.
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);

    FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        const int failure = errno;
        close(fd);
        unlink(temporary.data());
        return failure;
    }
    errno = 0;
    int failure = write(file);
    errno = 0;
    if (failure == 0 && (std::fflush(file) != 0 || fsync(fd) != 0)) failure = failure_errno();
    errno = 0;
    if (std::fclose(file) != 0 && failure == 0) failure = failure_errno();
    if (failure == 0 && std::rename(temporary.data(), path.c_str()) != 0) failure = errno;
    if (failure != 0) unlink(temporary.data());
    return failure;
}
