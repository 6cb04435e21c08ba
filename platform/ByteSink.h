#pragma once

#include <string>
#include <utility>

namespace zavrilon {

class ManualResetEvent;

// Where the bytes of a page go, piece by piece: made ready before the work (so that a target
// that cannot take them is refused at once, not after it), written in order, and stored at
// the end. Nothing of it counts until Commit succeeds. Failures come back as false, with
// the words for the user in Failure().
class ByteSink {
public:
    virtual ~ByteSink() = default;

    // Before any work. A wait for the target (a pipe's reader) ends, failing, when cancel
    // (when given) is set.
    virtual bool Open(const ManualResetEvent* cancel) = 0;
    virtual bool Write(const std::string& piece) = 0;
    virtual bool Commit() = 0;
    // Gives up what was written since Open: a file keeps its old contents.
    virtual void Abandon() = 0;
    // What went wrong, as a sentence for the user that names the target and the cause.
    virtual std::string Failure() const = 0;
};

// The bytes kept in memory: the web page's download, a test's page.
class StringSink final : public ByteSink {
public:
    bool Open(const ManualResetEvent*) override {
        m_bytes.clear();
        return true;
    }
    bool Write(const std::string& piece) override {
        m_bytes += piece;
        return true;
    }
    bool Commit() override { return true; }
    void Abandon() override { m_bytes.clear(); }
    std::string Failure() const override { return {}; }

    const std::string& Bytes() const { return m_bytes; }
    std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

} // namespace zavrilon
