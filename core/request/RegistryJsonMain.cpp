// Writes the registry of tests as JSON to standard output, for the build (registry.json).

#include "core/request/RegistryJson.h"

#include <cstdio>

int main() {
    const std::string json = RegistryJson();
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
}
