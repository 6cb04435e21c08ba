#pragma once

#include "platform/ByteSink.h"
#include "platform/File.h"
#include "platform/Wording.h"

#include <string>

namespace zavrilon {

// A page written to a file as OutputFile writes it (kStandardOutputPath is standard
// output): opened before the work, replaced all at once at Commit, and left as it was when
// the page is abandoned.
class FileSink final : public ByteSink {
public:
    // words: the language of the failure's message (the window passes its own).
    explicit FileSink(std::string path, Wording words = {});

    bool Open(const ManualResetEvent* cancel) override;
    bool Write(const std::string& piece) override { return m_file.Write(piece); }
    bool Commit() override { return m_file.Commit(); }
    void Abandon() override { m_file.Abort(); }
    // "Can't write the table to "path": what the system said."
    std::string Failure() const override;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    Wording m_words;
    OutputFile m_file;
};

} // namespace zavrilon
