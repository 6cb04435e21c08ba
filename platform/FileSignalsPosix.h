#pragma once

// The signal side of OutputFile on POSIX systems (FileSignalsPosix.cpp): the temporary
// files an ending signal removes, and the signals held around writes and rewrites.

#include <cerrno>
#include <csignal>
#include <ctime>
#include <pthread.h>
#include <string>

namespace zavrilon::posix {

// Remembers the temporary file name in folder for removal by an ending signal: the slot,
// or -1 when none is free (a later run removes it as stale).
int Remember(int folder, const std::string& name);
// Releases a slot from Remember (-1 for none).
void Forget(int slot);
// Whether HoldClosedStandardStreams holds the standard stream fd (1 or 2).
bool StreamHeld(int fd);

// Keeps the ending signals away while a temporary file is made or removed and remembered,
// and for the whole of an in-place rewrite: one that comes meanwhile is acted on when the
// object goes.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t m_old;
};

// A write to a pipe whose reader has gone fails with EPIPE, and one beyond the file size
// limit with EFBIG, instead of ending the process: both are reported like a full disk.
class WriteSignalsHeld {
public:
    WriteSignalsHeld() {
        sigemptyset(&m_set);
        sigaddset(&m_set, SIGPIPE);
        sigaddset(&m_set, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &m_set, &m_old);
        sigset_t pending;
        sigemptyset(&pending);
        if (sigpending(&pending) == 0) {
            m_pipePending = sigismember(&pending, SIGPIPE) == 1;
            m_sizePending = sigismember(&pending, SIGXFSZ) == 1;
        }
    }
    ~WriteSignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_old, nullptr); }
    WriteSignalsHeld(const WriteSignalsHeld&) = delete;
    WriteSignalsHeld& operator=(const WriteSignalsHeld&) = delete;

    // Takes back the signal that our own failed call raised, by its error code.
    void Consume(int code) {
        const int signal = code == EPIPE ? SIGPIPE : code == EFBIG ? SIGXFSZ : 0;
        if (signal == 0 || (signal == SIGPIPE ? m_pipePending : m_sizePending))
            return;
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, signal);
        const timespec now{0, 0};
        sigtimedwait(&one, nullptr, &now);
    }

private:
    sigset_t m_set;
    sigset_t m_old;
    bool m_pipePending = false;
    bool m_sizePending = false;
};

} // namespace zavrilon::posix
