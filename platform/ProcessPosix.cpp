/*
 * Starts a program with posix_spawn and waits for its end; exitCode is written only when the child
 * exits normally.
 */
#include "platform/Process.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace zavrilon {

bool RunProgram(const std::vector<std::string>& argv, int& exitCode, std::string& error) {
    if (argv.empty()) {
        error = "no program";
        return false;
    }
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    // The argument array must end with a null pointer; its other entries point into argv, which
    // outlives the call.
    args.push_back(nullptr);
    pid_t child = 0;
    // The error number is the return value here, not errno.
    const int started = ::posix_spawn(&child, args[0], nullptr, nullptr, args.data(), environ);
    if (started != 0) {
        error = std::strerror(started);
        return false;
    }
    int status = 0;
    // A signal handled in this process can interrupt the wait, which is then taken up again.
    while (::waitpid(child, &status, 0) == -1) {
        if (errno != EINTR) {
            error = std::strerror(errno);
            return false;
        }
    }
    if (WIFEXITED(status)) {
        exitCode = WEXITSTATUS(status);
        return true;
    }
    error = WIFSIGNALED(status) ? std::string("ended by signal ") + std::to_string(WTERMSIG(status))
                                : std::string("ended abnormally");
    return false;
}

} // namespace zavrilon
