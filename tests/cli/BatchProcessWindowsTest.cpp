// The real zavrilon-cli.exe in a child process: its arguments and its standard output.
// (tests/cli/windows-interrupt.sh interrupts it.)

#include "../ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <windows.h>

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Golden(const char* name) {
    // The macro holds a UTF-8 path, which a plain narrow string would not convey under another
    // code page.
    return ReadBytes(fs::u8path(std::string(ZAVRILON_TEST_DATA) + "/" + name));
}

// The handles are valid only when started is true; Finish must then be called once, as it closes
// them.
struct Child {
    PROCESS_INFORMATION process{};
    bool started = false;
};

// Starts the tool in folder with arguments, its standard output going to outPath.
Child Start(const fs::path& folder, const std::wstring& arguments, const fs::path& outPath) {
    Child child;
    // TRUE makes the file handle inheritable; without it the child could not use it as its
    // standard output.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE out = CreateFileW(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return child;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    // One handle for both streams means one file position: messages follow the page instead of
    // overwriting it.
    startup.hStdError = out;
    std::wstring program = fs::u8path(ZAVRILON_CLI).wstring();
    // Quoted because the path may contain spaces. CreateProcessW may write into this buffer, hence
    // a modifiable string.
    std::wstring command = L"\"" + program + L"\" " + arguments;
    child.started = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0,
                                   nullptr, folder.c_str(), &startup, &child.process) != 0;
    // The child has its own copy; closing ours lets the file be released when the child ends.
    CloseHandle(out);
    return child;
}

// Waits two minutes at most. A process still running then yields STILL_ACTIVE (259), and a failed
// query leaves 1000; no test expects either.
DWORD Finish(Child& child) {
    WaitForSingleObject(child.process.hProcess, 120000);
    DWORD status = 1000;
    GetExitCodeProcess(child.process.hProcess, &status);
    CloseHandle(child.process.hProcess);
    CloseHandle(child.process.hThread);
    return status;
}

class BatchProcess : public testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeScratchFolder("zavrilon-cli-");
        ASSERT_FALSE(m_dir.empty());
    }
    void TearDown() override {
        // With an error code, a file that is still in use does not make the cleanup throw.
        std::error_code error;
        fs::remove_all(m_dir, error);
    }
    fs::path m_dir;
};

// The expected texts keep the bare LF of standard output, so a stream left in text mode would fail
// here.
TEST_F(BatchProcess, StandardOutputGetsTheBytesUnchanged) {
    const struct {
        const wchar_t* arguments;
        std::string expected;
        unsigned status; // the search's default Fisher page holds two failure values
    } cases[] = {
        // Standard error goes to the same file, after the page, as text (CR LF).
        {L"table --test fisher --method search --output -",
         Golden("fisher-default.html") +
             "zavrilon-cli: the page is written, but 2 cells hold failure values (see --help)\r\n",
         3},
        {L"value --test fisher --f1 4 --f2 5 --p 0.95",
         "The function is Fisher criterion\nP=0.95;  f1=4;  f2=5\nThe criterion value = 5.192\n",
         0},
    };
    for (const auto& c : cases) {
        // Both cases use this name; CREATE_ALWAYS in Start empties the file first.
        const fs::path out = m_dir / "out.txt";
        Child child = Start(m_dir, c.arguments, out);
        ASSERT_TRUE(child.started);
        EXPECT_EQ(Finish(child), c.status);
        EXPECT_EQ(ReadBytes(out), c.expected) << fs::path(c.arguments).u8string();
    }
}

TEST_F(BatchProcess, ArgumentsArriveInUnicode) {
    // Cyrillic letters, written as escapes so that the source's encoding does not matter. The name
    // is relative and lands in m_dir because Start makes that the child's current directory.
    const std::wstring name = L"\u0442\u0430\u0431\u043b\u0438\u0446\u0430.html";
    Child child =
        Start(m_dir, L"table --test student --dof 1;2 --p 0.95 --output \"" + name + L"\"",
              m_dir / "out.txt");
    ASSERT_TRUE(child.started);
    EXPECT_EQ(Finish(child), 0u) << ReadBytes(m_dir / "out.txt");
    EXPECT_TRUE(fs::exists(m_dir / name));
}

} // namespace
