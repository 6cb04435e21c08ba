#pragma once

#include <string>
#include <vector>

namespace zavrilon {

// Runs the program argv[0] (a path, never looked up through a shell or PATH) with the
// arguments that follow, sharing this process's standard input and error, and waits for
// it; false with the reason in error when it cannot be started or does not end by itself.
// With output, the program's standard output is read into it; without, it is shared too.
//
// The program ends with this process: it gets SIGTERM when this process ends, however that
// happens (Linux), and an ending signal that reaches this process while it runs is passed
// on to it first (with RemoveTemporaryFilesOnSignals, platform/File.h).
bool RunProgram(const std::vector<std::string>& argv, std::string* output, int& exitCode,
                std::string& error);

} // namespace zavrilon
