#include "platform/ManualResetEvent.h"

#include <chrono>

namespace zavrilon {

void ManualResetEvent::Set() {
    {
        // The store happens under the lock so that a waiter cannot test the flag, miss
        // the store and then sleep through the notification.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signalled.store(true, std::memory_order_release);
    }
    m_changed.notify_all();
}

void ManualResetEvent::Reset() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_signalled.store(false, std::memory_order_release);
}

bool ManualResetEvent::Wait(int timeoutMs) const {
    if (IsSet() || timeoutMs <= 0)
        return IsSet();
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this] { return IsSet(); });
}

} // namespace zavrilon
