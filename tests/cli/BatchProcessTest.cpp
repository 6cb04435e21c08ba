// The real zavrilon-cli in a child process: its standard output, its exit status, and what
// it leaves behind when it is interrupted.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives the empty string for a file that cannot be opened, since the iterator of a failed stream
// is at its end at once. A missing page or golden file thus shows up as a failed comparison, not
// as an exception.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Golden(const char* name) {
    return ReadBytes(std::string(ZAVRILON_TEST_DATA) + "/" + name);
}

// Reads until read() gives 0, which on a pipe comes once the last write end is closed, or gives an
// error. The caller must have closed its own copy of the write end first, or this would wait
// forever.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// The default status of -1 is what RunCli returns when it gets no pipes. It does not count as a
// normal exit, so ExitedWith is false for it whatever code is asked for.
struct CliRun {
    int status = -1; // as waitpid gives it
    std::string out;
    std::string err;
};

// Runs the tool with args. prepareStdout, in the child, sets up its standard output; without
// it standard output is a pipe read into CliRun::out.
CliRun RunCli(const std::vector<std::string>& args,
              const std::function<void()>& prepareStdout = nullptr) {
    // In each pair [0] is the end read here and [1] the end the child writes to.
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        // Standard error is put in place before prepareStdout runs, so whatever happens to
        // standard output, the tool's message still reaches CliRun::err.
        dup2(err[1], STDERR_FILENO);
        if (prepareStdout)
            prepareStdout();
        else
            dup2(out[1], STDOUT_FILENO);
        // The pipe ends have done their work once dup2 has copied them, and the tool must not
        // inherit spare copies. Numbers 0 to 2 are spared: a pipe end that happened to get one of
        // them may now be the standard stream just set up.
        for (int fd : {out[0], out[1], err[0], err[1]}) {
            if (fd > STDERR_FILENO)
                close(fd);
        }
        // execv wants an array of char* that ends in a null pointer. It does not write to the
        // strings, which is why the const_cast is allowed here.
        std::vector<char*> argv = {const_cast<char*>(ZAVRILON_CLI)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(ZAVRILON_CLI, argv.data());
        // Reached when execv fails. _exit leaves out the exit handlers and buffered output copied
        // from the test process, and 127 is the shell's code for a command that cannot be run; no
        // test here expects it.
        _exit(127);
    }
    // The parent's write ends go before the reading starts; with them open ReadAll would not see
    // the end of the text.
    close(out[1]);
    close(err[1]);
    CliRun run;
    // Both pipes are drained at the same time. Reading one to its end first could hang: the child
    // would block on the other pipe once that is full, and never close the first.
    std::thread errReader([&] { run.err = ReadAll(err[0]); });
    run.out = ReadAll(out[0]);
    errReader.join();
    close(out[0]);
    close(err[0]);
    // Waiting comes after both pipes are read to their end, so the child cannot be stuck on a full
    // pipe while the parent waits for it.
    waitpid(child, &run.status, 0);
    return run;
}

// The exit code has a meaning only after a normal exit, so a run ended by a signal is false for
// any code.
bool ExitedWith(const CliRun& run, int code) {
    return WIFEXITED(run.status) && WEXITSTATUS(run.status) == code;
}

// Gives each test a new folder under the system's temporary one and deletes it with its contents
// afterwards, so that a test can look for stray files without meeting those of another.
class BatchProcess : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string, and it
        // holds the real name afterwards.
        std::string pattern = (fs::temp_directory_path() / "zavrilon-cli-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string File(const std::string& name) const { return (folder / name).string(); }

    // A node like the system's full device, in our folder; false where that is not allowed.
    bool MakeFullDevice(const std::string& path) const {
        // Making a device node usually needs privileges, and a node that was made may still refuse
        // to open, as on a file system mounted with nodev. Both are tried, and the caller leaves
        // the case out on false.
        if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
            return false;
        const int fd = open(path.c_str(), O_WRONLY);
        if (fd < 0)
            return false;
        close(fd);
        return true;
    }

    fs::path folder;
};

// The search alone on the default Fisher lists: two failure values, so the page is written
// with status 3.
const std::vector<std::string> kFisherSearch = {"table",    "--test", "fisher",
                                                "--method", "search", "--output"};
const char* const kFisherSearchFailures =
    "zavrilon-cli: the page is written, but 2 cells hold failure values (see --help)\n";

TEST_F(BatchProcess, TheTableGoesToStandardOutputForADash) {
    // The list ends in --output, so the next argument pushed is taken as its value.
    std::vector<std::string> args = kFisherSearch;
    args.push_back("-");
    const CliRun run = RunCli(args);
    EXPECT_TRUE(ExitedWith(run, 3)) << run.status << run.err;
    EXPECT_EQ(run.out, Golden("fisher-default.html"));
    EXPECT_EQ(run.err, kFisherSearchFailures);
    EXPECT_TRUE(fs::is_empty(folder));
}

// Runs four commands against each lost output, twelve runs, or eight without the full device. The
// table would otherwise end with 3 for its failure values; here the lost output decides and the
// status is 1.
TEST_F(BatchProcess, LostStandardOutputIsAFailureWithAMessage) {
    const std::string full = File("full");
    const bool haveFull = MakeFullDevice(full);
    const struct {
        const char* name;
        std::function<void()> prepare;
    } outputs[] = {
        {"closed", [] { close(STDOUT_FILENO); }},
        {"pipe without reader",
         [] {
             // Once both ends are closed, descriptor 1 is the one write end left and nobody can
             // read it, so a write fails with EPIPE. If the pipe cannot be made, 126 is not the
             // expected 1 and the test fails instead of testing a different output.
             int p[2];
             if (pipe(p) != 0)
                 _exit(126);
             dup2(p[1], STDOUT_FILENO);
             close(p[0]);
             close(p[1]);
         }},
        {"full device",
         [full] {
             const int fd = open(full.c_str(), O_WRONLY);
             if (fd < 0)
                 _exit(126);
             dup2(fd, STDOUT_FILENO);
         }},
    };
    std::vector<std::string> table = kFisherSearch;
    table.push_back("-");
    std::vector<std::string> value = {"value", "--test", "fisher", "--f1", "4",
                                      "--f2",  "5",      "--p",    "0.95"};
    // The usage and the version are results too.
    std::vector<std::string> help = {"--help"};
    std::vector<std::string> version = {"--version"};
    for (const auto& output : outputs) {
        // The skip is printed by hand because GTEST_SKIP would leave the whole test, with the help
        // and version runs of this output and any output listed after it.
        if (std::string(output.name) == "full device" && !haveFull) {
            std::cout << "[ SKIPPED  ] full device: mknod not permitted here\n";
            continue;
        }
        for (const std::vector<std::string>* args : {&value, &table, &help, &version}) {
            const CliRun run = RunCli(*args, output.prepare);
            const std::string label = std::string(output.name) + " " + args->front();
            EXPECT_TRUE(ExitedWith(run, 1)) << label << ": " << run.status;
            EXPECT_EQ(run.err.rfind("zavrilon-cli: ", 0), 0u) << label << ": " << run.err;
            // The first line break is the last character, so the message is one line. An empty
            // text would pass here, as npos equals 0 - 1, but the check of the prefix above has
            // already failed it.
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << label << ": " << run.err;
        }
    }
}

// A closed standard output named as a file (here a link of ours to the process's own
// descriptor, as /dev/stdout is) is the closed output it is, not the folder that stands in
// for it.
TEST_F(BatchProcess, AClosedStandardOutputNamedAsAFileSaysItIsClosed) {
    // The link is resolved by the process that opens it, so it means the tool's descriptor 1 and
    // not the test's. With that one closed the link leads nowhere.
    ASSERT_EQ(symlink("/proc/self/fd/1", File("stdout").c_str()), 0);
    for (const std::string& target : {File("stdout"), std::string("-")}) {
        std::vector<std::string> args = kFisherSearch;
        args.push_back(target);
        const CliRun run = RunCli(args, [] { close(STDOUT_FILENO); });
        EXPECT_TRUE(ExitedWith(run, 1)) << target << ": " << run.status;
        EXPECT_NE(run.err.find("standard output is closed"), std::string::npos)
            << target << ": " << run.err;
    }
}

TEST_F(BatchProcess, APathKeepsWhatItNamesAndItsTargetGetsThePage) {
    const std::string page = File("page.html");
    std::ofstream(page) << "old";
    ASSERT_EQ(link(page.c_str(), File("second.html").c_str()), 0);
    // The target is relative, so it is looked up beside the link, in the test's folder.
    ASSERT_EQ(symlink("page.html", File("link.html").c_str()), 0);
    for (const char* name : {"link.html", "second.html"}) {
        std::vector<std::string> args = kFisherSearch;
        args.push_back(File(name));
        const CliRun run = RunCli(args);
        EXPECT_TRUE(ExitedWith(run, 3)) << name << ": " << run.err;
        EXPECT_TRUE(fs::is_symlink(File("link.html")));
        // A page renamed over one of the names would be a new file with one link, and the other
        // name would keep the old text. A count of 2 shows that the file itself was rewritten.
        EXPECT_EQ(fs::hard_link_count(page), 2u) << name;
        EXPECT_EQ(ReadBytes(page), Golden("fisher-default.html")) << name;
        EXPECT_EQ(ReadBytes(File("second.html")), Golden("fisher-default.html")) << name;
    }
}

// Finds the tool's temporary files by a part of their name. A folder that cannot be opened gives
// an empty iteration, and so false.
bool HasTemporaryFile(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().string().find(".zavrilon-") != std::string::npos)
            return true;
    }
    return false;
}

TEST_F(BatchProcess, AnInterruptedRunLeavesThePageAndNoTemporaryFile) {
    // Four million cells of closed-form values: quick to compute, a page of 50 MB to write.
    std::string dofs = "2";
    // The loop starts at 1 because both strings already hold their first item: 2000 degrees of
    // freedom times 2000 probabilities make the 4 000 000 cells.
    std::string probabilities = "0.5";
    for (int i = 1; i < 2000; ++i) {
        dofs += ";2";
        probabilities += ";0.5";
    }
    const std::string page = File("page.html");
    // (SIGPIPE is ignored: a reader that goes away is a failed write like any other.)
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ, SIGUSR1, SIGUSR2, SIGALRM,
                       SIGVTALRM, SIGPROF, SIGXCPU, SIGABRT, SIGRTMIN}) {
        std::ofstream(page) << "the old page";
        const pid_t child = fork();
        if (child == 0) {
            // Several of these signals, SIGQUIT and SIGABRT among them, write a core file by
            // default. The limit of 0 keeps thirteen killed runs from leaving such files.
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            // The tool's messages go to a file in the same folder, whose name has no ".zavrilon-"
            // in it and so is not taken for a temporary page.
            const int null = open(File("stderr.txt").c_str(), O_WRONLY | O_CREAT, 0600);
            dup2(null, STDERR_FILENO);
            execl(ZAVRILON_CLI, ZAVRILON_CLI, "table", "--method", "search", "--test", "chi-square",
                  "--dof", dofs.c_str(), "--p", probabilities.c_str(), "--output", page.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        // Interrupt it while the page is being written.
        bool sent = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            // WNOHANG returns 0 while the child still runs, so the loop can go on watching the
            // folder; the child's own id means it has ended and its status is filled in.
            if (waitpid(child, &status, WNOHANG) == child)
                break;
            // The temporary file is the sign that writing has begun. The signal is sent once, and
            // the loop then goes on until the child is gone or the 60 seconds are over.
            if (!sent && HasTemporaryFile(folder)) {
                kill(child, signal);
                sent = true;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!sent) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        // Without the signal sent during the write the round would have shown nothing, so that is
        // a failure and not a quiet pass.
        ASSERT_TRUE(sent) << "the run ended before its temporary file was seen";
        // The tool has to die of the signal itself. An exit code of its own would hide from the
        // parent that the run was interrupted.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(ReadBytes(page), "the old page") << signal;
        EXPECT_FALSE(HasTemporaryFile(folder)) << signal;
    }
}

// SIGTERM at random moments of a table job whose page has a second link, so that it is
// rewritten in place: whenever it comes, the page is the old one or the whole new one, and
// no temporary file stays.
TEST_F(BatchProcess, ATermAtAnyMomentLeavesTheOldPageOrTheNew) {
    const std::string page = File("page.html");
    const std::string golden = Golden("fisher-default.html");
    std::vector<std::string> args = kFisherSearch;
    args.push_back(page);
    // A fixed seed gives the same row of delays in each run of the test, though what the tool is
    // doing at those moments still varies with the machine.
    std::mt19937 random(37);
    int oldSeen = 0;
    int newSeen = 0;
    for (int run = 0; run < 30; ++run) {
        // The old page is three times as long as the new one and made of one letter, so a page
        // half written, or written over without being cut to its new length, equals neither.
        std::ofstream(page, std::ios::binary) << std::string(golden.size() * 3, 'o');
        // create_hard_link fails where the name exists, so the link of the round before goes
        // first. The second link is what makes the tool rewrite the page in place.
        fs::remove(File("link.html"));
        fs::create_hard_link(page, File("link.html"));
        const pid_t child = fork();
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            std::vector<char*> argv = {const_cast<char*>(ZAVRILON_CLI)};
            for (const std::string& arg : args)
                argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(ZAVRILON_CLI, argv.data());
            _exit(127);
        }
        // From 0 to 149 999 microseconds, to spread the signal over start, computing, writing and
        // after the end. A child that has already ended stays in the process table until waitpid,
        // so the kill below still names it and does no harm.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 150000));
        kill(child, SIGTERM);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string now = ReadBytes(page);
        if (now == golden) {
            ++newSeen;
        } else {
            ASSERT_EQ(now, std::string(golden.size() * 3, 'o')) << "run " << run;
            ++oldSeen;
            // The old page may stay only because the signal ended the run. With the new page no
            // status is asked for, since the signal may come after the page is complete.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        }
        EXPECT_EQ(ReadBytes(File("link.html")), now) << "run " << run;
        ASSERT_FALSE(HasTemporaryFile(folder)) << "run " << run;
    }
    // How often each page is seen depends on the machine's speed, so neither count is required by
    // itself.
    EXPECT_GT(oldSeen + newSeen, 0);
}

// The address sanitizer reserves more address space than any of these limits allows.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of the sanitizer through __has_feature. The call stands in an #if of its own because
// a compiler without it could not parse the line.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Twenty runs: five limits, two tests, two thread counts. Where the memory runs out differs from
// system to system, so either ending is accepted, but it must be one of the two and leave no
// temporary file.
TEST_F(BatchProcess, AMemoryLimitEndsATableWithItsPageOrNotEnoughMemory) {
    if (kAddressSanitizer)
        GTEST_SKIP() << "no address space limit under the address sanitizer";
    // Limits as ulimit -v takes them, in KiB: where a helper thread finds no memory.
    for (rlim_t kib : {30000, 55000, 80000, 105000, 130000}) {
        for (const char* test : {"student", "fisher"}) {
            for (const char* threads : {"15", "64"}) {
                const CliRun run = RunCli(
                    {"table", "--test", test, "--threads", threads, "--output", File("page.html")},
                    [kib] {
                        // Shifting by 10 turns KiB into bytes: 30000 becomes 30 720 000. The limit
                        // is set in the child alone and stays in force through execv.
                        const rlimit limit{kib << 10, kib << 10};
                        setrlimit(RLIMIT_AS, &limit);
                        const int null = open("/dev/null", O_WRONLY);
                        dup2(null, STDOUT_FILENO);
                    });
                const std::string label =
                    std::to_string(kib) + " KiB, " + test + ", " + threads + " threads";
                // An allocation or a thread start that fails without being caught would end in
                // abort, which is a signal and not an exit.
                ASSERT_TRUE(WIFEXITED(run.status)) << label << ": " << run.status << run.err;
                const int status = WEXITSTATUS(run.status);
                if (status == 4) {
                    EXPECT_NE(run.err.find("not enough memory"), std::string::npos) << label;
                } else {
                    // The checked default's pages hold no failure values: status 0.
                    EXPECT_EQ(status, 0) << label << ": " << run.err;
                    EXPECT_EQ(ReadBytes(File("page.html")).rfind("<html>", 0), 0u) << label;
                }
                EXPECT_FALSE(HasTemporaryFile(folder)) << label;
                // Without this a page of an earlier run could stand in for one the next run failed
                // to write.
                fs::remove(File("page.html"));
            }
        }
    } // A large table on one thread: fewer threads would not help, and the advice says none.
    // 3000 by 3000 degrees of freedom at one P are 9 000 000 cells, under the 10 000 000 the tool
    // accepts. The run therefore gets past the size check and fails on memory, with 4 and not 2.
    std::string twos = "2";
    for (int i = 1; i < 3000; ++i)
        twos += ";2";
    for (rlim_t kib : {30000, 80000}) {
        const CliRun run =
            RunCli({"table", "--layout", "textbook", "--test", "fisher", "--threads", "1", "--p",
                    "0.05", "--dof", twos, "--f1-dof", twos, "--output", File("page.html")},
                   [kib] {
                       const rlimit limit{kib << 10, kib << 10};
                       setrlimit(RLIMIT_AS, &limit);
                   });
        ASSERT_TRUE(WIFEXITED(run.status)) << kib << ": " << run.status;
        EXPECT_EQ(WEXITSTATUS(run.status), 4) << kib << ": " << run.err;
        EXPECT_NE(run.err.find("not enough memory"), std::string::npos) << kib << ": " << run.err;
        EXPECT_EQ(run.err.find("--threads"), std::string::npos) << kib << ": " << run.err;
        fs::remove(File("page.html"));
    }
}

// By default a write past the limit of 4096 bytes brings SIGXFSZ, which kills the process. The run
// must instead end by itself with 1 and the system's text for the error, and the old page must
// still be whole.
TEST_F(BatchProcess, AFileSizeLimitIsAFailedWriteThatKeepsTheOldPage) {
    const std::string page = File("page.html");
    std::ofstream(page) << "the old page";
    const CliRun run = RunCli({"table", "--test", "fisher", "--output", page}, [] {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
    });
    EXPECT_TRUE(ExitedWith(run, 1)) << run.status << ": " << run.err;
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(page), "the old page");
    EXPECT_FALSE(HasTemporaryFile(folder));
}

} // namespace
