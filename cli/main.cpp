#include "cli/BatchTool.h"

#include "platform/File.h"

#include <iostream>

#if defined(_WIN32)

#include "platform/WinText.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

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

} // namespace

int main() {
    // The value texts carry their own CR LF; the stream must not add another CR.
    _setmode(_fileno(stdout), _O_BINARY);
    // Ctrl+C, Ctrl+Break and a closed console window first remove the temporary files.
    zavrilon::RemoveTemporaryFilesOnSignals();
    std::vector<std::string> args;
    if (!Arguments(args)) {
        std::cerr << "zavrilon-cli: the command line is not valid Unicode\n";
        return kBatchRefused;
    }
    return RunBatchTool(args, std::cout, std::cerr);
}

#else

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A closed standard output or error is held by a descriptor that refuses writes, so that a
// file opened later cannot take its number and receive what was meant for it.
void HoldClosedOutputs() {
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1)
            continue;
        const int held = ::open("/", O_RDONLY | O_DIRECTORY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    HoldClosedOutputs();
    // A reader that goes away is a failed write, reported like any other.
    std::signal(SIGPIPE, SIG_IGN);
    zavrilon::RemoveTemporaryFilesOnSignals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunBatchTool(args, std::cout, std::cerr);
}

#endif
