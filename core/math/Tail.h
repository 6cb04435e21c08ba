#pragma once

// Which area P is: between -x and x, below x, or above x (the level of a test).
enum class Tail { TwoSided, Lower, Upper };
