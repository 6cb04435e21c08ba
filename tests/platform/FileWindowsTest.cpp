// The page writer on Windows: the same outcomes and reasons as on POSIX systems, for the
// kinds of target Windows has.
#include "platform/File.h"

#include "../ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <windows.h>

namespace {

namespace fs = std::filesystem;
using zavrilon::OutputFile;
using zavrilon::WriteFileContents;

// Holds a CR LF, a lone LF and a lone CR. A text mode stream would write the lone LF as CR LF, so
// any translation shows.
const std::string kPage = "<html>new page</html>\r\n\n\r";

// The UTF-8 name the program would be given.
std::string Utf8(const fs::path& path) {
    // Relies on C++17, where u8string returns a std::string; from C++20 it returns a
    // std::u8string, which does not convert to one.
    return path.u8string();
}

// Gives an empty string when the file cannot be opened, so an absent file fails a comparison with
// the page.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The form of a full path that the system takes at any length.
std::wstring Unlimited(const fs::path& path) {
    // The prefix switches off the system's tidying of paths, so the path must be absolute and
    // written with backslashes.
    return L"\\\\?\\" + path.wstring();
}

// For an absent file the result has all bits set, so a test of one bit proves nothing alone; the
// cases compare the content as well.
DWORD Attributes(const fs::path& path) {
    return GetFileAttributesW(path.c_str());
}

// Gives each test its own scratch folder, which the table test also empties between its cases.
class FileTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeScratchFolder("zavrilon-file-");
        ASSERT_FALSE(m_dir.empty());
    }
    void TearDown() override {
        Clear();
        std::error_code error;
        fs::remove_all(m_dir, error);
        EXPECT_FALSE(error) << error.message();
    }
    // Empties the folder; read-only files would stop the removal.
    void Clear() {
        std::error_code error;
        // Attributes are reset throughout the tree before anything is deleted, because Windows
        // refuses to delete a read-only file.
        for (const auto& entry : fs::recursive_directory_iterator(m_dir, error))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        for (const auto& entry : fs::directory_iterator(m_dir, error))
            fs::remove_all(entry.path(), error);
    }
    // Sorted, so that whole lists can be compared whatever order the system returns.
    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().wstring());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path m_dir;
};

TEST_F(FileTest, EveryKindOfTargetIsWrittenAsAShellWouldWithoutReplacingIt) {
    const fs::path page = m_dir / "page.html";
    const fs::path other = m_dir / "other name.html";
    const fs::path folder = m_dir / "folder.html";
    // Longer in UTF-8 than a temporary name can carry, and cut inside a two-byte letter.
    const fs::path longName = m_dir / (L"x" + std::wstring(130, L'\u0436') + L".html");
    // The two folders and the name come to 251 letters with their separators, before the scratch
    // folder is added. The assertion below makes sure the total passes 260.
    const fs::path deep = m_dir / std::wstring(120, L'a') / std::wstring(120, L'b') / L"page.html";
    ASSERT_GT(deep.wstring().size(), 260u);
    // The lambdas refer to the local paths, and several cases reuse page.html; the loop clears the
    // folder before each one, so they do not meet.
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::string path;
        const char* reason; // empty: written
        std::function<void()> check;
    } cases[] = {
        {"new file under a Unicode name", [] {},
         Utf8(m_dir / L"\u0442\u0430\u0431\u043b\u0438\u0446\u0430 \u03c72.html"), "",
         [&] {
             EXPECT_EQ(Read(m_dir / L"\u0442\u0430\u0431\u043b\u0438\u0446\u0430 \u03c72.html"),
                       kPage);
         }},
        {"existing file keeps its attributes",
         [&] {
             Put(page, "the old and longer page");
             // An attribute that a new file would not have, so finding it afterwards shows that
             // the old file was kept.
             SetFileAttributesW(page.c_str(), FILE_ATTRIBUTE_HIDDEN);
         },
         Utf8(page), "",
         [&] {
             EXPECT_EQ(Read(page), kPage);
             EXPECT_TRUE(Attributes(page) & FILE_ATTRIBUTE_HIDDEN);
         }},
        {"second hard link sees the page",
         [&] {
             Put(page, "old");
             // Both names are one file. A writer that put a new file in place of page.html would
             // leave "old" under the second name.
             ASSERT_TRUE(CreateHardLinkW(other.c_str(), page.c_str(), nullptr));
         },
         Utf8(page), "",
         [&] {
             EXPECT_EQ(Read(page), kPage);
             EXPECT_EQ(Read(other), kPage);
         }},
        {"read-only file",
         [&] {
             Put(page, "old");
             SetFileAttributesW(page.c_str(), FILE_ATTRIBUTE_READONLY);
         },
         Utf8(page), "Permission denied",
         [&] {
             EXPECT_EQ(Read(page), "old");
             EXPECT_TRUE(Attributes(page) & FILE_ATTRIBUTE_READONLY);
         }},
        {"relative name", [&] { Put(page, "old"); }, "page.html", "",
         [&] { EXPECT_EQ(Read(page), kPage); }},
        {"long name", [] {}, Utf8(longName), "", [&] { EXPECT_EQ(Read(longName), kPage); }},
        {"path longer than 260 letters",
         [&] {
             // Created from the outside in, since CreateDirectoryW makes one level at a time.
             ASSERT_TRUE(
                 CreateDirectoryW(Unlimited(deep.parent_path().parent_path()).c_str(), nullptr));
             ASSERT_TRUE(CreateDirectoryW(Unlimited(deep.parent_path()).c_str(), nullptr));
         },
         Utf8(deep), "",
         [&] {
             EXPECT_EQ(Read(Unlimited(deep)), kPage);
             // Removed here: the test's own tools stop at 260 letters.
             DeleteFileW(Unlimited(deep).c_str());
             // Inner folder first: RemoveDirectoryW takes only an empty one.
             RemoveDirectoryW(Unlimited(deep.parent_path()).c_str());
             RemoveDirectoryW(Unlimited(deep.parent_path().parent_path()).c_str());
         }},
        {"folder", [&] { fs::create_directory(folder); }, Utf8(folder), "Is a directory",
         [&] { EXPECT_TRUE(fs::is_directory(folder)); }},
        {"folder named with a separator", [] {}, Utf8(m_dir) + "\\", "Is a directory", [] {}},
        {"missing folder", [] {}, Utf8(m_dir / "missing" / "page.html"),
         "No such file or directory", [] {}},
        {"the null device", [] {}, "NUL", "", [] {}},
        {"the null device, small letters", [] {}, "nul", "", [] {}},
        {"a name that is not UTF-8", [] {}, Utf8(m_dir) + "\\bad \xff.html",
         "the name is not valid UTF-8", [] {}},
    };
    const fs::path here = fs::current_path();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        c.prepare();
        // Taken after the preparation, so that what the case made itself is not counted as left by
        // the writer.
        const std::vector<std::wstring> before = Names();
        // Lets the relative name "page.html" mean the file in the scratch folder.
        fs::current_path(m_dir);
        std::string error;
        const bool written = WriteFileContents(c.path, kPage, error);
        // Put back at once, because Windows does not remove a folder that is a process's current
        // one.
        fs::current_path(here);
        if (*c.reason == '\0') {
            EXPECT_TRUE(written) << error;
        } else {
            EXPECT_FALSE(written);
            EXPECT_EQ(error, c.reason);
        }
        c.check();
        std::vector<std::wstring> after = Names();
        // Nothing beside the target: no temporary file is left.
        for (const std::wstring& name : before)
            after.erase(std::remove(after.begin(), after.end(), name), after.end());
        // A new page adds one name, while a page written over an old one or a refused write adds
        // none. The names left are then searched for the temporary marker.
        EXPECT_LE(after.size(), 1u);
        for (const std::wstring& name : after)
            EXPECT_EQ(name.find(L".zavrilon-"), std::wstring::npos);
    }
}

TEST_F(FileTest, AFileNotCommittedLeavesNothingBehind) {
    const fs::path page = m_dir / "page.html";
    Put(page, "the old page");
    {
        // The inner block ends the object's life without a Commit, and the old page is read only
        // after that.
        OutputFile file;
        ASSERT_TRUE(file.Open(Utf8(page))) << file.Error();
        ASSERT_TRUE(file.Write(std::string(200000, 'x')));
        EXPECT_EQ(Names().size(), 2u) << "the page goes to a temporary file first";
        // Another run cannot take the file in use for a stale one and remove it.
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            // What is not the page must be the temporary file. The writer still has it open, so
            // the delete has to fail.
            if (entry.path() != page) {
                EXPECT_FALSE(DeleteFileW(entry.path().c_str()));
            }
        }
    }
    EXPECT_EQ(Read(page), "the old page");
    {
        OutputFile file;
        ASSERT_TRUE(file.Open(Utf8(m_dir / "new.html")));
        ASSERT_TRUE(file.Write("x"));
        // Gives the file up explicitly, where the first block left it to the destructor; both must
        // leave only the old page.
        file.Abort();
    }
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"page.html"});
}

TEST_F(FileTest, OnlyOurOwnStaleTemporaryFilesOfTheTargetAreRemoved) {
    const auto old = [](const fs::path& path) {
        // Asks only for the right to change attributes, which is all that setting a time needs.
        const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        FILETIME now;
        GetSystemTimeAsFileTime(&now);
        // Joins the two 32-bit halves, so that the subtraction can borrow from the high one.
        ULARGE_INTEGER time{{now.dwLowDateTime, now.dwHighDateTime}};
        // File times count steps of 100 nanoseconds, 10000000 to the second, so 120 seconds are
        // 1200000000 steps.
        time.QuadPart -= 120ull * 10'000'000; // two minutes ago
        const FILETIME then{time.LowPart, time.HighPart};
        // The null arguments leave the creation and access times alone; only the last write time
        // moves back.
        EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &then));
        CloseHandle(file);
    };
    const struct {
        const wchar_t* name;
        bool isOld;
        bool removed;
    } files[] = {
        {L".page.html.zavrilon-abc123", true, true},
        {L".page.html.zavrilon-abc124", false, false}, // a run still writing it
        {L".page.html.zavrilon-abc12", true, false},   // not our pattern
        {L".other.html.zavrilon-abc123", true, false}, // another target's
        {L".page.html.zavrilon-held01", true, false},  // open in a run
    };
    for (const auto& f : files) {
        Put(m_dir / f.name, "temp");
        if (f.isOld)
            old(m_dir / f.name);
    }
    // Sharing is limited to reading, so no one can delete the file while this handle is open. Its
    // age and name would otherwise qualify it for removal.
    const HANDLE held =
        CreateFileW((m_dir / L".page.html.zavrilon-held01").c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::string error;
    ASSERT_TRUE(WriteFileContents(Utf8(m_dir / "page.html"), kPage, error)) << error;
    // Closed only after the write, so the file is held for as long as the writer looks for stale
    // ones.
    CloseHandle(held);
    for (const auto& f : files)
        EXPECT_EQ(fs::exists(m_dir / f.name), !f.removed) << fs::path(f.name).u8string();
}

TEST_F(FileTest, StandardOutputTakesThePageAsItComes) {
    // Standard output made a file of the test's own for the duration.
    const fs::path out = m_dir / "stdout.txt";
    // CREATE_NEW fails if the file exists, so the handle surely belongs to an empty file.
    const HANDLE file = CreateFileW(out.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const HANDLE saved = GetStdHandle(STD_OUTPUT_HANDLE);
    // Changes the handle for the whole process, so no assertion stands between here and the line
    // that restores it; a failure report must not end up in the page.
    SetStdHandle(STD_OUTPUT_HANDLE, file);
    std::string error;
    const bool written = WriteFileContents(zavrilon::kStandardOutputPath, kPage, error);
    // Restored before the file is closed, so the process is never left with a closed handle as its
    // standard output.
    SetStdHandle(STD_OUTPUT_HANDLE, saved);
    CloseHandle(file);
    EXPECT_TRUE(written) << error;
    EXPECT_EQ(Read(out), kPage);
    // The page goes straight to the handle: no temporary file, and no file named after the special
    // path, may appear.
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"stdout.txt"});
}

} // namespace
