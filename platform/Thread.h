#pragma once

#include <chrono>
#include <thread>

namespace zavrilon {

// Blocks the calling thread.
inline void SleepMs(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace zavrilon
