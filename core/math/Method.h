#pragma once

// How a critical value is found: by the program's own numerical search, or exactly
// (Boost.Math).
enum class Method { Search, Exact };
