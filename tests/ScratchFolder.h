#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#if !defined(_WIN32)
#include <cstdlib>
#endif

// Creates a new private folder under the system's temporary folder, named prefix and a
// random ending; empty when none could be made.
inline std::filesystem::path MakeScratchFolder(const std::string& prefix) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
#if defined(_WIN32)
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path path = base / (prefix + std::to_string(random()));
        std::error_code error;
        // Creating fails when the name is taken: the folder is ours alone.
        if (std::filesystem::create_directory(path, error))
            return path;
    }
    return {};
#else
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
#endif
}
