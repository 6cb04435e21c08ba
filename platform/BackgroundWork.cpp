/*
 * Runs each piece of work on a detached thread and counts it under one mutex, so a caller can
 * block until none is left.
 */
#include "platform/BackgroundWork.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace zavrilon {
namespace {

struct Running {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};

// Never destroyed: a worker may still signal it while the program's statics go.
Running& TheRunning() {
    static Running* running = new Running;
    return *running;
}

} // namespace

void StartBackgroundWork(std::function<void()> work) {
    Running& running = TheRunning();
    {
        std::lock_guard<std::mutex> lock(running.mutex);
        // Counted before the thread exists, so a wait that follows at once cannot see zero and
        // return early.
        ++running.count;
    }
    std::thread([&running, work = std::move(work)] {
        work();
        std::lock_guard<std::mutex> lock(running.mutex);
        --running.count;
        running.ended.notify_all();
    }).detach();
}

void WaitForBackgroundWork() {
    Running& running = TheRunning();
    std::unique_lock<std::mutex> lock(running.mutex);
    // With two pieces running, the first to end wakes this wait, which sees 1 and sleeps again.
    running.ended.wait(lock, [&running] { return running.count == 0; });
}

} // namespace zavrilon
