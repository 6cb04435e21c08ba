#include "platform/ManualResetEvent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using zavrilon::ManualResetEvent;

TEST(ManualResetEvent, StaysSignalledUntilReset) {
    ManualResetEvent event;
    EXPECT_FALSE(event.IsSet());
    EXPECT_FALSE(event.Wait(0));
    event.Set();
    EXPECT_TRUE(event.IsSet());
    EXPECT_TRUE(event.Wait(0));
    EXPECT_TRUE(event.Wait(0)); // not consumed by a wait
    event.Reset();
    EXPECT_FALSE(event.IsSet());
}

TEST(ManualResetEvent, WaitTimesOutWhenNothingSetsIt) {
    ManualResetEvent event;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(event.Wait(30));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

TEST(ManualResetEvent, WaitWakesWhenAnotherThreadSetsIt) {
    ManualResetEvent event;
    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        event.Set();
    });
    // A generous time-out: the wait must end by the Set, not by the clock.
    EXPECT_TRUE(event.Wait(60000));
    setter.join();
}

} // namespace
