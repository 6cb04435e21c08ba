#pragma once

// The system's half of OutputFile: one implementation per platform (FilePosix.cpp).

#include "platform/File.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zavrilon {
class ManualResetEvent;
}

namespace zavrilon::detail {

// Opens what path names for writing as OutputFile describes; null with the reason. A wait
// for a pipe's reader ends when cancel (may be null) is set.
OutputFile::Target* OpenTarget(const std::string& path, const ManualResetEvent* cancel,
                               std::string& reason);
// Writes all of data; false with the reason.
bool WriteTarget(OutputFile::Target& target, const char* data, std::size_t size,
                 std::string& reason);
// Stores the data and puts the file in place; the target is finished either way.
bool CommitTarget(OutputFile::Target& target, std::string& reason);
// Releases the target; one not committed is abandoned (its temporary file removed).
void DeleteTarget(OutputFile::Target* target);

#if !defined(_WIN32)
// A new file name in the folder fd (which stays open until the file is forgotten), made
// with O_EXCL and mode and removed by an ending signal until ForgetTemporaryFile: the
// descriptor, or -1 with errno. slot is for ForgetTemporaryFile.
int CreateTemporaryFile(int folder, const std::string& name, unsigned mode, int& slot);
// After the file is renamed away (remove false) or to remove it (remove true).
void ForgetTemporaryFile(int folder, const std::string& name, int slot, bool remove);
#endif

// The process (0 for none) to which an ending signal is passed on before it ends this one
// (ProcessPosix.cpp).
void PassEndingSignalsTo(int process);

// Differs between processes and runs: the process and the time (one per platform).
std::uint64_t ProcessSeed();
// Six letters or digits for a temporary file's name (File.cpp).
std::string RandomLetters();

} // namespace zavrilon::detail
