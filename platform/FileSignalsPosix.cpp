// The signal side of OutputFile on POSIX systems: the temporary files that an ending signal
// removes, the threads that hold those signals, and the standard streams held when closed.

#include "platform/FileSignalsPosix.h"
#include "platform/File.h"
#include "platform/FileTarget.h"

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zavrilon {

namespace {

// Temporary files that a signal removes before the process ends. Slots are claimed and
// released with atomics only, so the handler may read them at any moment. A file is named
// by its folder's descriptor and its name, which fit whatever the length of the path.
constexpr int kSlots = 16;
enum SlotState { kFree, kFilling, kReady };
struct Slot {
    std::atomic<int> state{kFree};
    int folder = -1;
    char name[NAME_MAX + 1];
};
Slot g_slots[kSlots];

// The signals whose default action ends the process: after none of them may a temporary
// file stay, and none of them may cut an in-place rewrite short. (SIGKILL and SIGSTOP
// cannot be caught.)
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS,  SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGSYS,
#if defined(SIGPOLL)
    SIGPOLL,
#endif
#if defined(SIGSTKFLT)
    SIGSTKFLT,
#endif
#if defined(SIGPWR)
    SIGPWR,
#endif
#if defined(SIGEMT)
    SIGEMT,
#endif
#if defined(SIGLOST)
    SIGLOST,
#endif
};

// Calls use(signal) for every ending signal, the real-time ones included.
template <typename Use> void ForEachEndingSignal(Use use) {
    for (int signal : kEndingSignals)
        use(signal);
#if defined(SIGRTMIN) && defined(SIGRTMAX)
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        use(signal);
#endif
}

sigset_t EndingSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    ForEachEndingSignal([&set](int signal) { sigaddset(&set, signal); });
    return set;
}

// Threads that hold the ending signals, and whether one of them is ending the process. A
// signal reaches another thread than the one holding it: the handler there waits for the
// holders (which run on, with the signal blocked) before it removes anything. Sequentially
// consistent, so that a holder and the handler never both miss each other.
std::atomic<int> g_holders{0};
std::atomic<bool> g_ending{false};
// A program this one runs, which ends with it.
std::atomic<pid_t> g_helper{0};

void Nap() {
    const timespec pause{0, 1000000};
    ::nanosleep(&pause, nullptr);
}

void OnEndingSignal(int signal) {
    const int saved = errno;
    // A second signal meanwhile waits for the first one's end, which is the process's.
    if (g_ending.exchange(true)) {
        for (;;)
            Nap();
    }
    if (const pid_t helper = g_helper.load(); helper > 0)
        ::kill(helper, signal);
    while (g_holders.load() > 0)
        Nap();
    for (Slot& slot : g_slots) {
        if (slot.state.load(std::memory_order_acquire) == kReady)
            ::unlinkat(slot.folder, slot.name, 0);
    }
    // Now the signal's own action: the default ends the process at once.
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(signal);
    errno = saved;
}

// The standard streams that HoldClosedStandardStreams holds, by descriptor.
bool g_heldStreams[3] = {false, false, false};

} // namespace

namespace posix {

int Remember(int folder, const std::string& name) {
    if (name.size() > NAME_MAX)
        return -1;
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (g_slots[i].state.compare_exchange_strong(expected, kFilling)) {
            g_slots[i].folder = folder;
            std::memcpy(g_slots[i].name, name.c_str(), name.size() + 1);
            g_slots[i].state.store(kReady, std::memory_order_release);
            return i;
        }
    }
    return -1; // not removed on a signal; a later run removes it as stale
}

void Forget(int slot) {
    if (slot >= 0)
        g_slots[slot].state.store(kFree, std::memory_order_release);
}

bool StreamHeld(int fd) {
    return fd >= 0 && fd <= STDERR_FILENO && g_heldStreams[fd];
}

EndingSignalsHeld::EndingSignalsHeld() {
    const sigset_t set = EndingSignalSet();
    pthread_sigmask(SIG_BLOCK, &set, &m_old);
    g_holders.fetch_add(1);
    // The process is ending already: what we would start now could not be cleaned up.
    if (g_ending.load()) {
        g_holders.fetch_sub(1);
        for (;;)
            Nap();
    }
}

EndingSignalsHeld::~EndingSignalsHeld() {
    g_holders.fetch_sub(1);
    pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
}

} // namespace posix

using posix::EndingSignalsHeld;
using posix::Forget;
using posix::Remember;

namespace detail {

int CreateTemporaryFile(int folder, const std::string& name, unsigned mode, int& slot) {
    const EndingSignalsHeld held;
    const int fd =
        ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                 static_cast<mode_t>(mode));
    slot = fd >= 0 ? Remember(folder, name) : -1;
    return fd;
}

void ForgetTemporaryFile(int folder, const std::string& name, int slot, bool remove) {
    const EndingSignalsHeld held;
    if (remove)
        ::unlinkat(folder, name.c_str(), 0);
    Forget(slot);
}

void PassEndingSignalsTo(int process) {
    g_helper.store(static_cast<pid_t>(process));
}

} // namespace detail

void HoldClosedStandardStreams() {
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1)
            continue;
        const int held = ::open("/", O_RDONLY | O_DIRECTORY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
        g_heldStreams[fd] = held >= 0;
    }
}

void RemoveTemporaryFilesOnSignals() {
    ForEachEndingSignal([](int signal) {
        struct sigaction old;
        if (::sigaction(signal, nullptr, &old) != 0)
            return;
        // Ignored, or taken by a handler of someone else's (a sanitizer's): left so.
        if ((old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL)
            return;
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = OnEndingSignal;
        // While one runs, no other ending signal interrupts it on its thread.
        action.sa_mask = EndingSignalSet();
        ::sigaction(signal, &action, nullptr);
    });
}

} // namespace zavrilon
