#include "plan/plan_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct FileStream {
    int fd;
    int error; // the first write's errno, 0 while every write succeeded
};

// Keeps the first failure and drops what follows it, but tells cairo every write went
// well: cairo then finishes its surface as usual and frees all it holds (after a
// failed write it would keep some of it), and the caller reads the failure here.
cairo_status_t write_to_file(void* closure, const unsigned char* data, unsigned int length) {
    auto* stream = static_cast<FileStream*>(closure);
    while (length > 0 && stream->error == 0) {
        const ssize_t written = ::write(stream->fd, data, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            stream->error = written < 0 ? errno : ENOSPC;
            break;
        }
        data += written;
        length -= static_cast<unsigned int>(written);
    }
    return CAIRO_STATUS_SUCCESS;
}

// ".NAME.XXXXXX" in the file's own folder, so that the rename stays on one file system.
std::string temporary_pattern(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + ".XXXXXX";
}

} // namespace

bool write_whole_file(const std::string& path, const PlanWriter& write, std::string& error) {
    std::string pattern = temporary_pattern(path);
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The permissions a new file gets (mkostemp makes it private to its owner).
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);

    FileStream stream{fd, 0};
    const cairo_status_t status = write(write_to_file, &stream);
    bool written = status == CAIRO_STATUS_SUCCESS && stream.error == 0;
    int reason = stream.error != 0 ? stream.error : EIO;
    if (written && fsync(fd) != 0) {
        written = false;
        reason = errno;
    }
    if (close(fd) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (written && rename(temporary.data(), path.c_str()) != 0) {
        written = false;
        reason = errno;
    }
    if (!written) {
        unlink(temporary.data());
        error = status != CAIRO_STATUS_SUCCESS && stream.error == 0
                    ? cairo_status_to_string(status)
                    : std::strerror(reason);
    }
    return written;
}
