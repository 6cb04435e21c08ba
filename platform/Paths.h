#pragma once

#include <string>

namespace zavrilon {

// The folder that holds the running executable, without a trailing slash; empty when the
// system does not say.
std::string ExecutableDirectory();

bool FileExists(const std::string& path);

// The program's folder in the user's cache: $XDG_CACHE_HOME/zavrilon, or ~/.cache/zavrilon;
// empty when no home folder is known.
std::string UserCacheFolder();

// Makes copy (created with its folders, those only for the user) a copy of the regular file
// source, unless it is one already: the same size and modification time. False with the
// reason in error.
bool RefreshCopy(const std::string& source, const std::string& copy, std::string& error);

} // namespace zavrilon
