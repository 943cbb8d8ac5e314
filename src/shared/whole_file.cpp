#include "shared/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
// handler may only make calls that are safe in one.
char temporary_path[4096 + sizeof TEMPORARY_PATTERN];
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

// A signal that the run was started to ignore (SIGHUP under nohup) stays ignored: it
// does not end the run, so it has no temporary file to remove.
void catch_ending_signals() {
    struct sigaction action {};
    action.sa_handler = remove_temporary_and_end;
    sigemptyset(&action.sa_mask);
    for (int s : EndingSignals)
        sigaddset(&action.sa_mask, s);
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
// superuser may write any file; a file that no one may write is kept for it too.) A
// symlink in the file's place is replaced, never followed.
int mode_for(const std::string& path, mode_t& mode) {
    struct stat older {};
    if (lstat(path.c_str(), &older) == 0 && S_ISREG(older.st_mode)) {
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

// Gives the open temporary file its permissions, writes it and renames it onto `path`;
// 0, or the errno of the step that failed. The file is closed either way.
int write_and_rename(int fd, mode_t mode, const std::string& path, const WholeFileWriter& write) {
    FILE* file = fchmod(fd, mode) == 0 ? fdopen(fd, "wb") : nullptr;
    if (file == nullptr) {
        const int failure = errno;
        close(fd);
        return failure;
    }
    errno = 0;
    int failure = write(file);
    errno = 0;
    if (failure == 0 && (std::fflush(file) != 0 || fsync(fd) != 0)) failure = failure_errno();
    errno = 0;
    if (std::fclose(file) != 0 && failure == 0) failure = failure_errno();
    if (failure == 0 && std::rename(temporary_path, path.c_str()) != 0) failure = errno;
    return failure;
}

} // namespace

int failure_errno() { return errno != 0 ? errno : EIO; }

int write_whole_file(const std::string& path, const WholeFileWriter& write) {
    const std::string folder = folder_of(path);
    if (path.empty() || folder.size() + sizeof TEMPORARY_PATTERN > sizeof temporary_path)
        return path.empty() ? ENOENT : ENAMETOOLONG;
    mode_t mode = 0;
    if (const int refused = mode_for(path, mode)) return refused;
    remove_stale_temporaries(folder);

    std::memcpy(temporary_path, folder.data(), folder.size());
    std::memcpy(temporary_path + folder.size(), TEMPORARY_PATTERN, sizeof TEMPORARY_PATTERN);
    catch_ending_signals();
    // mkostemp creates the file exclusively (never through a symlink), private to its
    // owner, until it is given its permissions.
    const int fd = mkostemp(temporary_path, O_CLOEXEC);
    int failure = errno;
    if (fd >= 0) {
        temporary_exists = 1;
        failure = write_and_rename(fd, mode, path, write);
        if (failure != 0) unlink(temporary_path);
    }
    temporary_exists = 0;
    restore_ending_signals();
    return failure;
}
