/*
 * Gathers written bytes in a buffer, passes them in blocks to the system's side of an open file,
 * and makes and recognises temporary file names. Open creates the target, Write fills the buffer
 * or sends a large piece straight on, and Commit flushes, commits and releases the target. Abort
 * drops both buffer and target; the destructor and Open call it too. A failed step leaves its
 * reason in m_error.
 */
#include "platform/File.h"

#include "platform/FileTarget.h"

#include <algorithm>
#include <random>

namespace zavrilon {

namespace {

// Small pieces (a page's rows) are gathered into writes of this size.
constexpr std::size_t kBufferSize = 64 * 1024;

// Room for the dot, the marker and the random letters within a name of 255 bytes.
constexpr std::size_t kTemporaryNameRoom = 255 - 1 - 10 - 6;

std::string TemporaryPrefix(const std::string& name) {
    // A long name is cut at the start of a UTF-8 character, so that it stays a name that
    // Windows can spell.
    std::size_t length = std::min(name.size(), kTemporaryNameRoom);
    // name[length] is the first byte left out, and a continuation byte there means the cut splits
    // a character. With a two-byte character at indexes 237 and 238, length falls from 238 to 237.
    while (length > 0 && length < name.size() && (name[length] & 0xC0) == 0x80)
        --length;
    return "." + name.substr(0, length) + ".zavrilon-";
}

} // namespace

std::string detail::RandomLetters() {
    static const char kLetters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Each thread seeds its own engine on its first call, so the draws need no lock.
    thread_local std::mt19937_64 engine = [] {
        std::uint64_t seed = ProcessSeed();
        try {
            std::random_device device;
            seed ^= static_cast<std::uint64_t>(device()) << 16 ^ device();
        } catch (...) {
            // no system source: the process and the time still differ between runs
        }
        return std::mt19937_64(seed);
    }();
    std::string letters(6, '0');
    // sizeof counts the closing zero; less one, the index runs from 0 to 61.
    for (char& c : letters)
        c = kLetters[engine() % (sizeof kLetters - 1)];
    return letters;
}

void OutputFile::TargetDeleter::operator()(Target* target) const {
    detail::DeleteTarget(target);
}

OutputFile::OutputFile() = default;

OutputFile::~OutputFile() {
    Abort();
}

bool OutputFile::Fail(const std::string& reason) {
    m_error = reason;
    return false;
}

bool OutputFile::Open(const std::string& path, const ManualResetEvent* cancel) {
    Abort();
    m_error.clear();
    std::string reason;
    m_target.reset(detail::OpenTarget(path, cancel, reason));
    return m_target ? true : Fail(reason);
}

bool OutputFile::Flush() {
    if (m_buffer.empty())
        return true;
    std::string reason;
    const bool written = detail::WriteTarget(*m_target, m_buffer.data(), m_buffer.size(), reason);
    // Cleared after a failed write too, so a later Flush does not send these bytes again.
    m_buffer.clear();
    return written ? true : Fail(reason);
}

bool OutputFile::Write(const void* data, std::size_t size) {
    if (!m_target)
        return Fail(m_error.empty() ? "the file is not open" : m_error);
    const char* bytes = static_cast<const char*>(data);
    if (m_buffer.size() + size <= kBufferSize) {
        m_buffer.append(bytes, size);
        return true;
    }
    // Earlier bytes must go out first to keep the order. With 65000 bytes held, 1000 more exceed
    // 65536: the 65000 are written and the 1000 start the new buffer.
    if (!Flush())
        return false;
    if (size >= kBufferSize) {
        std::string reason;
        return detail::WriteTarget(*m_target, bytes, size, reason) ? true : Fail(reason);
    }
    m_buffer.assign(bytes, size);
    return true;
}

bool OutputFile::Commit() {
    if (!m_target)
        return Fail(m_error.empty() ? "the file is not open" : m_error);
    if (!Flush()) {
        Abort();
        return false;
    }
    std::string reason;
    const bool committed = detail::CommitTarget(*m_target, reason);
    // Released whether or not the commit succeeded, so a second Commit fails.
    m_target.reset();
    return committed ? true : Fail(reason);
}

void OutputFile::Abort() {
    m_buffer.clear();
    m_target.reset();
}

bool WriteFileContents(const std::string& path, const std::string& bytes, std::string& error) {
    OutputFile file;
    if (file.Open(path) && file.Write(bytes) && file.Commit())
        return true;
    error = file.Error();
    return false;
}

std::string TemporaryFileName(const std::string& name, const std::string& random6) {
    return TemporaryPrefix(name) + random6;
}

bool IsTemporaryFileName(const std::string& candidate, const std::string& name) {
    // Built with the same cut as in TemporaryFileName, so shortened long names match too.
    const std::string prefix = TemporaryPrefix(name);
    if (candidate.size() != prefix.size() + 6 || candidate.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < candidate.size(); ++i) {
        const char c = candidate[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

} // namespace zavrilon
