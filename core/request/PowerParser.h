#pragma once

#include "core/power/Power.h"

#include <map>
#include <string>

// The power question from its parts' texts, found as prefix + name in parts ("--" for the
// batch tool): design (required), effect, alpha (0.05 when not given), power, n, tail (the
// design's: two-sided for t and z, upper for chi-square and F), and what the design takes
// of groups, dof, predictors and ratio. The unknown is the part left out of effect, alpha,
// power and n: alpha only when the other three are given, the effect when power and n are.
// False with the message of the first refusal, one line, in words' language (English by
// default), naming the part as spelled; part,
// where given, is then the refused part's name without prefix (a window marks its box).
bool ParsePowerRequest(const std::map<std::string, std::string>& parts, const std::string& prefix,
                       PowerRequest& request, PowerUnknown& unknown, std::string& message,
                       std::string* part = nullptr, const zavrilon::Wording& words = {});

// The designs' names ("one-sample, paired, ... or two-proportions").
std::string PowerDesignNames(const zavrilon::Wording& words = {});

// The converter from means and standard deviations to d, from its parts' texts (prefix +
// mean1, mean2, sd1, sd2, and n1 and n2 together or neither): means any numbers, SDs
// above 0, sizes whole numbers from 1 with n1 + n2 at least 3. False with the message of
// the first refusal, naming the part as spelled; part is then its name without prefix.
bool ParseEffectFromMeans(const std::map<std::string, std::string>& parts,
                          const std::string& prefix, EffectFromMeans& result, std::string& part,
                          std::string& message, const zavrilon::Wording& words = {});
