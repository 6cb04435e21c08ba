#include "platform/Process.h"

#include "platform/FileTarget.h"
#include "platform/ReadAllPosix.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace zavrilon {

namespace {

// In the new process, before its program starts: the signals act as they would in a
// program of its own (not through this one's handlers, which would remove this one's
// files), and it ends when its parent does.
// Why the program could not start goes back through failed, which its start closes.
[[noreturn]] void StartChild(char* const* args, const sigset_t& mask, pid_t parent, int out,
                             int failed) {
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction old;
        if (::sigaction(signal, nullptr, &old) != 0)
            continue;
        if (!(old.sa_flags & SA_SIGINFO) &&
            (old.sa_handler == SIG_IGN || old.sa_handler == SIG_DFL))
            continue;
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
#if defined(__linux__)
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent)
        ::_exit(127); // the parent is gone already
#else
    (void)parent;
#endif
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    if (out >= 0 && (out == STDOUT_FILENO || ::dup2(out, STDOUT_FILENO) == STDOUT_FILENO)) {
        if (out != STDOUT_FILENO)
            ::close(out);
    } else if (out >= 0) {
        ::_exit(127);
    }
    ::execv(args[0], args);
    const int code = errno;
    if (::write(failed, &code, sizeof code) < 0)
        ::_exit(127);
    ::_exit(127);
}

} // namespace

bool RunProgram(const std::vector<std::string>& argv, std::string* output, int& exitCode,
                std::string& error) {
    if (argv.empty()) {
        error = "no program";
        return false;
    }
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    int channel[2] = {-1, -1};
    int failed[2] = {-1, -1};
    if ((output && ::pipe2(channel, O_CLOEXEC) != 0) || ::pipe2(failed, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        for (int fd : {channel[0], channel[1]})
            if (fd >= 0)
                ::close(fd);
        return false;
    }
    // No signal between the start and the handing on: the child starts with them held.
    sigset_t all;
    sigset_t old;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &old);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0)
        StartChild(args.data(), old, parent, channel[1], failed[1]);
    const int forkError = errno;
    if (child > 0)
        detail::PassEndingSignalsTo(child);
    ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
    for (int fd : {channel[1], failed[1]})
        if (fd >= 0)
            ::close(fd);
    if (child < 0) {
        for (int fd : {channel[0], failed[0]})
            if (fd >= 0)
                ::close(fd);
        error = std::strerror(forkError);
        return false;
    }
    int startError = 0;
    while (::read(failed[0], &startError, sizeof startError) < 0 && errno == EINTR) {
    }
    ::close(failed[0]);
    int readError = 0;
    if (output) {
        readError = posix::ReadAll(channel[0], *output);
        ::close(channel[0]);
    }
    int status = 0;
    int waitError = 0;
    while (::waitpid(child, &status, 0) == -1) {
        if (errno != EINTR) {
            waitError = errno;
            break;
        }
    }
    detail::PassEndingSignalsTo(0);
    if (startError != 0 || waitError != 0 || readError != 0) {
        error = std::strerror(startError != 0  ? startError
                              : waitError != 0 ? waitError
                                               : readError);
        return false;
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
