// Writing a file whole or not at all: what is left in the folder after a write that
// works, fails, is refused or is ended by a signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "shared/whole_file.h"

namespace fs = std::filesystem;

// fsync as the system's, watched: this definition stands in for the C library's for
// every call in the test program. Each call records the size of the file it is given
// and whether `fsync_watched` exists yet; with `fsync_fails` set it fails with EIO.
static int fsync_calls = 0;
static off_t fsynced_size = -1;
static bool watched_existed = false;
static std::string fsync_watched;
static bool fsync_fails = false;

extern "C" int fsync(int fd) {
    ++fsync_calls;
    struct stat status {};
    fstat(fd, &status);
    fsynced_size = status.st_size;
    watched_existed = !fsync_watched.empty() && access(fsync_watched.c_str(), F_OK) == 0;
    if (fsync_fails) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, fd));
}

// mkostemp as the system's, by way of mkstemp; with `signal_on_create` set it raises
// that signal the moment the file exists, as a signal that arrives while the system
// makes the file is taken on its way back.
static int signal_on_create = 0;

extern "C" int mkostemp(char* pattern, int flags) {
    const int fd = mkstemp(pattern);
    if (fd >= 0 && (flags & O_CLOEXEC) != 0) fcntl(fd, F_SETFD, FD_CLOEXEC);
    if (fd >= 0 && signal_on_create != 0) raise(signal_on_create);
    return fd;
}

struct WholeFile : ::testing::Test {
    std::string folder;
    void SetUp() override {
        char pattern[] = "/tmp/kite-whole-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string at(const std::string& name) const { return folder + "/" + name; }
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.insert(entry.path().filename().string());
        return found;
    }
    static std::string contents(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static int write_text(const std::string& path, const char* text) {
        return write_whole_file(path, [text](FILE* file) {
            return std::fputs(text, file) >= 0 ? 0 : failure_errno();
        });
    }
    static mode_t mode_of(const std::string& path) {
        struct stat status {};
        stat(path.c_str(), &status);
        return status.st_mode & 0777;
    }
};

TEST_F(WholeFile, AFailedWriteKeepsTheOlderFileAndLeavesNothing) {
    ASSERT_EQ(write_text(at("plan.pdf"), "older"), 0);
    const int failure = write_whole_file(at("plan.pdf"), [](FILE* file) {
        std::fputs("half", file);
        return ENOSPC;
    });
    EXPECT_EQ(failure, ENOSPC);
    EXPECT_EQ(contents(at("plan.pdf")), "older");
    EXPECT_EQ(names(), std::set<std::string>{"plan.pdf"});
}

// The umask is read for each new file and put back: the second new file (the frames
// tool's second frame) gets the same permissions as the first.
TEST_F(WholeFile, PermissionsOfNewFilesAndOfAReplacedOne) {
    const mode_t mask = umask(022);
    ASSERT_EQ(write_text(at("new.pdf"), "x"), 0);
    EXPECT_EQ(mode_of(at("new.pdf")), 0644u);
    chmod(at("new.pdf").c_str(), 0600);
    ASSERT_EQ(write_text(at("new.pdf"), "y"), 0);
    EXPECT_EQ(mode_of(at("new.pdf")), 0600u);
    EXPECT_EQ(contents(at("new.pdf")), "y");
    ASSERT_EQ(write_text(at("second.pdf"), "z"), 0);
    EXPECT_EQ(mode_of(at("second.pdf")), 0644u);
    EXPECT_EQ(umask(mask), 022u);
}

TEST_F(WholeFile, TheFileReachesTheDiskWholeBeforeItIsRenamed) {
    fsync_calls = 0;
    fsync_watched = at("plan.pdf");
    ASSERT_EQ(write_text(at("plan.pdf"), "whole"), 0);
    fsync_watched.clear();
    EXPECT_EQ(fsync_calls, 1);
    EXPECT_EQ(fsynced_size, 5);
    EXPECT_FALSE(watched_existed);
}

TEST_F(WholeFile, AFailedFlushToTheDiskKeepsTheOlderFile) {
    ASSERT_EQ(write_text(at("plan.pdf"), "older"), 0);
    fsync_fails = true;
    const int failure = write_text(at("plan.pdf"), "newer");
    fsync_fails = false;
    EXPECT_EQ(failure, EIO);
    EXPECT_EQ(contents(at("plan.pdf")), "older");
    EXPECT_EQ(names(), std::set<std::string>{"plan.pdf"});
}

TEST_F(WholeFile, AnOlderFileNoOneMayWriteIsRefusedAndKept) {
    ASSERT_EQ(write_text(at("ro.pdf"), "older"), 0);
    chmod(at("ro.pdf").c_str(), 0444);
    EXPECT_EQ(write_text(at("ro.pdf"), "newer"), EACCES);
    EXPECT_EQ(contents(at("ro.pdf")), "older");
    EXPECT_EQ(names(), std::set<std::string>{"ro.pdf"});
}

TEST_F(WholeFile, TheLongestFileNameFits) {
    const std::string longest(255, 'k');
    EXPECT_EQ(write_text(at(longest), "x"), 0);
    EXPECT_EQ(names(), std::set<std::string>{longest});
    EXPECT_EQ(write_text(at(longest + "k"), "x"), ENAMETOOLONG);
    EXPECT_EQ(write_text("", "x"), ENOENT);
}

// `base` and folders below it, 200 characters a name, to a path of `length` characters.
static std::string deep_folder(std::string base, size_t length) {
    while (base.size() < length)
        base += "/" + std::string(std::min<size_t>(200, length - base.size() - 1), 'd');
    fs::create_directories(base);
    return base;
}

// The temporary file's path (the folder, its slash and ".tessary-kite-XXXXXX") may be
// as long as the system takes, PATH_MAX less the closing NUL, and no longer.
TEST_F(WholeFile, AFolderJustAtThePathLimit) {
    const size_t temporary_name = std::string_view(".tessary-kite-XXXXXX").size();
    const size_t longest = PATH_MAX - 1 - temporary_name - 1;
    const std::string at_limit = deep_folder(folder + "/a", longest);
    const std::string over = deep_folder(folder + "/b", longest + 1);
    EXPECT_EQ(write_text(at_limit + "/k", "x"), 0);
    EXPECT_EQ(contents(at_limit + "/k"), "x");
    EXPECT_EQ(write_text(over + "/k", "x"), ENAMETOOLONG);
    EXPECT_TRUE(fs::is_empty(over));
}

TEST_F(WholeFile, TemporaryFilesOfKilledRunsAreRemovedOnceStale) {
    const std::string stale = ".tessary-kite-Ab12Cd", fresh = ".tessary-kite-Ef34Gh";
    const std::string others[] = {".tessary-kite-toolong", ".plan.pdf.Ab12Cd", "notes.txt"};
    for (const std::string& name : {stale, fresh, others[0], others[1], others[2]})
        std::ofstream(at(name)) << "left";
    const auto two_minutes_ago = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const std::string& name : {stale, others[0], others[1], others[2]})
        fs::last_write_time(at(name), two_minutes_ago);
    ASSERT_EQ(write_text(at("plan.pdf"), "x"), 0);
    const std::set<std::string> kept = {fresh, others[0], others[1], others[2], "plan.pdf"};
    EXPECT_EQ(names(), kept);
}

// The status of a child run that writes half a file and then gets `signal`; the child
// first gives the signal its own handler when it has one.
static int status_of_signal_mid_write(const std::string& path, int signal,
                                      void (*handler)(int) = nullptr) {
    const pid_t child = fork();
    if (child == 0) {
        if (handler) std::signal(signal, handler);
        write_whole_file(path, [signal](FILE* file) {
            std::fputs("half", file);
            std::fflush(file);
            raise(signal);
            return 0;
        });
        _exit(0);
    }
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    return status;
}

// A run ended by a signal while it writes: the signal ends it as it would have (the
// shell then sees 128 + the signal), and no temporary file stays.
TEST_F(WholeFile, ASignalDuringTheWriteRemovesTheTemporaryFile) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE}) {
        const int status = status_of_signal_mid_write(at("plan.pdf"), signal);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "signal " << signal;
        EXPECT_TRUE(names().empty()) << "signal " << signal;
    }
}

// A signal that comes as the temporary file is made ends the run with no file left.
TEST_F(WholeFile, ASignalAsTheTemporaryFileIsMadeLeavesNothing) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal_on_create = SIGHUP;
        write_whole_file(at("plan.pdf"), [](FILE*) { return 0; });
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP);
    EXPECT_TRUE(names().empty());
}

// A run with its own handler for a signal: the temporary file is removed, then the run's
// handler is the one that ends it, as it would have without the write.
TEST_F(WholeFile, ASignalDuringTheWriteEndsTheRunByItsOwnHandler) {
    const int status = status_of_signal_mid_write(at("plan.pdf"), SIGTERM, [](int) { _exit(42); });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42);
    EXPECT_TRUE(names().empty());
}

// A signal ignored from the start (SIGHUP under nohup) stays ignored: the file is written.
TEST_F(WholeFile, ASignalIgnoredFromTheStartStaysIgnored) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGHUP, SIG_IGN);
        const int failure = write_whole_file(at("plan.pdf"), [](FILE* file) {
            raise(SIGHUP);
            return std::fputs("whole", file) >= 0 ? 0 : failure_errno();
        });
        _exit(failure == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(names(), std::set<std::string>{"plan.pdf"});
    EXPECT_EQ(contents(at("plan.pdf")), "whole");
}

// A symlink leads the write to its target, which is replaced while the link stays, as an
// editor keeps it: relative to the link's folder, through a chain, and for a dangling
// link the target is made. A loop is refused.
TEST_F(WholeFile, ASymlinkLeadsTheWriteToItsTarget) {
    fs::create_directory(at("plans"));
    ASSERT_EQ(write_text(at("plans/kite.pdf"), "older"), 0);
    fs::create_symlink("plans/kite.pdf", at("current.pdf"));
    fs::create_symlink("current.pdf", at("chain.pdf"));
    fs::create_symlink("plans/new.pdf", at("dangling.pdf"));
    ASSERT_EQ(write_text(at("chain.pdf"), "newer"), 0);
    EXPECT_EQ(contents(at("plans/kite.pdf")), "newer");
    EXPECT_TRUE(fs::is_symlink(at("current.pdf")) && fs::is_symlink(at("chain.pdf")));
    ASSERT_EQ(write_text(at("dangling.pdf"), "made"), 0);
    EXPECT_EQ(contents(at("plans/new.pdf")), "made");
    EXPECT_TRUE(fs::is_symlink(at("dangling.pdf")));
    fs::create_symlink("loop-b", at("loop-a"));
    fs::create_symlink("loop-a", at("loop-b"));
    EXPECT_EQ(write_text(at("loop-a"), "x"), ELOOP);
    EXPECT_EQ(names(), (std::set<std::string>{"plans", "current.pdf", "chain.pdf",
                                              "dangling.pdf", "loop-a", "loop-b"}));
}

// A FIFO, a device or a directory at the path is refused with its reason, and stays (a
// rename would have put a plain file in the place of the superuser's /dev/null). The
// device is one of the test's own, made where the superuser runs the test.
TEST_F(WholeFile, WhatIsNoRegularFileIsRefusedAndKept) {
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0644), 0);
    fs::create_directory(at("folder"));
    std::set<std::string> kept = {"fifo", "folder"};
    if (mknod(at("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) kept.insert("null");
    for (const std::string& name : kept)
        EXPECT_EQ(write_text(at(name), "x"), name == "folder" ? EISDIR : EINVAL) << name;
    EXPECT_STREQ(whole_file_failure_text(EINVAL),
                 "not a regular file (a FIFO, a device or a socket)");
    EXPECT_TRUE(fs::is_fifo(at("fifo")));
    EXPECT_TRUE(!kept.contains("null") || fs::is_character_file(at("null")));
    EXPECT_EQ(names(), kept);
}

// Runs `body` as a user other than root (nobody) in a child process when the tests run
// as root, else as the user itself; the child's exit status is `body`'s result.
static int as_a_user(const std::function<int()>& body) {
    if (geteuid() != 0) return body();
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

// A file that the user may write in a folder that they may not: no file can be made
// beside it, so it is written in place, keeping its owner and permissions.
TEST_F(WholeFile, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
    ASSERT_EQ(write_text(at("plan.pdf"), "a longer older plan"), 0);
    chmod(at("plan.pdf").c_str(), 0666);
    chmod(folder.c_str(), 0555);
    struct stat before {};
    stat(at("plan.pdf").c_str(), &before);
    EXPECT_EQ(as_a_user([&] { return write_text(at("plan.pdf"), "newer"); }), 0);
    chmod(folder.c_str(), 0755);
    struct stat after {};
    stat(at("plan.pdf").c_str(), &after);
    EXPECT_EQ(contents(at("plan.pdf")), "newer");
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode & 0777, 0666u);
    EXPECT_EQ(names(), std::set<std::string>{"plan.pdf"});
}

// In a sticky folder (/tmp) a file of another's that the user may write cannot be
// replaced by a rename: it is written in place. A symlink of another's there is not
// followed, as the system would not follow it.
TEST_F(WholeFile, InAStickyFolderAnothersFileIsWrittenInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a file of another user: run as root";
    chmod(folder.c_str(), 01777);
    ASSERT_EQ(write_text(at("plan.pdf"), "older"), 0);
    chmod(at("plan.pdf").c_str(), 0666);
    EXPECT_EQ(as_a_user([&] { return write_text(at("plan.pdf"), "newer"); }), 0);
    EXPECT_EQ(contents(at("plan.pdf")), "newer");
    EXPECT_EQ(names(), std::set<std::string>{"plan.pdf"});
    ASSERT_EQ(write_text(at("root.pdf"), "root's"), 0);
    fs::create_symlink("root.pdf", at("link.pdf"));
    ASSERT_EQ(lchown(at("link.pdf").c_str(), 65534, 65534), 0);
    EXPECT_EQ(write_text(at("link.pdf"), "led astray"), EACCES);
    EXPECT_EQ(contents(at("root.pdf")), "root's");
}
