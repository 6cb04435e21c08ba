#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace zavrilon {

// The path that names standard output for OutputFile.
constexpr const char* kStandardOutputPath = "-";

class ManualResetEvent;

// A file written as a shell's "> path" writes it, without harm to what the path names.
//
// Links are followed: the target is written and the link stays; a dangling link creates its
// target. In a sticky folder that others may write (/tmp), a link is followed only when the
// user or the folder's owner owns it, whatever the system's own setting. A device or socket
// is opened and written directly; a pipe without a reader is waited for, as by a shell. A
// folder is refused. A regular file is replaced atomically (a temporary file beside it,
// renamed over it at Commit, and the folder synced) when that changes nothing but its
// contents; otherwise (other links to it, its own attributes, a file mounted over the name)
// it is written in place at Commit, once the room for the whole page is reserved: where the
// room cannot be had, the file keeps its old contents and Commit fails. A file the user may
// not write is refused and left as it was, also for the superuser when it has no write bit.
// A new file gets 0666 less the umask.
//
// Failures come back as false with the reason in Error(); nothing throws. A file that is
// not committed is abandoned when the object goes: its temporary file is removed and an
// existing file keeps its contents.
class OutputFile {
public:
    OutputFile();
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // kStandardOutputPath writes to the process's standard output, which stays open. A wait
    // for a pipe's reader ends, failing, when cancel (when given) is set.
    bool Open(const std::string& path, const ManualResetEvent* cancel = nullptr);
    bool Write(const void* data, std::size_t size);
    bool Write(const std::string& text) { return Write(text.data(), text.size()); }
    // Stores everything (flushed to the disk for a file) and puts the file in place; false
    // when any of it failed, and then nothing of an atomic replacement is visible.
    bool Commit();
    // Gives up an open file as the destructor does.
    void Abort();

    bool IsOpen() const { return m_target != nullptr; }
    // The reason of the last failure, in the system's words.
    const std::string& Error() const { return m_error; }

    // The system's side of an open file (FilePosix.cpp).
    struct Target;

private:
    bool Flush();
    bool Fail(const std::string& reason);

    struct TargetDeleter {
        void operator()(Target* target) const;
    };
    std::unique_ptr<Target, TargetDeleter> m_target;
    std::string m_buffer;
    std::string m_error;
};

// Writes bytes to path with OutputFile; false with the reason in error.
bool WriteFileContents(const std::string& path, const std::string& bytes, std::string& error);

// From now on every signal whose default action ends the process (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ, the real-time ones, ...)
// first removes the temporary files of every OutputFile still open, then ends the process
// as the signal would. One that comes while a file is rewritten in place waits until the
// rewrite is whole. A signal the process ignores, or that another handler takes, is left
// so. (A write of OutputFile itself that meets a size limit or a closed pipe fails with the
// reason instead.) On Windows: Ctrl+C, Ctrl+Break and the closing of the console.
void RemoveTemporaryFilesOnSignals();

// Standard output or error that the process was started without is held by a descriptor
// that refuses writes, so that a file opened later cannot take its number and receive what
// was meant for it; writing to it, also by a name such as /dev/stdout, fails as "standard
// output is closed". (POSIX; nothing on Windows.)
void HoldClosedStandardStreams();

// The name of a temporary file beside a target named name (no folder), with six random
// letters or digits in it, and the test that a name is one of those.
std::string TemporaryFileName(const std::string& name, const std::string& random6);
bool IsTemporaryFileName(const std::string& candidate, const std::string& name);

} // namespace zavrilon
