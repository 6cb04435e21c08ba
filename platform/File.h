#pragma once

#include <cstdio>
#include <string>

namespace zavrilon {

// A file opened to be created, or emptied if it exists, and written. Failures come back as
// values with the system's reason; nothing throws.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool Open(const std::string& path);
    bool Write(const void* data, std::size_t size);
    bool Write(const std::string& text) { return Write(text.data(), text.size()); }
    // Flushes and closes; false when the data could not all be stored (a full disk).
    bool Close();

    // The reason of the last failure, in the system's words.
    const std::string& Error() const { return m_error; }

private:
    bool Fail();

    std::FILE* m_file = nullptr;
    std::string m_error;
};

// Writes bytes to a temporary file beside path and renames it over path, so that a failure
// leaves any existing file at path as it was. On failure, error gets the reason.
bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& error);

} // namespace zavrilon
