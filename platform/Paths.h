#pragma once

#include <string>

namespace zavrilon {

// The folder that holds the running executable, without a trailing slash; empty when the
// system does not say.
std::string ExecutableDirectory();

bool FileExists(const std::string& path);

} // namespace zavrilon
