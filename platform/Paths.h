#pragma once

#include <string>

namespace zavrilon {

// The folder that holds the running executable, without a trailing slash; empty when the
// system does not say.
std::string ExecutableDirectory();

bool FileExists(const std::string& path);

// A folder for the program's copies: base is a folder that must be there already and is
// never made; folder lies within it, and what lies between them is made for the user alone.
struct CopyFolder {
    std::string base;
    std::string folder; // empty when there is none
};

// The program's folder in the user's cache: $XDG_CACHE_HOME/zavrilon, or ~/.cache/zavrilon
// (the home folder is its base); none when no home folder is known.
CopyFolder UserCacheFolder();

// Makes name in folder (made as CopyFolder says) a copy of the regular file source, unless
// it is one already: the same size and modification time. The copy's folder must be the
// user's own and closed to others (another user could plant a link there); whatever has the
// copy's name is replaced, never followed; the copy is for the user alone. A source in a
// folder that others may write is taken only when it is no link and the user's own or the
// system's (IsTrustedFile). False with the reason in error.
bool RefreshCopy(const std::string& source, const CopyFolder& folder, const std::string& name,
                 std::string& error);

// The user's folder in the system's temporary folder, for a copy where the cache is no
// place for it; none when the system names none. RefreshCopy makes it, and refuses it
// where another user has taken the name first.
CopyFolder PrivateTemporaryFolder();

// Whether path may be opened as a file the user means: in a folder that others may write
// it must be a regular file (no link) that the user or the system owns; elsewhere any
// regular file.
bool IsTrustedFile(const std::string& path);

// Before the toolkit starts: an XDG_RUNTIME_DIR that names no folder of the user's own,
// closed to others, is removed from the environment, so that the toolkit makes its own
// private one instead of creating or using the one named (POSIX; nothing on Windows).
void DropForeignRuntimeFolder();

// The file name to open for the program's own file called name: in the current folder, as
// it always was (unless IsTrustedFile passes it over); then in programFolder (the build) or
// the installed data folder beside it; otherwise name itself, which then opens nothing.
inline std::string FindProgramFile(const std::string& name, const std::string& programFolder) {
    if (IsTrustedFile(name))
        return name;
    if (!programFolder.empty()) {
        for (const std::string& candidate :
             {programFolder + "/" + name, programFolder + "/../share/zavrilon/" + name}) {
            if (FileExists(candidate))
                return candidate;
        }
    }
    return name;
}

} // namespace zavrilon
