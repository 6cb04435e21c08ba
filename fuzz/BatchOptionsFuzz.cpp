// The batch tool's whole command line up to the work: whatever the arguments, it answers
// with the usage (status 0), accepts them (0, having computed nothing) or refuses them with
// status 2 and one line on standard error that no control character can break.

#include "cli/BatchTool.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The arguments are the input split at its zero bytes.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size && args.size() <= 64; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunBatchTool(args, out, err, BatchToolMode{true});
    const std::string message = err.str();
    if (status == kBatchOk) {
        if (!message.empty())
            std::abort();
        return 0;
    }
    if (status != kBatchRefused || !out.str().empty() || message.rfind("zavrilon-cli: ", 0) != 0 ||
        message.back() != '\n')
        std::abort();
    for (std::size_t i = 0; i + 1 < message.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(message[i]);
        if (c < 0x20 || c == 0x7F)
            std::abort();
        // No C1 control either, in its UTF-8 form.
        if (c == 0xC2 && static_cast<unsigned char>(message[i + 1]) < 0xA0)
            std::abort();
    }
    return 0;
}
