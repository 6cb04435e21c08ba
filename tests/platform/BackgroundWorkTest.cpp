#include "platform/BackgroundWork.h"
#include "platform/ManualResetEvent.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using namespace zavrilon;

// The wait at the program's end must outlast every worker, however many and however late.
TEST(BackgroundWork, TheWaitEndsOnlyAfterEveryWorker) {
    ManualResetEvent release;
    std::atomic<int> done{0};
    for (int i = 0; i < 8; ++i)
        StartBackgroundWork([&] {
            release.Wait(10000);
            ++done;
        });
    EXPECT_EQ(done.load(), 0);
    release.Set();
    WaitForBackgroundWork();
    EXPECT_EQ(done.load(), 8);
    // Nothing running: the wait returns at once.
    WaitForBackgroundWork();
}

} // namespace
