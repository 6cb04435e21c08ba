// The list walk on arbitrary bytes: never crashes, and a list that CountListItems accepts
// always parses to exactly that many finite values.

#include "core/tables/NumberLists.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    double value = 0;
    if (ParseDouble(value, text) && !std::isfinite(value))
        std::abort();
    int count = -1;
    if (CountListItems(text, count) == -1) {
        std::vector<double> values;
        if (!ParseList(text, count, values) || values.size() != static_cast<std::size_t>(count))
            std::abort();
        for (double v : values) {
            if (!std::isfinite(v))
                std::abort();
        }
    }
    return 0;
}
