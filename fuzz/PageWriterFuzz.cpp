// The page writer in a private folder: a random scene (files, second links, symbolic links
// dangling or not, folders) and a random page written to one of its names in random pieces,
// then committed or given up. A committed page is the target's whole contents; a page given
// up leaves every file as it was; links stay links; no temporary file is ever left.

#include "fuzz/FuzzInput.h"
#include "platform/File.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string g_folder;

const char* const kNames[] = {"a.html", "b", "c.htm", "-", "d"};

std::string Path(const std::string& name) {
    return g_folder + "/" + name;
}

std::string Read(const std::string& path) {
    std::string bytes;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return "<none>";
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return bytes;
}

// Everything in the folder, by name: what it is and holds.
std::map<std::string, std::string> Scene() {
    std::map<std::string, std::string> scene;
    DIR* listing = opendir(g_folder.c_str());
    while (const dirent* entry = listing ? readdir(listing) : nullptr) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info;
        lstat(Path(name).c_str(), &info);
        if (S_ISLNK(info.st_mode)) {
            char target[256] = {};
            readlink(Path(name).c_str(), target, sizeof target - 1);
            scene[name] = std::string("link:") + target;
        } else if (S_ISDIR(info.st_mode)) {
            scene[name] = "folder";
        } else {
            scene[name] = "file" + std::to_string(info.st_nlink) + ":" + Read(Path(name));
        }
    }
    if (listing)
        closedir(listing);
    return scene;
}

void Clear() {
    for (const auto& [name, what] : Scene()) {
        if (what == "folder")
            rmdir(Path(name).c_str());
        else
            unlink(Path(name).c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/zavrilon-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    g_folder = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    Clear();
    for (std::size_t steps = in.Below(6); steps > 0; --steps) {
        const std::string name = kNames[in.Below(5)];
        const std::string other = kNames[in.Below(5)];
        switch (in.Below(4)) {
        case 0: {
            const int fd = open(Path(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW,
                                0600 | static_cast<mode_t>(in.Below(2) * 0044));
            const std::string bytes = in.Text(40);
            if (fd >= 0) {
                if (write(fd, bytes.data(), bytes.size()) < 0) {
                }
                close(fd);
            }
            break;
        }
        case 1:
            link(Path(other).c_str(), Path(name).c_str());
            break;
        case 2:
            symlink(other.c_str(), Path(name).c_str());
            break;
        case 3:
            mkdir(Path(name).c_str(), 0700);
            break;
        }
    }
    const std::map<std::string, std::string> before = Scene();
    // The page goes to a name in the folder ("-" there is a file, as "./-").
    const std::string target = "./" + std::string(kNames[in.Below(5)]);
    std::string page;
    bool committed = false;
    {
        zavrilon::OutputFile file;
        const std::string path = g_folder + "/" + target;
        if (file.Open(path)) {
            bool writes = true;
            for (std::size_t pieces = in.Below(5); pieces > 0; --pieces) {
                const std::string piece = in.Byte() < 16 ? std::string(70000, 'x') : in.Text(64);
                writes = file.Write(piece) && writes;
                page += piece;
            }
            if (!writes)
                std::abort(); // a file in a private folder takes every byte
            if (in.Byte() & 1)
                committed = file.Commit();
        }
    }
    const std::map<std::string, std::string> after = Scene();
    for (const auto& [name, what] : after) {
        if (name.find(".zavrilon-") != std::string::npos)
            std::abort(); // a temporary file left behind
    }
    if (!committed) {
        if (after != before)
            std::abort(); // a page given up changed something
        return 0;
    }
    // The same names, each of the same kind; the target (through its links) holds the page.
    if (after.size() < before.size())
        std::abort();
    for (const auto& [name, what] : before) {
        const auto it = after.find(name);
        if (it == after.end() || it->second.substr(0, 4) != what.substr(0, 4))
            std::abort();
    }
    if (Read(g_folder + "/" + target) != page)
        std::abort();
    return 0;
}
