#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace zavrilon {

// A manual-reset event: once set it stays set until Reset, and every waiter and every
// poll sees it. Polling is a single atomic load, so a search can ask often.
class ManualResetEvent {
public:
    ManualResetEvent() = default;
    ManualResetEvent(const ManualResetEvent&) = delete;
    ManualResetEvent& operator=(const ManualResetEvent&) = delete;

    void Set();
    void Reset();

    // True when the event is signalled; never waits.
    bool IsSet() const { return m_signalled.load(std::memory_order_acquire); }

    // Waits until the event is signalled or timeoutMs have passed; true when signalled.
    // A timeout of 0 is a poll.
    bool Wait(int timeoutMs) const;

private:
    std::atomic<bool> m_signalled{false};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
};

} // namespace zavrilon
