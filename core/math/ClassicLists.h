#pragma once

// The lists the classic tables start with, which every test's description takes as its own (a test
// without degrees of freedom has no list of them).
inline constexpr const char* kClassicDofList = "1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120";
inline constexpr const char* kClassicProbabilityList = "0.99;0.95;0.90;0.50;0.10";

// The first thirty rows of a textbook's table, which most of them print.
inline constexpr const char* kTextbookDof1To30 =
    "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29;30";
