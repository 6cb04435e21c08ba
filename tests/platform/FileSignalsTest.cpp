// OutputFile when the process is ended by a signal: no temporary file stays, and a file
// rewritten in place holds its old contents or the whole new page, never a mixture.

#include "platform/File.h"

#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zavrilon::OutputFile;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// In the child: no core files from the signals that would leave one uncaught.
void NoCoreFiles() {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
}

// Waits for child; its status as waitpid gives it, or -1 after killing it when it does not
// end within the time.
int Reap(pid_t child, std::chrono::seconds within = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child, &status, WNOHANG) == child)
            return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1;
}

bool EndedBy(int status, int signal) {
    return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

class FileSignals : public testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeScratchFolder("zavrilon-signals-");
        ASSERT_FALSE(m_dir.empty());
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(m_dir, error);
    }
    std::string File(const std::string& name) const { return (m_dir / name).string(); }

    fs::path m_dir;
};

struct SignalCase {
    const char* name;
    int (*number)();
};

// Every signal whose default action ends the process.
const SignalCase kEndingSignals[] = {
    {"HUP", [] { return SIGHUP; }},       {"INT", [] { return SIGINT; }},
    {"QUIT", [] { return SIGQUIT; }},     {"ILL", [] { return SIGILL; }},
    {"TRAP", [] { return SIGTRAP; }},     {"ABRT", [] { return SIGABRT; }},
    {"BUS", [] { return SIGBUS; }},       {"FPE", [] { return SIGFPE; }},
    {"USR1", [] { return SIGUSR1; }},     {"SEGV", [] { return SIGSEGV; }},
    {"USR2", [] { return SIGUSR2; }},     {"PIPE", [] { return SIGPIPE; }},
    {"ALRM", [] { return SIGALRM; }},     {"TERM", [] { return SIGTERM; }},
    {"VTALRM", [] { return SIGVTALRM; }}, {"PROF", [] { return SIGPROF; }},
    {"XCPU", [] { return SIGXCPU; }},     {"XFSZ", [] { return SIGXFSZ; }},
    {"SYS", [] { return SIGSYS; }},       {"POLL", [] { return SIGPOLL; }},
#if defined(SIGPWR)
    {"PWR", [] { return SIGPWR; }},
#endif
    {"RTMIN", [] { return SIGRTMIN; }},   {"RTMAX", [] { return SIGRTMAX; }},
};

void PrintTo(const SignalCase& row, std::ostream* out) {
    *out << "SIG" << row.name;
}

class EndingSignal : public FileSignals, public testing::WithParamInterface<SignalCase> {};

// Sent by another process to a process whose signal lands on a thread that is not writing.
TEST_P(EndingSignal, RemovesTheTemporaryFileAndKeepsThePage) {
    const int signal = GetParam().number();
    const std::string path = File("page.html");
    std::ofstream(path) << "the old page";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        NoCoreFiles();
        // The signal's default, also where a sanitizer took it.
        std::signal(signal, SIG_DFL);
        zavrilon::RemoveTemporaryFilesOnSignals();
        // The file is open on a second thread; the signal may come to either.
        std::thread writer([&] {
            OutputFile file;
            if (!file.Open(path) || !file.Write(std::string(100000, 'x')))
                _exit(3);
            if (write(ready[1], "r", 1) != 1)
                _exit(5);
            for (;;)
                pause();
        });
        writer.join();
        _exit(4);
    }
    close(ready[1]);
    char byte = 0;
    const bool opened = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (opened)
        kill(child, signal);
    else
        kill(child, SIGKILL);
    const int status = Reap(child);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(EndedBy(status, signal)) << status;
    EXPECT_EQ(Read(path), "the old page");
    EXPECT_EQ(Names(m_dir), std::vector<std::string>{"page.html"});
}

INSTANTIATE_TEST_SUITE_P(Every, EndingSignal, testing::ValuesIn(kEndingSignals),
                         [](const testing::TestParamInfo<SignalCase>& info) {
                             return std::string(info.param.name);
                         });

// Threads that keep making, writing, committing and abandoning files, ended by SIGTERM at
// moments chosen at random: whenever it comes, only the pages stay.
TEST_F(FileSignals, ATermAtAnyMomentLeavesNoTemporaryFile) {
    std::mt19937 random(20270104);
    for (int run = 0; run < 40; ++run) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            zavrilon::RemoveTemporaryFilesOnSignals();
            std::vector<std::thread> writers;
            for (int t = 0; t < 3; ++t) {
                writers.emplace_back([this, t] {
                    const std::string path = File("page" + std::to_string(t) + ".html");
                    for (unsigned i = 0;; ++i) {
                        OutputFile file;
                        if (file.Open(path) && file.Write(std::string(1000 + i % 5000, 'x')) &&
                            i % 2 == 0)
                            file.Commit();
                    }
                });
            }
            if (write(ready[1], "r", 1) != 1)
                _exit(5);
            for (std::thread& writer : writers)
                writer.join();
            _exit(4);
        }
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, started ? SIGTERM : SIGKILL);
        const int status = Reap(child);
        ASSERT_TRUE(started);
        EXPECT_TRUE(EndedBy(status, SIGTERM)) << status;
        for (const std::string& name : Names(m_dir))
            ASSERT_EQ(name.find(".zavrilon-"), std::string::npos) << "run " << run << ": " << name;
    }
}

struct RewriteCase {
    const char* name;
    bool idleThread; // a thread beside the writer, to which the signal may go
};

void PrintTo(const RewriteCase& row, std::ostream* out) {
    *out << row.name;
}

class InPlaceRewrite : public FileSignals, public testing::WithParamInterface<RewriteCase> {};

// A file with a second link is rewritten where it stands. SIGTERM at many points from just
// before the rewrite to just after it: the file holds the old contents or the new, whole.
TEST_P(InPlaceRewrite, IsAllOrNothingForATerm) {
    const std::string path = File("page.csv");
    const std::string oldText(24 << 20, 'o');
    const std::size_t newSize = 16 << 20;
    const auto rewrite = [&](int toParent) {
        zavrilon::RemoveTemporaryFilesOnSignals();
        std::thread idle;
        if (GetParam().idleThread)
            idle = std::thread([] {
                for (;;)
                    pause();
            });
        OutputFile file;
        if (!file.Open(path) || !file.Write(std::string(newSize, 'n')))
            _exit(3);
        if (write(toParent, "c", 1) != 1)
            _exit(5);
        const bool committed = file.Commit();
        if (write(toParent, committed ? "d" : "f", 1) != 1)
            _exit(5);
        for (;;)
            pause();
    };
    const auto start = [&](int channel[2]) {
        std::ofstream(path, std::ios::binary) << oldText;
        fs::remove(File("other-link.csv"));
        fs::create_hard_link(path, File("other-link.csv"));
        EXPECT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            rewrite(channel[1]);
        }
        close(channel[1]);
        return child;
    };
    // How long the rewrite takes here, to spread the signals over it.
    int channel[2];
    pid_t child = start(channel);
    char byte = 0;
    ASSERT_EQ(read(channel[0], &byte, 1), 1);
    const auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(read(channel[0], &byte, 1), 1);
    const auto took = std::chrono::steady_clock::now() - began;
    close(channel[0]);
    ASSERT_EQ(byte, 'd');
    kill(child, SIGTERM);
    ASSERT_TRUE(EndedBy(Reap(child), SIGTERM));
    ASSERT_EQ(fs::file_size(path), newSize);

    constexpr int kPoints = 16;
    int oldSeen = 0;
    for (int point = 0; point < kPoints; ++point) {
        child = start(channel);
        ASSERT_EQ(read(channel[0], &byte, 1), 1);
        std::this_thread::sleep_for(took * point / (kPoints - 2));
        kill(child, SIGTERM);
        const int status = Reap(child);
        close(channel[0]);
        EXPECT_TRUE(EndedBy(status, SIGTERM)) << "point " << point << ": " << status;
        const std::string now = Read(path);
        if (now == oldText) {
            ++oldSeen;
            continue;
        }
        ASSERT_EQ(now.size(), newSize) << "point " << point;
        ASSERT_EQ(now.find_first_not_of('n'), std::string::npos) << "point " << point;
        EXPECT_EQ(Read(File("other-link.csv")), now) << "point " << point;
    }
    // The last points come after the rewrite's end: the new page.
    EXPECT_LT(oldSeen, kPoints);
    EXPECT_EQ(Names(m_dir), (std::vector<std::string>{"other-link.csv", "page.csv"}));
}

INSTANTIATE_TEST_SUITE_P(Signal, InPlaceRewrite,
                         testing::Values(RewriteCase{"OnTheWritingThread", false},
                                         RewriteCase{"OnAnIdleThread", true}),
                         [](const testing::TestParamInfo<RewriteCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
