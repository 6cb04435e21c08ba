#pragma once

// The system's half of OutputFile: one implementation per platform (FilePosix.cpp).

#include "platform/File.h"

#include <cstddef>
#include <string>

namespace zavrilon::detail {

// Opens what path names for writing as OutputFile describes; null with the reason.
OutputFile::Target* OpenTarget(const std::string& path, std::string& reason);
// Writes all of data; false with the reason.
bool WriteTarget(OutputFile::Target& target, const char* data, std::size_t size,
                 std::string& reason);
// Stores the data and puts the file in place; the target is finished either way.
bool CommitTarget(OutputFile::Target& target, std::string& reason);
// Releases the target; one not committed is abandoned (its temporary file removed).
void DeleteTarget(OutputFile::Target* target);

} // namespace zavrilon::detail
