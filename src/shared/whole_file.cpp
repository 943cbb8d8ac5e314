#include "shared/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <set>
#include <string>

namespace {

constexpr char TEMPORARY_PREFIX[] = ".tessary-kite-";
constexpr char TEMPORARY_PATTERN[] = ".tessary-kite-XXXXXX";
constexpr std::time_t STALE_SECONDS = 60;

// The signals that end a run from outside; each removes the temporary file first.
constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE};
constexpr int ENDING_SIGNAL_COUNT = sizeof EndingSignals / sizeof EndingSignals[0];

// The temporary file being written, for the signal handler: a fixed buffer, since the
// handler may only make calls that are safe in one. It holds the longest path that the
// system takes, so a folder too long for it is one whose temporary file the system
// would refuse.
char temporary_path[PATH_MAX];
volatile std::sig_atomic_t temporary_exists = 0;
struct sigaction previous_actions[ENDING_SIGNAL_COUNT];

// The signal's own action comes back and is taken once this returns (the default: the
// process ends with status 128 + signal). Only calls that are safe in a handler.
void remove_temporary_and_end(int signal) {
    if (temporary_exists)
        unlink(temporary_path);
    for (int i = 0; i < ENDING_SIGNAL_COUNT; ++i)
        if (EndingSignals[i] == signal) sigaction(signal, &previous_actions[i], nullptr);
    raise(signal);
}

sigset_t ending_signal_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : EndingSignals)
        sigaddset(&set, s);
    return set;
}

// A signal that the run was started to ignore (SIGHUP under nohup) stays ignored: it
// does not end the run, so it has no temporary file to remove.
void catch_ending_signals() {
    struct sigaction action {};
    action.sa_handler = remove_temporary_and_end;
    action.sa_mask = ending_signal_set();
    for (int i = 0; i < ENDING_SIGNAL_COUNT; ++i) {
        sigaction(EndingSignals[i], nullptr, &previous_actions[i]);
        if (previous_actions[i].sa_handler != SIG_IGN)
            sigaction(EndingSignals[i], &action, nullptr);
    }
}

void restore_ending_signals() {
    for (int i = 0; i < ENDING_SIGNAL_COUNT; ++i)
        sigaction(EndingSignals[i], &previous_actions[i], nullptr);
}

// The folder of `path`, with its slash; empty for the current folder.
std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

bool is_temporary_name(const char* name) {
    return std::strlen(name) == sizeof TEMPORARY_PATTERN - 1 &&
           std::strncmp(name, TEMPORARY_PREFIX, sizeof TEMPORARY_PREFIX - 1) == 0;
}

// Removes the temporary files that runs ended by force (a kill, a power cut) left in
// the folder: ours by name, and older than a minute, so that a run writing beside this
// one keeps its own. Once for each folder in a run: the frames tool writes every frame
// into one folder, which would otherwise be read through again for each.
void remove_stale_temporaries(const std::string& folder) {
    static std::set<std::string> swept;
    if (!swept.insert(folder).second) return;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        if (!is_temporary_name(entry->d_name))
            continue;
        struct stat status {};
        const std::string path = folder + entry->d_name;
        if (lstat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode) &&
            now - status.st_mtime > STALE_SECONDS)
            unlink(path.c_str());
    }
    closedir(dir);
}

// The permissions the file gets: an older file's own, else those of a new file. 0, or
// EACCES for an older file that the user may not write, which is kept as it is. (The
// superuser may write any file; a file that no one may write is kept for it too.)
int mode_for(const std::string& path, const struct stat& older, bool exists, mode_t& mode) {
    if (exists) {
        const bool writable = geteuid() == 0
                                  ? (older.st_mode & 0222) != 0
                                  : faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
        mode = older.st_mode & 0777;
        return writable ? 0 : EACCES;
    }
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
    return 0;
}

// The folder that holds `path`, as the system names it ("." for the current one).
std::string folder_name(const std::string& path) {
    const std::string folder = folder_of(path);
    return folder.empty() ? "." : folder;
}

// Whether the system follows the symlink `link` (its lstat `status`): not in a sticky
// folder that others may write when neither the user nor the folder's owner owns it, as
// the kernel's protected_symlinks rule has it, so that no one can lead a write elsewhere
// through /tmp.
bool may_follow(const std::string& link, const struct stat& status) {
    struct stat folder {};
    if (stat(folder_name(link).c_str(), &folder) != 0) return true;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || status.st_uid == geteuid() || status.st_uid == folder.st_uid;
}

// The file that `path` names: `path` itself, or the file that its symlinks lead to (for
// a dangling one, the file to create). 0, ELOOP after MOST_LINKS links, EACCES for a link
// that may not be followed (may_follow), or the errno of reading a link.
int file_named(const std::string& path, std::string& file) {
    constexpr int MOST_LINKS = 40; // as the system's own path lookup
    file = path;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return 0;
        if (links == MOST_LINKS) return ELOOP;
        if (!may_follow(file, status)) return EACCES;
        char target[PATH_MAX];
        const ssize_t length = readlink(file.c_str(), target, sizeof target);
        if (length < 0) return errno;
        if (length == sizeof target) return ENAMETOOLONG;
        const std::string named(target, static_cast<size_t>(length));
        file = named.starts_with('/') ? named : folder_of(file) + named;
    }
}

// Whether the older file `older` may be replaced by a rename in its folder: the folder
// may be written, and when it is sticky, the user owns the file or the folder (or is the
// superuser).
bool may_replace(const std::string& path, const struct stat& older) {
    const std::string folder = folder_name(path);
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return true; // the write says what is wrong
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
    const uid_t user = geteuid();
    return !(status.st_mode & S_ISVTX) || user == 0 || older.st_uid == user ||
           status.st_uid == user;
}

// Writes `file` (opened, closed either way) through `write`, flushed to the disk; 0, or
// the errno of the step that failed.
int write_through(FILE* file, int fd, const WholeFileWriter& write) {
    errno = 0;
    int failure = write(file);
    errno = 0;
    if (failure == 0 && (std::fflush(file) != 0 || fsync(fd) != 0)) failure = failure_errno();
    errno = 0;
    if (std::fclose(file) != 0 && failure == 0) failure = failure_errno();
    return failure;
}

// Writes the older file `path` where it is, as an editor does where it may not make a
// file beside it: emptied, then written. Not whole: a failed write leaves it cut short.
int write_in_place(const std::string& path, const WholeFileWriter& write) {
    const int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat status {};
    FILE* file = nullptr;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ftruncate(fd, 0) != 0 ||
        (file = fdopen(fd, "wb")) == nullptr) {
        const int failure = S_ISREG(status.st_mode) ? failure_errno() : EINVAL;
        close(fd);
        return failure;
    }
    return write_through(file, fd, write);
}

// Gives the open temporary file its permissions, writes it and renames it onto `path`;
// 0, or the errno of the step that failed. The file is closed either way.
int write_and_rename(int fd, mode_t mode, const std::string& path, const WholeFileWriter& write) {
    FILE* file = fchmod(fd, mode) == 0 ? fdopen(fd, "wb") : nullptr;
    if (file == nullptr) {
        const int failure = errno;
        close(fd);
        return failure;
    }
    int failure = write_through(file, fd, write);
    if (failure == 0 && std::rename(temporary_path, path.c_str()) != 0) failure = errno;
    return failure;
}

// Writes `path` into a new temporary file beside it, renamed onto it; 0, or the errno
// of the step that failed, nothing left behind then.
int write_beside(const std::string& path, mode_t mode, const WholeFileWriter& write) {
    const std::string folder = folder_of(path);
    if (folder.size() + sizeof TEMPORARY_PATTERN > sizeof temporary_path) return ENAMETOOLONG;
    remove_stale_temporaries(folder);
    std::memcpy(temporary_path, folder.data(), folder.size());
    std::memcpy(temporary_path + folder.size(), TEMPORARY_PATTERN, sizeof TEMPORARY_PATTERN);
    catch_ending_signals();
    // mkostemp creates the file exclusively (never through a symlink), private to its
    // owner, until it is given its permissions. The ending signals wait until the
    // handler knows of the file: one taken as the file is made would leave it behind.
    const sigset_t ending = ending_signal_set();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &ending, &before);
    const int fd = mkostemp(temporary_path, O_CLOEXEC);
    int failure = errno;
    temporary_exists = fd >= 0;
    sigprocmask(SIG_SETMASK, &before, nullptr);
    if (fd >= 0) {
        failure = write_and_rename(fd, mode, path, write);
        if (failure != 0) unlink(temporary_path);
    }
    temporary_exists = 0;
    restore_ending_signals();
    return failure;
}

} // namespace

bool is_ending_signal(int signal) {
    for (int s : EndingSignals)
        if (s == signal) return true;
    return false;
}

int failure_errno() { return errno != 0 ? errno : EIO; }

const char* whole_file_failure_text(int failure) {
    return failure == EINVAL ? "not a regular file (a FIFO, a device or a socket)"
                             : std::strerror(failure);
}

int write_whole_file(const std::string& path, const WholeFileWriter& write) {
    if (path.empty()) return ENOENT;
    std::string file;
    if (const int failure = file_named(path, file)) return failure;
    struct stat older {};
    const bool exists = lstat(file.c_str(), &older) == 0;
    if (exists && !S_ISREG(older.st_mode)) return S_ISDIR(older.st_mode) ? EISDIR : EINVAL;
    mode_t mode = 0;
    if (const int refused = mode_for(file, older, exists, mode)) return refused;
    if (exists && !may_replace(file, older)) return write_in_place(file, write);
    return write_beside(file, mode, write);
}
