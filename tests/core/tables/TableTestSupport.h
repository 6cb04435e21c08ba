/*
 * Gives the table tests a folder that deletes itself, byte-exact file access and requests for the
 * search method.
 */
#pragma once

#include "../../ScratchFolder.h"
#include "core/math/CriterionRequest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder per test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() : m_path(MakeScratchFolder("zavrilon-tables-")) {}
    ~ScratchFolder() {
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the first owner still uses
    // it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// Binary mode keeps "\r\n" as it is on every platform. A file that cannot be opened reads as an
// empty string.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string GoldenPage(const std::string& name) {
    return ReadBytes(std::string(ZAVRILON_TEST_DATA) + "/" + name);
}

// A request for the search alone: its pages are the golden ones, failure values included.
inline CriterionRequest SearchRequest(CriterionKind kind) {
    CriterionRequest request = MakeRequest(kind);
    request.method = Method::Search;
    return request;
}
