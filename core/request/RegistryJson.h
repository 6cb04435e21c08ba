#pragma once

#include <string>

// The registry of tests as data, for the web page to build its menus and checks from: every
// test's names, degrees of freedom with their ranges, tails, default lists and textbook
// lists, the noncentral form each test has (or null): the request part that takes it (ncp),
// its symbol, name and range, whether the distribution reaches below 0 and that it needs
// finite degrees of freedom; the request's method names, the power designs and the table formats
// (name, the core's number, label, extension, MIME type). The build writes it as registry.json.
std::string RegistryJson();
