#pragma once

#include <vector>

// The lists the program starts with, shared by the main window and the batch tool.
inline constexpr const char* kDefaultDofList = "1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120";
inline constexpr const char* kDefaultProbabilityList = "0.99;0.95;0.90;0.50;0.10";

// The default lists as a table job uses them: degrees of freedom truncated, probabilities in
// list order.
std::vector<int> DefaultDofs();
std::vector<double> DefaultProbabilities();
