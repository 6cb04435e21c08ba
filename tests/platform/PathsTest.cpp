// The folders the program may make for its copies, and the environment it hands the toolkit.

#include "platform/Paths.h"

#include "platform/File.h"

#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The variable name as value (unset when null) for the object's life.
class Variable {
public:
    // The old value is copied before setenv or unsetenv runs, because the pointer from getenv may
    // not outlive a change to the environment.
    Variable(const char* name, const char* value) : m_name(name) {
        const char* old = std::getenv(name);
        m_had = old != nullptr;
        if (old)
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Objects in nested scopes end in reverse order, so each one puts back the value that it
    // found.
    ~Variable() {
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* m_name;
    // Tells a variable that was set to an empty string from one that was not set, which m_old
    // alone cannot do.
    bool m_had = false;
    std::string m_old;
};

// Gives each test a scratch folder, removed afterwards with errors ignored; Path turns a name
// within it into a full path.
class PathsTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeScratchFolder("zavrilon-paths-");
        ASSERT_FALSE(m_dir.empty());
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(m_dir, error);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    fs::path m_dir;
};

// Returns the permission bits with the set-id and sticky bits, and without the file type. A link
// is not followed.
mode_t Mode(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST_F(PathsTest, TheCacheIsMadeWithinAHomeThatExistsAndNeverMakesTheHome) {
    std::ofstream(Path("help.hlp")) << "help";
    // With this variable unset, the cache folder is looked for under HOME.
    const Variable noCache("XDG_CACHE_HOME", nullptr);
    {
        const Variable home("HOME", Path("a/b/c").c_str());
        std::string error;
        EXPECT_FALSE(zavrilon::RefreshCopy(Path("help.hlp"), zavrilon::UserCacheFolder(),
                                           "help.html", error));
        // Checks the topmost missing folder, since making any part of a/b/c would have to create a
        // first.
        EXPECT_FALSE(fs::exists(Path("a")));
        EXPECT_FALSE(error.empty());
    }
    fs::create_directory(Path("home"));
    const Variable home("HOME", Path("home").c_str());
    std::string error;
    ASSERT_TRUE(
        zavrilon::RefreshCopy(Path("help.hlp"), zavrilon::UserCacheFolder(), "help.html", error))
        << error;
    // Folders made on the way to the copy are for the user alone, .cache included, and the copy
    // itself can be read by nobody else.
    EXPECT_EQ(Mode(Path("home/.cache")), 0700u);
    EXPECT_EQ(Mode(Path("home/.cache/zavrilon")), 0700u);
    EXPECT_EQ(Mode(Path("home/.cache/zavrilon/help.html")), 0600u);
}

TEST_F(PathsTest, AnEarlierCopyOpenToOthersIsClosed) {
    std::ofstream(Path("help.hlp")) << "help";
    fs::create_directories(Path("cache/zavrilon"));
    const Variable cache("XDG_CACHE_HOME", Path("cache").c_str());
    std::string error;
    ASSERT_TRUE(
        zavrilon::RefreshCopy(Path("help.hlp"), zavrilon::UserCacheFolder(), "help.html", error));
    // Loosens both modes behind the program's back. The source has not changed since the first
    // copy, yet the second call must still tighten them.
    chmod(Path("cache/zavrilon").c_str(), 0755);
    chmod(Path("cache/zavrilon/help.html").c_str(), 0644);
    ASSERT_TRUE(
        zavrilon::RefreshCopy(Path("help.hlp"), zavrilon::UserCacheFolder(), "help.html", error));
    EXPECT_EQ(Mode(Path("cache/zavrilon")), 0700u);
    EXPECT_EQ(Mode(Path("cache/zavrilon/help.html")), 0600u);
}

TEST_F(PathsTest, InAFolderOthersWriteOnlyTheUsersOwnPlainFilesAreTrusted) {
    fs::create_directory(Path("shared"));
    // World-writable with the sticky bit, as /tmp is. chmod is used because the umask would cut
    // the mode at creation.
    chmod(Path("shared").c_str(), 01777);
    fs::create_directory(Path("private"));
    chmod(Path("private").c_str(), 0700);
    for (const char* folder : {"shared", "private"}) {
        const std::string dir = Path(folder);
        std::ofstream(dir + "/own.hlp") << "own";
        // The link leads to the user's own file in the same folder, so it is refused in "shared"
        // for being a link, not for its target.
        symlink((dir + "/own.hlp").c_str(), (dir + "/link.hlp").c_str());
    }
    EXPECT_TRUE(zavrilon::IsTrustedFile(Path("shared/own.hlp")));
    EXPECT_FALSE(zavrilon::IsTrustedFile(Path("shared/link.hlp")));
    EXPECT_FALSE(zavrilon::IsTrustedFile(Path("shared/missing.hlp")));
    EXPECT_TRUE(zavrilon::IsTrustedFile(Path("private/own.hlp")));
    // The same kind of link is accepted here because nobody else can write to the folder.
    EXPECT_TRUE(zavrilon::IsTrustedFile(Path("private/link.hlp")));
    const Variable cache("XDG_CACHE_HOME", Path("cache").c_str());
    fs::create_directory(Path("cache"));
    std::string error;
    // The same check guards copying: a refused source gives an error and leaves no help.html in
    // the cache.
    EXPECT_FALSE(zavrilon::RefreshCopy(Path("shared/link.hlp"), zavrilon::UserCacheFolder(),
                                       "help.html", error));
    EXPECT_FALSE(fs::exists(Path("cache/zavrilon/help.html")));
    // Only the superuser can give a file to another owner, so this part does not run for ordinary
    // users.
    if (geteuid() == 0) {
        std::ofstream(Path("shared/other.hlp")) << "planted";
        ASSERT_EQ(chown(Path("shared/other.hlp").c_str(), 65534, 65534), 0);
        EXPECT_FALSE(zavrilon::IsTrustedFile(Path("shared/other.hlp")));
        EXPECT_FALSE(zavrilon::RefreshCopy(Path("shared/other.hlp"), zavrilon::UserCacheFolder(),
                                           "help.html", error));
    }
}

// A copy made over and over, ended by SIGTERM at moments chosen at random: the copy's
// temporary file goes with the process.
TEST_F(PathsTest, ATermWhileCopyingLeavesNoTemporaryFile) {
    // One mebibyte, so that a copy takes long enough for a signal to land in the middle of it.
    std::ofstream(Path("help.hlp")) << std::string(1 << 20, 'h');
    fs::create_directory(Path("cache"));
    // The fixed seed gives the same list of delays on every run, though where each falls within a
    // copy still varies.
    std::mt19937 random(37);
    for (int run = 0; run < 20; ++run) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            // Has to come before the byte is sent: the parent may send SIGTERM as soon as it has
            // read it.
            zavrilon::RemoveTemporaryFilesOnSignals();
            setenv("XDG_CACHE_HOME", Path("cache").c_str(), 1);
            if (write(ready[1], "r", 1) != 1)
                _exit(5);
            for (long i = 1;; ++i) {
                // A new time each round, so that every round copies.
                const timespec times[2] = {{i, 0}, {i, 0}};
                utimensat(AT_FDCWD, Path("help.hlp").c_str(), times, 0);
                std::string error;
                zavrilon::RefreshCopy(Path("help.hlp"), zavrilon::UserCacheFolder(), "help.html",
                                      error);
            }
        }
        // With the parent's write end closed, a child that dies early makes the read below return
        // 0 instead of blocking for ever.
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        // Waits between 0 and 19,999 microseconds, so the signal arrives at a different stage of
        // the work from run to run.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        // A child that never reported may not have its signal handling in place, so it is killed
        // outright; either way the waitpid below returns.
        kill(child, started ? SIGTERM : SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(started);
        // The process must still end as one killed by SIGTERM, not by a normal exit after its
        // cleaning up.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        std::error_code error;
        // The signal may come before the first round has made the folder; the error argument then
        // turns the loop into an empty one instead of a throw.
        for (const auto& entry : fs::directory_iterator(Path("cache/zavrilon"), error))
            ASSERT_EQ(entry.path().filename().string(), "help.html") << "run " << run;
    }
}

TEST_F(PathsTest, ARuntimeFolderThatIsNotTheUsersOwnIsDropped) {
    fs::create_directory(Path("own"));
    chmod(Path("own").c_str(), 0700);
    fs::create_directory(Path("open"));
    chmod(Path("open").c_str(), 0755);
    // Points to the folder that is accepted under its own name, so only the link itself can be the
    // reason for refusal.
    symlink(Path("own").c_str(), Path("link").c_str());
    const struct {
        const char* name;
        std::string value;
        bool kept;
    } cases[] = {{"own", Path("own"), true},
                 {"missing", Path("missing/runtime"), false},
                 {"open to others", Path("open"), false},
                 {"a link", Path("link"), false},
                 {"relative", "own", false}};
    for (const auto& c : cases) {
        const Variable runtime("XDG_RUNTIME_DIR", c.value.c_str());
        // Works on the process environment: a refused folder shows as an unset variable, a kept
        // one must have its value untouched.
        zavrilon::DropForeignRuntimeFolder();
        const char* now = std::getenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(now != nullptr, c.kept) << c.name;
        if (now) {
            EXPECT_EQ(std::string(now), c.value) << c.name;
        }
    }
    // The refused path must not have been created either.
    EXPECT_FALSE(fs::exists(Path("missing")));
    if (geteuid() == 0) {
        fs::create_directory(Path("foreign"));
        // The mode is the accepted 0700, which leaves the foreign owner as the only reason to drop
        // it.
        chmod(Path("foreign").c_str(), 0700);
        ASSERT_EQ(chown(Path("foreign").c_str(), 65534, 65534), 0);
        const Variable runtime("XDG_RUNTIME_DIR", Path("foreign").c_str());
        zavrilon::DropForeignRuntimeFolder();
        EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), nullptr);
    }
}

} // namespace

// The program's own file: the current folder's first, then the program's folder, then the
// installed data folder beside it, then the bare name (which opens nothing).
TEST_F(PathsTest, AProgramFileIsLookedForHereThenBesideTheProgramThenInItsData) {
    fs::create_directories(Path("here"));
    fs::create_directories(Path("bin"));
    fs::create_directories(Path("share/zavrilon"));
    // The current folder belongs to the whole process, so it is remembered here and put back at
    // the end for later tests.
    const fs::path start = fs::current_path();
    fs::current_path(Path("here"));
    const std::string bin = Path("bin");
    // Compared as text: the result keeps the "/../" rather than being shortened to the plain path.
    const std::string data = bin + "/../share/zavrilon/help.hlp";
    // The files are added from the last place searched to the first, so each new one must take
    // over from the one before. Here none exists yet and the bare name comes back.
    EXPECT_EQ(zavrilon::FindProgramFile("help.hlp", bin), "help.hlp");
    std::ofstream(data) << "data";
    EXPECT_EQ(zavrilon::FindProgramFile("help.hlp", bin), data);
    std::ofstream(bin + "/help.hlp") << "beside";
    EXPECT_EQ(zavrilon::FindProgramFile("help.hlp", bin), bin + "/help.hlp");
    // With no program folder given, the files in bin and share are not considered even though both
    // exist by now.
    EXPECT_EQ(zavrilon::FindProgramFile("help.hlp", ""), "help.hlp");
    std::ofstream("help.hlp") << "here";
    // The answer is the bare name again, but this time it opens the file in the current folder,
    // ahead of the other two.
    EXPECT_EQ(zavrilon::FindProgramFile("help.hlp", bin), "help.hlp");
    fs::current_path(start);
}
