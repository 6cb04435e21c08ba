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
// source, unless it is one already: the same size and modification time. The copy's folder
// must be the user's own and closed to others (another user could plant a link there);
// whatever has the copy's name is replaced, never followed. False with the reason in error.
bool RefreshCopy(const std::string& source, const std::string& copy, std::string& error);

// The user's folder in the system's temporary folder, for a copy where the cache is no
// place for it; empty when the system names none. RefreshCopy makes it, and refuses it
// where another user has taken the name first.
std::string PrivateTemporaryFolder();

} // namespace zavrilon
