#pragma once

#include <functional>

namespace zavrilon {

// Work started off the interface thread that nothing joins (a window may close before it
// ends). The program waits for it before its statics go, so a late worker never reads a
// table that is being destroyed.
void StartBackgroundWork(std::function<void()> work);

// Returns once every piece of background work has ended.
void WaitForBackgroundWork();

} // namespace zavrilon
