/*
 * Drives WriteFileContents and OutputFile against real files, links, pipes and devices in a
 * temporary folder. The main test walks a table of targets: each case prepares its own folder, a
 * forked child does the write, and the case then checks both the reported result and what is left
 * on disk. When run by the superuser the table is gone through twice, the second time with the
 * child stripped of its rights. The remaining tests cover what an uncommitted file leaves behind,
 * which stale temporary files a write clears away, and how the names of those files are built and
 * recognised.
 */
#include "platform/File.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zavrilon::OutputFile;
using zavrilon::WriteFileContents;

// Serves as both uid and gid: the child takes it on in the superuser's second round, and
// Scene::Own gives files to it.
constexpr uid_t kNobody = 65534;
// Ends in CR LF, so comparing it with Read also shows that line ends come through unchanged.
const std::string kPage = "<html>new page</html>\r\n";

// A file that cannot be opened reads as an empty string, so a comparison with expected text fails
// instead of throwing.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Looks at a link itself, not at what it points to. A failed call is recorded as a test failure
// and yields a zeroed struct, so the caller carries on.
struct stat Lstat(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
}

// Directory order is unspecified, so the names are sorted to make whole-list comparisons possible.
// Names that begin with a dot are included, which is what lets leftover temporary files show up.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// When ok is false, error holds either the text from WriteFileContents or a note that the child
// itself could not do its work.
struct Written {
    bool ok;
    std::string error;
};

// WriteFileContents in a child process, as user when given (the superuser only), with its
// standard output sent to stdoutPath when given.
Written WriteInChild(const std::string& path, const std::string& bytes, const uid_t* user,
                     const std::string& stdoutPath) {
    // Carries the child's answer back: "1" for success, or "0" followed by the error text, as in
    // "0Permission denied".
    int channel[2];
    if (pipe(channel) != 0)
        return {false, "no pipe"};
    // Giving up the superuser's rights and redirecting standard output would spoil the test
    // process for later cases, so both happen in a process that is thrown away.
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (!stdoutPath.empty()) {
            // Opened before the change of user, so the rights of the test process apply to making
            // this file.
            const int out = open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (out < 0 || dup2(out, STDOUT_FILENO) < 0)
                _exit(3);
        }
        // The order matters: once setuid has given up the superuser, the process may no longer
        // change its groups. Clearing the supplementary groups keeps them from granting access
        // that the plain user lacks.
        if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0))
            _exit(4);
        std::string error;
        const std::string answer = WriteFileContents(path, bytes, error) ? "1" : "0" + error;
        if (write(channel[1], answer.data(), answer.size()) < 0)
            _exit(5);
        // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent,
        // which would otherwise run or print a second time.
        _exit(0);
    }
    // The parent's copy of the write end must go first, or the loop below would never see end of
    // file.
    close(channel[1]);
    std::string answer;
    char buffer[256];
    // Reads to end of file before waiting, so a child with a long answer cannot block on a full
    // pipe while the parent waits for it.
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // An answer counts only from a child that exited with 0. The codes 3, 4 and 5 above tell a
    // failed redirection, a failed change of user and a failed reply apart in the status.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.empty())
        return {false, "the child failed with status " + std::to_string(status)};
    return {answer[0] == '1', answer.substr(1)};
}

// Gives each test an empty folder and a known umask, and undoes both afterwards.
class FileTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a modifiable
        // string; afterwards it holds the real path.
        std::string pattern = (fs::temp_directory_path() / "zavrilon-file-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        // The umask belongs to the whole process, so the old one is kept for TearDown. With 022 a
        // file created with 0666 gets 0644, whatever the caller's environment was.
        m_umask = umask(022);
    }
    void TearDown() override {
        umask(m_umask);
        // Read-only folders of a case would stop the removal of their files.
        std::error_code error;
        // A folder is opened up when it is visited, before the iterator steps down into it. Links
        // are passed over because chmod would follow them and change their target.
        for (const auto& entry : fs::recursive_directory_iterator(m_dir, error)) {
            if (entry.is_directory(error) && !entry.is_symlink(error))
                chmod(entry.path().c_str(), 0700);
        }
        fs::remove_all(m_dir, error);
        EXPECT_FALSE(error) << error.message();
    }

    std::string m_dir;
    mode_t m_umask = 022;
};

// Where one case runs: a folder of its own, and the user who writes (the files that user
// "owns" are given to it).
struct Scene {
    std::string dir;
    uid_t user;
    bool asOther; // the superuser acting as a user with no rights
    // The read end of a case's pipe, or -1. It must stay open through the write and the check; the
    // test closes it afterwards.
    int reader = -1;
    // Set by the case that forks its own reader; that case's check waits for the process.
    pid_t readerProcess = -1;

    std::string operator/(const std::string& name) const { return dir + "/" + name; }
    // Does nothing when the writer is the user running the test, who owns the files already.
    // lchown changes a link itself rather than its target.
    void Own(const std::string& path) const {
        if (asOther) {
            EXPECT_EQ(lchown(path.c_str(), user, user), 0) << path;
        }
    }
};

// One row of the table. make runs first, then the child writes, then the result is compared with
// reason, and check runs last, for expected failures too.
struct TargetCase {
    const char* name;
    // Makes the target and returns the path to write; empty to skip the case here.
    std::function<std::string(Scene&)> make;
    const char* reason; // null when the page is written
    std::function<void(const Scene&)> check;
    // Sends the child's standard output to stdout.txt in the scene's folder, where check can read
    // it.
    bool toStandardOutput = false;
};

// Returns false both when the node may not be made and when it cannot be opened; the caller then
// hands back an empty path and the case is skipped.
bool MakeNode(const Scene& s, const std::string& name, unsigned minor) {
    const std::string path = s / name;
    if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        return false;
    // mknod's mode is cut by the umask to 0644, which would keep a user other than the owner from
    // writing.
    chmod(path.c_str(), 0666);
    // A folder on a file system mounted without devices refuses to open them.
    const int fd = open(path.c_str(), O_WRONLY);
    if (fd < 0) {
        unlink(path.c_str());
        return false;
    }
    close(fd);
    return true;
}

// Built once and kept for the whole run, so the addresses of its rows are stable; the test works
// out a row's number from them.
const std::vector<TargetCase>& TargetCases() {
    static const std::vector<TargetCase> cases = {
        {"new file", [](Scene& s) { return s / "page.html"; }, nullptr,
         [](const Scene& s) {
             EXPECT_EQ(Read(s / "page.html"), kPage);
             const struct stat info = Lstat(s / "page.html");
             EXPECT_TRUE(S_ISREG(info.st_mode));
             EXPECT_EQ(info.st_mode & 07777, 0644u) << "0666 less the umask";
             EXPECT_EQ(info.st_uid, s.user);
         }},
        {"existing file with a second link",
         [](Scene& s) {
             // This text has 24 bytes and the new page 23, so a write that did not cut the file to
             // length would leave one old byte at the end.
             Put(s / "page.html", "an older and longer page");
             chmod((s / "page.html").c_str(), 0640);
             // Mode 0640 gives other users nothing, so without this the second round could not
             // write the file.
             s.Own(s / "page.html");
             link((s / "page.html").c_str(), (s / "other.html").c_str());
             return s / "page.html";
         },
         nullptr,
         [](const Scene& s) {
             EXPECT_EQ(Read(s / "page.html"), kPage);
             EXPECT_EQ(Read(s / "other.html"), kPage) << "both names are the one file";
             const struct stat info = Lstat(s / "page.html");
             // A new file renamed over page.html would have a link count of 1 and leave the old
             // text under other.html.
             EXPECT_EQ(info.st_nlink, 2u);
             EXPECT_EQ(info.st_mode & 07777, 0640u);
             EXPECT_EQ(info.st_uid, s.user);
         }},
        {"existing file of another owner",
         [](Scene& s) {
             Put(s / "page.html", "old");
             // Set by chmod because the umask had left 0644; the writer is not the owner in the
             // superuser's rounds and needs the write bit for others.
             chmod((s / "page.html").c_str(), 0666);
             if (geteuid() == 0) {
                 EXPECT_EQ(chown((s / "page.html").c_str(), 4321, 4321), 0);
             }
             return s / "page.html";
         },
         nullptr,
         [](const Scene& s) {
             EXPECT_EQ(Read(s / "page.html"), kPage);
             const struct stat info = Lstat(s / "page.html");
             // geteuid is asked in the test process, which stays the superuser even when the child
             // does not, so 4321 is expected in both of its rounds. A replaced file would belong
             // to the writer instead.
             EXPECT_EQ(info.st_uid, geteuid() == 0 ? 4321u : s.user);
             EXPECT_EQ(info.st_gid, geteuid() == 0 ? 4321u : getegid());
             EXPECT_EQ(info.st_mode & 07777, 0666u);
         }},
        {"symlink to a file",
         [](Scene& s) {
             Put(s / "target.html", "old");
             s.Own(s / "target.html");
             // The link's text is relative and is resolved from the folder that holds the link,
             // not from the current one.
             symlink("target.html", (s / "page.html").c_str());
             s.Own(s / "page.html");
             return s / "page.html";
         },
         nullptr,
         [](const Scene& s) {
             // The link must survive with its text unchanged and the page must land in its target;
             // renaming a new file over the path would destroy the link.
             EXPECT_TRUE(fs::is_symlink(s / "page.html"));
             EXPECT_EQ(fs::read_symlink(s / "page.html"), "target.html");
             EXPECT_EQ(Read(s / "target.html"), kPage);
         }},
        {"dangling symlink",
         [](Scene& s) {
             symlink("made.html", (s / "page.html").c_str());
             s.Own(s / "page.html");
             return s / "page.html";
         },
         nullptr,
         [](const Scene& s) {
             EXPECT_TRUE(fs::is_symlink(s / "page.html"));
             // symlink_status does not follow links, so made.html has to be a regular file in its
             // own right, created through the link.
             EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(s / "made.html")));
             EXPECT_EQ(Read(s / "made.html"), kPage);
         }},
        {"symlink to a folder",
         [](Scene& s) {
             mkdir((s / "sub").c_str(), 0755);
             symlink("sub", (s / "page.html").c_str());
             return s / "page.html";
         },
         "Is a directory",
         [](const Scene& s) {
             EXPECT_TRUE(fs::is_symlink(s / "page.html"));
             EXPECT_TRUE(fs::is_empty(s / "sub"));
         }},
        {"character device",
         [](Scene& s) { return MakeNode(s, "null", 3) ? s / "null" : std::string(); }, nullptr,
         [](const Scene& s) {
             // A regular file put in the node's place would fail on the type, and another device
             // on its number.
             const struct stat info = Lstat(s / "null");
             EXPECT_TRUE(S_ISCHR(info.st_mode));
             EXPECT_EQ(info.st_rdev, makedev(1, 3));
         }},
        {"full device",
         [](Scene& s) { return MakeNode(s, "full", 7) ? s / "full" : std::string(); },
         "No space left on device",
         [](const Scene& s) { EXPECT_TRUE(S_ISCHR(Lstat(s / "full").st_mode)); }},
        {"named pipe with a reader",
         [](Scene& s) {
             mkfifo((s / "pipe").c_str(), 0666);
             chmod((s / "pipe").c_str(), 0666);
             // Open first, read after: the pipe holds a small page meanwhile.
             s.reader = open((s / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
             return s / "pipe";
         },
         nullptr,
         [](const Scene& s) {
             // The child has finished by now and its 23 bytes wait in the pipe, so one read
             // collects the page.
             char buffer[4096];
             const ssize_t n = read(s.reader, buffer, sizeof buffer);
             // A read that returns 0 or -1 becomes an empty string; casting -1 to size_t would ask
             // for an enormous length.
             EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), kPage);
             EXPECT_TRUE(S_ISFIFO(Lstat(s / "pipe").st_mode));
         }},
        {"named pipe whose reader comes later",
         [](Scene& s) {
             mkfifo((s / "pipe").c_str(), 0666);
             chmod((s / "pipe").c_str(), 0666);
             // The writer waits for its reader, as a shell's ">" does, in whichever order
             // the two open the pipe.
             s.readerProcess = fork();
             if (s.readerProcess == 0) {
                 // This open blocks until a writer opens the pipe, and the loop below ends when
                 // the last writer has closed it.
                 const int in = open((s / "pipe").c_str(), O_RDONLY);
                 const int out = open((s / "received").c_str(), O_WRONLY | O_CREAT, 0666);
                 char buffer[4096];
                 for (ssize_t n; in >= 0 && (n = read(in, buffer, sizeof buffer)) > 0;) {
                     if (write(out, buffer, static_cast<std::size_t>(n)) != n)
                         _exit(1);
                 }
                 _exit(0);
             }
             return s / "pipe";
         },
         nullptr,
         [](const Scene& s) {
             int status = 0;
             // Waiting comes first: only when the reader has exited is the file "received"
             // complete.
             EXPECT_EQ(waitpid(s.readerProcess, &status, 0), s.readerProcess);
             EXPECT_EQ(Read(s / "received"), kPage);
             EXPECT_TRUE(S_ISFIFO(Lstat(s / "pipe").st_mode));
         }},
        {"read-only file",
         [](Scene& s) {
             Put(s / "page.html", "old");
             chmod((s / "page.html").c_str(), 0444);
             s.Own(s / "page.html");
             return s / "page.html";
         },
         "Permission denied",
         [](const Scene& s) {
             EXPECT_EQ(Read(s / "page.html"), "old");
             EXPECT_EQ(Lstat(s / "page.html").st_mode & 07777, 0444u);
         }},
        {"file in a read-only folder",
         [](Scene& s) {
             mkdir((s / "ro").c_str(), 0755);
             Put(s / "ro/page.html", "old");
             s.Own(s / "ro");
             s.Own(s / "ro/page.html");
             // Write permission is taken away last, since an ordinary user could no longer create
             // page.html in the folder after that.
             chmod((s / "ro").c_str(), 0555);
             return s / "ro/page.html";
         },
         nullptr,
         [](const Scene& s) {
             // An ordinary user can create no temporary file here and rename nothing over the
             // page, so the write has to go into the existing file.
             EXPECT_EQ(Read(s / "ro/page.html"), kPage);
             EXPECT_EQ(Names(s / "ro"), std::vector<std::string>{"page.html"});
         }},
        {"folder",
         [](Scene& s) {
             mkdir((s / "page.html").c_str(), 0755);
             return s / "page.html";
         },
         "Is a directory", [](const Scene& s) { EXPECT_TRUE(fs::is_empty(s / "page.html")); }},
        {"missing folder", [](Scene& s) { return s / "missing/page.html"; },
         "No such file or directory",
         [](const Scene& s) { EXPECT_FALSE(fs::exists(s / "missing")); }},
        {"standard output", [](Scene&) { return std::string(zavrilon::kStandardOutputPath); },
         nullptr, [](const Scene& s) { EXPECT_EQ(Read(s / "stdout.txt"), kPage); }, true},
    };
    return cases;
}

TEST_F(FileTest, EveryKindOfTargetIsWrittenAsAShellWouldWithoutReplacingIt) {
    // As ourselves, and as a user with no rights where we may become one.
    std::vector<bool> actors = {false};
    if (geteuid() == 0)
        actors.push_back(true);
    // mkdtemp makes the folder with 0700, which would keep the user without rights from reaching
    // the scenes inside it.
    chmod(m_dir.c_str(), 0755);
    for (bool asOther : actors) {
        for (const TargetCase& c : TargetCases()) {
            const std::string label = std::string(c.name) + (asOther ? " (as nobody)" : "");
            // The folder is named after the row's number and the round, such as "0-self" and
            // "0-other", so no two cases share files.
            Scene scene{m_dir + "/" + std::to_string(&c - TargetCases().data()) +
                            (asOther ? "-other" : "-self"),
                        asOther ? kNobody : geteuid(), asOther};
            ASSERT_EQ(mkdir(scene.dir.c_str(), 0755), 0);
            // The writer needs to own the folder to create files in it, as the folder's mode is
            // 0755.
            scene.Own(scene.dir);
            const std::string path = c.make(scene);
            if (path.empty()) {
                std::cout << "[ SKIPPED  ] " << label << ": not permitted here\n";
                continue;
            }
            const std::string stdoutPath = c.toStandardOutput ? scene / "stdout.txt" : "";
            const Written w =
                WriteInChild(path, kPage, asOther ? &scene.user : nullptr, stdoutPath);
            if (c.reason) {
                EXPECT_FALSE(w.ok) << label;
                EXPECT_EQ(w.error, c.reason) << label;
            } else {
                EXPECT_TRUE(w.ok) << label << ": " << w.error;
            }
            // Has to run before the reader is closed, because the named pipe case still reads the
            // page from it.
            c.check(scene);
            if (scene.reader >= 0)
                close(scene.reader);
            // Holds for failed writes as well as good ones: no name containing the temporary
            // marker may remain.
            for (const std::string& name : Names(scene.dir))
                EXPECT_EQ(name.find(".zavrilon-"), std::string::npos) << label << ": " << name;
        }
    }
}

TEST_F(FileTest, AFileNotCommittedLeavesNothingBehind) {
    const std::string existing = m_dir + "/page.html";
    Put(existing, "old");
    const std::string fresh = m_dir + "/new.html";
    for (const std::string& path : {existing, fresh}) {
        // Declared inside the loop so that it is destroyed without a Commit at the end of each
        // round, which is the situation under test.
        OutputFile file;
        ASSERT_TRUE(file.Open(path)) << file.Error();
        // 10000 rows of 23 bytes make 230,000 bytes, none of which may show up in the target.
        for (int i = 0; i < 10000; ++i)
            ASSERT_TRUE(file.Write("<tr><td>row</td></tr>\r\n"));
    }
    EXPECT_EQ(Read(existing), "old");
    EXPECT_EQ(Names(m_dir), std::vector<std::string>{"page.html"});

    // Pieces of any size arrive whole and in order.
    std::string expected;
    OutputFile file;
    ASSERT_TRUE(file.Open(fresh));
    // Sizes from 1 byte to 200,000, with 65536 and a little more among them. The letter comes from
    // size % 26, giving b, i, d, q, i; neighbours differ, so a lost or swapped piece changes the
    // result.
    for (std::size_t size : {1u, 70000u, 3u, 65536u, 200000u}) {
        const std::string piece(size, static_cast<char>('a' + size % 26));
        expected += piece;
        ASSERT_TRUE(file.Write(piece));
    }
    EXPECT_TRUE(file.Commit()) << file.Error();
    EXPECT_EQ(Read(fresh), expected);
    EXPECT_FALSE(file.Write("x")) << "committed files take no more";
}

TEST_F(FileTest, OnlyOurOwnStaleTemporaryFilesOfTheTargetAreRemoved) {
    const std::string old = m_dir + "/.page.html.zavrilon-aB3xY9";
    // stale sets the file's times back; removed is what the write should do to it. Only the first
    // row meets every condition: the others are recent, locked, of another target, without the
    // leading dot, one character short, or followed by more text.
    const struct {
        std::string name;
        bool stale;
        bool removed;
    } files[] = {
        {".page.html.zavrilon-aB3xY9", true, true},
        {".page.html.zavrilon-fresh1", false, false},
        {".page.html.zavrilon-locked", true, false},
        {".other.html.zavrilon-aB3xY9", true, false},
        {"page.html.zavrilon-aB3xY9", true, false},
        {".page.html.zavrilon-aB3xY", true, false},
        {".page.html.zavrilon-aB3xY9.bak", true, false},
    };
    for (const auto& f : files) {
        Put(m_dir + "/" + f.name, "left by a killed run");
        if (f.stale) {
            // Both the access and the modification time go back 7200 seconds, two hours.
            const utimbuf longAgo{time(nullptr) - 7200, time(nullptr) - 7200};
            utime((m_dir + "/" + f.name).c_str(), &longAgo);
        }
    }
    // A run still writing holds its lock.
    const int held = open((m_dir + "/.page.html.zavrilon-locked").c_str(), O_RDONLY);
    // flock ties the lock to this open file, not to the process, so another open of the same file
    // conflicts with it even from within this test.
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    std::string error;
    ASSERT_TRUE(WriteFileContents(m_dir + "/page.html", kPage, error)) << error;
    // Released only after the write, since a lock dropped earlier would make this file look like
    // any other stale one.
    close(held);
    for (const auto& f : files)
        EXPECT_EQ(fs::exists(m_dir + "/" + f.name), !f.removed) << f.name;
    EXPECT_FALSE(fs::exists(old));
}

TEST_F(FileTest, TemporaryNamesAreRecognisedExactly) {
    const std::string name = zavrilon::TemporaryFileName("notes:v1.html", "Zz09aQ");
    EXPECT_EQ(name, ".notes:v1.html.zavrilon-Zz09aQ");
    EXPECT_TRUE(zavrilon::IsTemporaryFileName(name, "notes:v1.html"));
    // Each differs from a valid name in one respect: a character that is not a letter or digit,
    // another target, a seventh character, and no marker at all.
    for (const char* other : {".notes:v1.html.zavrilon-Zz09a-", ".notes:v1.htm.zavrilon-Zz09aQ",
                              ".notes:v1.html.zavrilon-Zz09aQQ", "notes:v1.html"})
        EXPECT_FALSE(zavrilon::IsTemporaryFileName(other, "notes:v1.html")) << other;
    // A name too long for the marker is cut, and still within the system's 255 bytes.
    const std::string longName(300, 'x');
    const std::string temporary = zavrilon::TemporaryFileName(longName, "abcdef");
    EXPECT_LE(temporary.size(), 255u);
    // The name is cut when it is made, so the check has to allow for the same cut when it is given
    // the full 300 characters.
    EXPECT_TRUE(zavrilon::IsTemporaryFileName(temporary, longName));
}

} // namespace
