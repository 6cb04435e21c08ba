#include "cli/BatchTool.h"

#include "platform/File.h"

#include <cstdio>
#include <iostream>
#include <new>

namespace {

// The tool under a memory limit: said without allocating, for there may be nothing left.
int NotEnoughMemory() {
    std::fputs("zavrilon-cli: not enough memory\n", stderr);
    return kBatchOutOfMemory;
}

} // namespace

#if defined(_WIN32)

#include "platform/WinText.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <streambuf>

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace {

// The arguments as the system holds them, in UTF-8 like every text inside the program.
bool Arguments(std::vector<std::string>& args) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return false;
    bool converted = true;
    for (int i = 1; i < count && converted; ++i) {
        std::string arg;
        converted = zavrilon::Utf16ToUtf8(wide[i], arg);
        args.push_back(arg);
    }
    LocalFree(wide);
    return converted;
}

// Standard error on a console: the program's UTF-8 shown through the console's Unicode
// call, since a code page would garble the letters of a path. Messages are whole lines or
// flushed texts, so no character is split between two writes.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : m_console(console) {}

protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            m_pending.push_back(static_cast<char>(c));
            if (c == '\n')
                Flush();
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        m_pending.append(text, static_cast<std::size_t>(size));
        if (std::memchr(text, '\n', static_cast<std::size_t>(size)))
            Flush();
        return size;
    }
    int sync() override {
        Flush();
        return 0;
    }

private:
    void Flush() {
        if (m_pending.empty())
            return;
        std::wstring wide;
        DWORD written = 0;
        if (zavrilon::Utf8ToUtf16(m_pending, wide))
            WriteConsoleW(m_console, wide.data(), static_cast<DWORD>(wide.size()), &written,
                          nullptr);
        else
            WriteFile(m_console, m_pending.data(), static_cast<DWORD>(m_pending.size()), &written,
                      nullptr);
        m_pending.clear();
    }

    HANDLE m_console;
    std::string m_pending;
};

// Puts standard error through a ConsoleBuffer while it is a console, for the object's life.
class ErrorOnConsole {
public:
    ErrorOnConsole() : m_buffer(GetStdHandle(STD_ERROR_HANDLE)) {
        DWORD mode = 0;
        if (GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode))
            m_previous = std::cerr.rdbuf(&m_buffer);
    }
    ~ErrorOnConsole() {
        if (m_previous) {
            std::cerr.flush();
            std::cerr.rdbuf(m_previous);
        }
    }
    ErrorOnConsole(const ErrorOnConsole&) = delete;
    ErrorOnConsole& operator=(const ErrorOnConsole&) = delete;

private:
    ConsoleBuffer m_buffer;
    std::streambuf* m_previous = nullptr;
};

} // namespace

int main() {
    // The value texts carry their own CR LF; the stream must not add another CR.
    _setmode(_fileno(stdout), _O_BINARY);
    const ErrorOnConsole console;
    // Ctrl+C, Ctrl+Break and a closed console window first remove the temporary files.
    zavrilon::RemoveTemporaryFilesOnSignals();
    try {
        std::vector<std::string> args;
        if (!Arguments(args)) {
            std::cerr << "zavrilon-cli: the command line is not valid Unicode\n";
            return kBatchRefused;
        }
        return RunBatchTool(args, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        return NotEnoughMemory();
    }
}

#else

#include <csignal>

int main(int argc, char** argv) {
    zavrilon::HoldClosedStandardStreams();
    // A reader that goes away is a failed write, reported like any other.
    std::signal(SIGPIPE, SIG_IGN);
    zavrilon::RemoveTemporaryFilesOnSignals();
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        return RunBatchTool(args, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        return NotEnoughMemory();
    }
}

#endif
