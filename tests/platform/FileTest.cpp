#include "platform/File.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using zavrilon::OutputFile;
using zavrilon::ReplaceFileContents;

class FileTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zavrilon-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        EXPECT_EQ(std::system(("rm -rf '" + m_dir + "'").c_str()), 0)
            << "could not remove " << m_dir;
    }

    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int Entries() {
        int n = 0;
        DIR* d = opendir(m_dir.c_str());
        while (dirent* e = readdir(d))
            n += e->d_name[0] != '.' || (e->d_name[1] && e->d_name[1] != '.' && e->d_name[1] != 0)
                     ? 1
                     : 0;
        closedir(d);
        return n;
    }
    std::string m_dir;
};

TEST_F(FileTest, CreatesOrEmptiesAndWrites) {
    const std::string path = m_dir + "/page.html";
    { std::ofstream(path) << "old and longer content"; }
    OutputFile file;
    ASSERT_TRUE(file.Open(path));
    EXPECT_TRUE(file.Write("<html>\r\n"));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(Read(path), "<html>\r\n");
}

TEST_F(FileTest, FailuresComeBackAsValuesWithTheReason) {
    OutputFile file;
    EXPECT_FALSE(file.Open(m_dir + "/missing/page.html"));
    EXPECT_EQ(file.Error(), "No such file or directory");
    EXPECT_FALSE(file.Write("x"));
    // A full disk, seen by the write itself or only when the data is flushed.
    for (std::size_t size : {std::size_t{100000}, std::size_t{10}}) {
        OutputFile full;
        ASSERT_TRUE(full.Open("/dev/full"));
        const bool written = full.Write(std::string(size, 'x'));
        EXPECT_FALSE(written && full.Close()) << size;
        EXPECT_EQ(full.Error(), "No space left on device") << size;
    }
}

TEST_F(FileTest, ReplacingLeavesTheOldFileWhenItFails) {
    const std::string path = m_dir + "/page.html";
    std::string error;
    ASSERT_TRUE(ReplaceFileContents(path, "first", error)) << error;
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(ReplaceFileContents(path, "second", error)) << error;
    EXPECT_EQ(Read(path), "second");
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "an existing file keeps its permissions";

    EXPECT_FALSE(ReplaceFileContents(m_dir + "/missing/page.html", "x", error));
    EXPECT_EQ(error, "No such file or directory");
    // A folder in the way: it stays, and no temporary file is left beside it.
    const std::string folder = m_dir + "/folder.html";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    EXPECT_FALSE(ReplaceFileContents(folder, "x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Entries(), 2) << "page.html and folder.html only";
    EXPECT_EQ(Read(path), "second");
}

} // namespace
