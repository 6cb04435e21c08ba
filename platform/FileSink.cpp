#include "platform/FileSink.h"

#include <utility>

namespace zavrilon {

FileSink::FileSink(std::string path, Wording words) : m_path(std::move(path)), m_words(words) {}

bool FileSink::Open(const ManualResetEvent* cancel) {
    return m_file.Open(m_path, cancel);
}

std::string FileSink::Failure() const {
    const std::string name = m_path == kStandardOutputPath
                                 ? m_words.Say("TableGenerator", "standard output")
                                 : "\"" + m_path + "\"";
    //: %1 is the file's name in quotes, %2 what the system said.
    return FillIn(m_words.Say("TableGenerator", "Can't write the table to %1: %2"),
                  {name, m_file.Error()});
}

} // namespace zavrilon
