// The page writer at the system's limits: a full file system, a file size limit, a file
// mounted over the target, links in shared folders, long paths and a pipe nobody reads.
// Whatever needs a mount or a limit runs in a child process and is skipped where the system
// does not permit it.

#include "platform/File.h"
#include "platform/ManualResetEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zavrilon::OutputFile;
using zavrilon::WriteFileContents;

constexpr uid_t kNobody = 65534;
constexpr int kSkip = 77;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What a child reports: empty when all held, kSkip's reason, or the first failure.
struct ChildReport {
    int status;
    std::string text;
};

// Runs body in a child process; body returns 0, or kSkip or 1 with text set.
ChildReport InChild(const std::function<int(std::string& text)>& body) {
    int channel[2];
    if (pipe(channel) != 0)
        return {1, "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string text;
        const int status = body(text);
        if (!text.empty() && write(channel[1], text.data(), text.size()) < 0)
            _exit(2);
        _exit(status);
    }
    close(channel[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return {1, "the child ended with status " + std::to_string(status) + ": " + text};
    return {WEXITSTATUS(status), text};
}

void Expect(const ChildReport& report, const std::string& label) {
    if (report.status == kSkip) {
        std::cout << "[ SKIPPED  ] " << label << ": " << report.text << "\n";
        return;
    }
    EXPECT_EQ(report.status, 0) << label << ": " << report.text;
}

// A mount namespace of the child's own, so that its mounts vanish with it.
bool OwnMounts(std::string& text) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr)) {
        text = std::string("no mount namespace: ") + std::strerror(errno);
        return false;
    }
    return true;
}

class FileLimitsTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zavrilon-limits-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(m_dir, error);
        EXPECT_FALSE(error) << error.message();
    }

    std::string m_dir;
};

const std::string kOld = "<html>the old page, which must survive</html>\r\n";

// A file written in place (not replaced) on a full file system keeps its old contents; once
// there is room, the page arrives whole.
TEST_F(FileLimitsTest, AFullFileSystemLeavesAPageWrittenInPlaceWhole) {
    const struct {
        const char* name;
        // Makes page.html a file written in place; false (with the reason) to skip.
        std::function<bool(const std::string& dir, std::string& text)> make;
    } cases[] = {
        {"second hard link",
         [](const std::string& dir, std::string& text) {
             if (link((dir + "/page.html").c_str(), (dir + "/other.html").c_str()) == 0)
                 return true;
             text = std::strerror(errno);
             return false;
         }},
        {"attribute of its own",
         [](const std::string& dir, std::string& text) {
             for (const char* name : {"user.origin", "trusted.origin"}) {
                 if (setxattr((dir + "/page.html").c_str(), name, "x", 1, 0) == 0)
                     return true;
             }
             text = "no extended attributes here";
             return false;
         }},
        {"access list",
         [](const std::string& dir, std::string& text) {
             // The system's form of "user:1000:rw-" beside the owner, group and others.
             const struct {
                 std::uint16_t tag;
                 std::uint16_t permissions;
                 std::uint32_t id;
             } entries[] = {{0x01, 6, 0xFFFFFFFF},
                            {0x02, 6, 1000},
                            {0x04, 4, 0xFFFFFFFF},
                            {0x10, 6, 0xFFFFFFFF},
                            {0x20, 4, 0xFFFFFFFF}};
             std::string acl("\x02\0\0\0", 4);
             acl.append(reinterpret_cast<const char*>(entries), sizeof entries);
             if (setxattr((dir + "/page.html").c_str(), "system.posix_acl_access", acl.data(),
                          acl.size(), 0) == 0)
                 return true;
             text = std::string("no access lists here: ") + std::strerror(errno);
             return false;
         }},
    };
    for (const auto& c : cases) {
        const std::string dir = m_dir + "/" + std::to_string(&c - cases);
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
        Expect(InChild([&](std::string& text) {
                   if (!OwnMounts(text))
                       return kSkip;
                   if (mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0) {
                       text = std::string("no tmpfs: ") + std::strerror(errno);
                       return kSkip;
                   }
                   Put(dir + "/page.html", kOld);
                   if (!c.make(dir, text))
                       return kSkip;
                   const std::vector<std::string> before = Names(dir);
                   // Fill the file system to its last block.
                   const int filler = open((dir + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
                   const std::string block(4096, 'f');
                   while (write(filler, block.data(), block.size()) > 0) {
                   }
                   while (write(filler, "f", 1) > 0) {
                   }
                   close(filler);
                   const std::string page(40 * 1024, 'p');
                   std::string error;
                   if (WriteFileContents(dir + "/page.html", page, error)) {
                       text = "a page larger than the free room was written";
                       return 1;
                   }
                   if (error != std::strerror(ENOSPC) || Read(dir + "/page.html") != kOld) {
                       text = "after '" + error + "' the page holds " +
                              std::to_string(Read(dir + "/page.html").size()) + " bytes";
                       return 1;
                   }
                   std::vector<std::string> expected = before;
                   expected.push_back("filler");
                   std::sort(expected.begin(), expected.end());
                   if (Names(dir) != expected) {
                       text = "files were left behind";
                       return 1;
                   }
                   unlink((dir + "/filler").c_str());
                   if (!WriteFileContents(dir + "/page.html", page, error) ||
                       Read(dir + "/page.html") != page) {
                       text = "with room the page failed: " + error;
                       return 1;
                   }
                   return 0;
               }),
               c.name);
    }
}

// A size limit (ulimit -f) fails the write with a reason, as a full disk does: the process
// goes on, an old page stays whole and no temporary file is left.
TEST_F(FileLimitsTest, AFileSizeLimitIsAFailedWriteThatKeepsTheOldPage) {
    const struct {
        const char* name;
        bool exists;
        bool secondLink; // written in place rather than replaced
    } cases[] = {
        {"new file", false, false},
        {"replaced file", true, false},
        {"file written in place", true, true},
    };
    for (const auto& c : cases) {
        const std::string dir = m_dir + "/" + std::to_string(&c - cases);
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
        const std::string path = dir + "/page.html";
        if (c.exists)
            Put(path, kOld);
        if (c.secondLink) {
            ASSERT_EQ(link(path.c_str(), (dir + "/other.html").c_str()), 0);
        }
        const std::vector<std::string> before = Names(dir);
        Expect(InChild([&](std::string& text) {
                   const rlimit limit{8192, 8192};
                   if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                       text = "no file size limit";
                       return kSkip;
                   }
                   std::string error;
                   if (WriteFileContents(path, std::string(100000, 'p'), error) ||
                       error != std::strerror(EFBIG)) {
                       text = "the write gave '" + error + "'";
                       return 1;
                   }
                   return 0;
               }),
               c.name);
        EXPECT_EQ(Names(dir), before) << c.name;
        if (c.exists) {
            EXPECT_EQ(Read(path), kOld) << c.name;
        }
    }
}

// A file mounted over the target (as files are mounted into containers) cannot be renamed
// over; it is written as a shell's ">" writes it.
TEST_F(FileLimitsTest, AFileMountedOverTheTargetIsWrittenInPlace) {
    const std::string source = m_dir + "/source.html";
    const std::string target = m_dir + "/target.html";
    Put(source, kOld);
    Put(target, "the file under the mount");
    Expect(InChild([&](std::string& text) {
               if (!OwnMounts(text))
                   return kSkip;
               if (mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
                   text = std::string("no bind mount: ") + std::strerror(errno);
                   return kSkip;
               }
               std::string error;
               const std::string page = "<html>through the mount</html>";
               if (!WriteFileContents(target, page, error)) {
                   text = error;
                   return 1;
               }
               if (Read(target) != page || Read(source) != page) {
                   text = "the mounted file holds '" + Read(source) + "'";
                   return 1;
               }
               if (Names(m_dir) != std::vector<std::string>{"source.html", "target.html"}) {
                   text = "files were left behind";
                   return 1;
               }
               return 0;
           }),
           "bind mount");
    EXPECT_EQ(Read(target), "the file under the mount");
}

// In a sticky folder that everyone may write, a link is followed only when the writer or
// the folder's owner owns it, whatever the kernel's own setting says.
TEST_F(FileLimitsTest, ALinkInASharedFolderIsFollowedOnlyForItsOwnerOrTheFolders) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs the superuser to hand links to other users";
    chmod(m_dir.c_str(), 0755);
    const std::string shared = m_dir + "/shared";
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const struct {
        const char* name;
        uid_t linkOwner;
        bool asNobody;
        bool followed;
        bool forFolder; // the link stands for a folder on the way to the page
    } cases[] = {
        {"another user's link", kNobody, false, false, false},
        {"the folder owner's link", 0, false, true, false},
        {"the writer's own link", kNobody, true, true, false},
        {"another user's link for a folder", kNobody, false, false, true},
        {"the folder owner's link for a folder", 0, false, true, true},
    };
    for (const auto& c : cases) {
        const std::string n = std::to_string(&c - cases);
        const std::string victimFolder = m_dir + "/folder" + n;
        ASSERT_EQ(mkdir(victimFolder.c_str(), 0777), 0);
        ASSERT_EQ(chmod(victimFolder.c_str(), 0777), 0);
        ASSERT_EQ(chown(victimFolder.c_str(), 4321, 4321), 0);
        const std::string victim = victimFolder + "/page.html";
        Put(victim, kOld);
        ASSERT_EQ(chmod(victim.c_str(), 0666), 0);
        ASSERT_EQ(chown(victim.c_str(), 4321, 4321), 0);
        const std::string link = shared + "/page" + n + (c.forFolder ? "" : ".html");
        ASSERT_EQ(symlink((c.forFolder ? victimFolder : victim).c_str(), link.c_str()), 0);
        ASSERT_EQ(lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
        const std::string path = c.forFolder ? link + "/page.html" : link;
        const ChildReport report = InChild([&](std::string& text) {
            if (c.asNobody &&
                (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
                text = "cannot become nobody";
                return kSkip;
            }
            std::string error;
            text = WriteFileContents(path, "<html>new</html>", error) ? "written" : error;
            return 0;
        });
        EXPECT_EQ(report.text, c.followed ? "written" : std::strerror(EACCES)) << c.name;
        EXPECT_EQ(Read(victim), c.followed ? "<html>new</html>" : kOld) << c.name;
        EXPECT_TRUE(fs::is_symlink(link)) << c.name;
    }
}

// A new file fits wherever its name fits: a relative path just short of the system's
// limit, and a name of the longest length.
TEST_F(FileLimitsTest, ANewFileIsWrittenWhereverItsPathFits) {
    const std::size_t limit = static_cast<std::size_t>(PATH_MAX) - 1;
    for (std::size_t length : {limit - 15, limit}) {
        const std::string dir = m_dir + "/" + std::to_string(length);
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
        Expect(InChild([&](std::string& text) {
                   if (chdir(dir.c_str()) != 0)
                       return 1;
                   std::string relative;
                   while (relative.size() + 201 + 20 < length) {
                       relative += std::string(200, 'd') + "/";
                       if (mkdir(relative.c_str(), 0755) != 0) {
                           text = std::strerror(errno);
                           return 1;
                       }
                   }
                   relative += std::string(length - relative.size() - 5, 'p') + ".html";
                   std::string error;
                   if (!WriteFileContents(relative, "page", error) || Read(relative) != "page") {
                       text = std::to_string(relative.size()) + " bytes: " + error;
                       return 1;
                   }
                   return 0;
               }),
               std::to_string(length) + " bytes");
    }
    const std::string longest = m_dir + "/" + std::string(NAME_MAX - 5, 'n') + ".html";
    std::string error;
    EXPECT_TRUE(WriteFileContents(longest, "page", error)) << error;
    EXPECT_EQ(Read(longest), "page");
}

// A pipe nobody reads is waited for, and a cancel ends the wait.
TEST_F(FileLimitsTest, ACancelEndsTheWaitForAPipesReader) {
    const std::string pipe = m_dir + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    zavrilon::ManualResetEvent cancel;
    cancel.Set();
    OutputFile file;
    EXPECT_FALSE(file.Open(pipe, &cancel));
    EXPECT_EQ(file.Error(), std::strerror(ECANCELED));
    EXPECT_EQ(Names(m_dir), std::vector<std::string>{"pipe"});
}

} // namespace
