/*
 * Turns typed text parts, looked up by prefix plus name, into a checked PowerRequest with the
 * unknown to solve for, or into an EffectFromMeans with its d worked out. Both parsers stop at the
 * first part that does not fit, put a worded refusal in the message and the part's name without
 * its prefix in part, and return false. The design is read first, since its table entry decides
 * which other parts are taken, which tails are allowed and how small n may be. Nothing is kept
 * between calls; results go out through the reference and pointer parameters.
 */
#include "core/request/PowerParser.h"

#include "core/request/RequestParser.h"
#include "core/tables/NumberLists.h"
#include "platform/CText.h"

#include <cmath>

using zavrilon::FillIn;
using zavrilon::FormatC;
using zavrilon::Wording;

namespace {

//: A refusal: %1 the part, %2 what it takes, %3 the text as typed.
const char* const kMustBe = TRANSLATABLE("PowerDialog", "%1 must be %2, not '%3'");

// The largest whole number a part takes: far beyond any study, and exact in a double.
constexpr long long kLargestWhole = 1000000000LL;

// Reads the text as a double, then accepts it only if its floor equals it and it lies from minimum
// to maximum, both included: 2.5 fails because its floor is 2. The range is tested before the cast
// because converting a double too large for a long long is undefined. On false, value is left as
// it was.
bool Whole(const std::string& text, long long minimum, long long maximum, long long& value) {
    double parsed = 0;
    if (!ParseTypedNumber(parsed, text, ListInfinity::Refused) || std::floor(parsed) != parsed ||
        parsed < static_cast<double>(minimum) || parsed > static_cast<double>(maximum))
        return false;
    value = static_cast<long long>(parsed);
    return true;
}

// The names as typed, the last two joined in words' language.
std::string NamesList(const std::vector<const char*>& all, const Wording& words) {
    // The separator goes before each name but the first, and the word for "or" only before the
    // last: three names give "two-sided, upper or lower" in English, one name gives itself, and an
    // empty list gives an empty string.
    std::string names;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0)
            //: Joins the last two names of a list: "student, chi-square, fisher or normal".
            names += i + 1 == all.size() ? " " + words.Say("Request", "or") + " " : ", ";
        names += all[i];
    }
    return names;
}

} // namespace

// Built from the same table that ParsePowerRequest matches against, so a design added there is
// both accepted and listed in the refusals.
std::string PowerDesignNames(const Wording& words) {
    std::vector<const char*> all;
    for (const PowerDesignInfo& info : PowerDesigns())
        all.push_back(info.option);
    return NamesList(all, words);
}

// Works in a fixed order: design, the parts special to it, tail, effect, alpha, power, n, then
// which value is missing. On false the request may be partly filled and unknown is not set, so
// neither is to be used; on true message and part are left untouched.
bool ParsePowerRequest(const std::map<std::string, std::string>& parts, const std::string& prefix,
                       PowerRequest& request, PowerUnknown& unknown, std::string& message,
                       std::string* part, const Wording& words) {
    // The pattern is translated first and filled in afterwards, so the lookup sees the fixed
    // English text and never the typed values.
    const auto say = [&](const char* pattern, const std::vector<std::string>& args) {
        return FillIn(words.Say("PowerDialog", pattern), args);
    };
    // Returns false so that a refusal can be written as one return statement. The part pointer is
    // optional, and the name goes out without the prefix.
    const auto blame = [&](const char* name) {
        if (part)
            *part = name;
        return false;
    };
    // Null means the part was not given; a part given as empty text is not null and goes on to be
    // checked. The pointer leads into the caller's map, so nothing is copied.
    const auto text = [&](const char* name) -> const std::string* {
        const auto it = parts.find(prefix + name);
        return it == parts.end() ? nullptr : &it->second;
    };
    const auto name = [&](const char* part) { return prefix + part; };
    // Clears whatever the caller left in the request, so parts not given hold the defaults: alpha
    // 0.05, ratio 1 and n 0.
    request = PowerRequest();
    const std::string* design = text("design");
    if (!design) {
        message = say(TRANSLATABLE("PowerDialog", "%1 is required: %2"),
                      {name("design"), PowerDesignNames(words)});
        return blame("design");
    }
    const PowerDesignInfo* info = nullptr;
    // The loop variable is a reference, so info points at the table's own entry and stays usable
    // after the loop. Names must match exactly, case included.
    for (const PowerDesignInfo& d : PowerDesigns()) {
        if (*design == d.option)
            info = &d;
    }
    if (!info) {
        message = say(kMustBe, {name("design"), PowerDesignNames(words), *design});
        return blame("design");
    }
    request.design = info->design;
    // Designs without two tails reject in the upper tail only, so two-sided is the default just
    // for those that have both.
    request.tail = info->tails ? Tail::TwoSided : Tail::Upper;

    // The parts a design takes, required but the ratio; the others refused.
    struct Extra {
        const char* part;
        bool takes;
        bool required;
        // English text marked for translation, looked up only when a refusal needs it.
        const char* what;
    };
    const Extra extras[] = {
        {"groups", info->groups, true,
         TRANSLATABLE("PowerDialog", "the number of groups k, a whole number from 2")},
        {"dof", info->dof, true,
         TRANSLATABLE("PowerDialog", "the test's degrees of freedom, a whole number from 1")},
        {"predictors", info->predictors, true,
         TRANSLATABLE("PowerDialog", "the number of predictors u, a whole number from 1")},
        {"ratio", info->ratio, false,
         TRANSLATABLE("PowerDialog", "n2 / n1, a number from 0.001 to 1000")},
    };
    for (const Extra& extra : extras) {
        const std::string* value = text(extra.part);
        if (value && !extra.takes) {
            message = say(TRANSLATABLE("PowerDialog", "%1 is not for the %2 design"),
                          {name(extra.part), info->option});
            return blame(extra.part);
        }
        if (!value && extra.takes && extra.required) {
            message = say(TRANSLATABLE("PowerDialog", "%1 is required for the %2 design: %3"),
                          {name(extra.part), info->option, words.Say("PowerDialog", extra.what)});
            return blame(extra.part);
        }
        // Here the part is either one the design does not take or an optional ratio; a ratio left
        // out keeps its default of 1.
        if (!value)
            continue;
        // A std::string, so the comparisons below test the characters and not the addresses. It
        // hides the output parameter of the same name inside the loop; blame still writes to the
        // parameter.
        const std::string part = extra.part;
        long long whole = 0;
        double real = 0;
        bool fine = false;
        // When Whole fails, the chain falls through to branches for other names, none of which
        // match, so fine stays false and the refusal below is reached. The limit of 100000 also
        // keeps the cast to int within range.
        if (part == "groups" && (fine = Whole(*value, 2, 100000, whole)))
            request.groups = static_cast<int>(whole);
        else if (part == "dof" && (fine = Whole(*value, 1, 100000, whole)))
            request.dof = static_cast<int>(whole);
        else if (part == "predictors" && (fine = Whole(*value, 1, 100000, whole)))
            request.predictors = static_cast<int>(whole);
        else if (part == "ratio" && ParseTypedNumber(real, *value, ListInfinity::Refused) &&
                 real >= 0.001 && real <= 1000) {
            fine = true;
            request.ratio = real;
        }
        if (!fine) {
            const std::string what = words.Say("PowerDialog", extra.what);
            message =
                part == "ratio"
                    ? say(kMustBe, {name(extra.part), what, *value})
                    : say(TRANSLATABLE("PowerDialog", "%1 must be %2 (up to 100000), not '%3'"),
                          {name(extra.part), what, *value});
            return blame(extra.part);
        }
    }

    if (const std::string* tail = text("tail")) {
        Tail chosen = Tail::TwoSided;
        // "both" as value and probability take it, the window's word for two-sided.
        if (*tail == "two-sided" || *tail == "both")
            chosen = Tail::TwoSided;
        else if (*tail == "upper")
            chosen = Tail::Upper;
        else if (*tail == "lower")
            chosen = Tail::Lower;
        else {
            message = say(kMustBe,
                          {name("tail"), NamesList({"two-sided", "upper", "lower"}, words), *tail});
            return blame("tail");
        }
        // A design that rejects in the upper tail only still accepts "upper", which changes
        // nothing; "two-sided", "both" and "lower" are refused.
        if (!info->tails && chosen != Tail::Upper) {
            message = say(TRANSLATABLE("PowerDialog", "%1 %2 is not for the %3 design: its test "
                                                      "rejects in the upper tail only"),
                          {name("tail"), *tail, info->option});
            return blame("tail");
        }
        request.tail = chosen;
    }

    const std::string* effect = text("effect");
    const std::string* alpha = text("alpha");
    const std::string* power = text("power");
    const std::string* n = text("n");
    if (effect) {
        double value = 0;
        const bool number = ParseTypedNumber(value, *effect, ListInfinity::Refused);
        if (!number || (!info->tails && value < 0) || std::fabs(value) > 1e6) {
            message = say(
                TRANSLATABLE("PowerDialog", "%1 must be %2, the effect size %3, not '%4'"),
                {name("effect"),
                 info->tails ? say(TRANSLATABLE("PowerDialog",
                                                "a number (its sign is the side of the effect)"),
                                   {})
                             : say(TRANSLATABLE("PowerDialog", "a number from 0 up"), {}),
                 info->effectSymbol, *effect});
            return blame("effect");
        }
        request.effect = value;
    }
    if (alpha) {
        std::string why;
        // The part is looked up again in the map under its full name. An empty why after a refusal
        // means the text was read but the level is not strictly between 0 and 1, so the message is
        // made here; otherwise the helper's own is passed on.
        if (!ParseNumberPart(
                parts, name("alpha"),
                say(TRANSLATABLE("PowerDialog", "the level of the test, from 0 to 1"), {}), true,
                request.alpha, why, words) ||
            !(request.alpha > 0 && request.alpha < 1)) {
            message = why.empty()
                          ? say(TRANSLATABLE("PowerDialog",
                                             "%1 must be a level between 0 and 1, not '%2'"),
                                {name("alpha"), *alpha})
                          : why;
            return blame("alpha");
        }
    }
    if (power) {
        std::string why;
        if (!ParseNumberPart(parts, name("power"),
                             say(TRANSLATABLE("PowerDialog", "the power, between 0 and 1"), {}),
                             true, request.power, why, words) ||
            !(request.power > 0 && request.power < 1)) {
            message = why.empty()
                          ? say(TRANSLATABLE("PowerDialog",
                                             "%1 must be a power between 0 and 1, not '%2'"),
                                {name("power"), *power})
                          : why;
            return blame("power");
        }
    }
    if (n) {
        // MinimumN depends on the design and its parts, such as k for ANOVA, so n has to be read
        // after those are in the request.
        const long long minimum = MinimumN(request);
        long long value = 0;
        if (!Whole(*n, minimum, kLargestWhole, value)) {
            //: %2 the smallest n, %3 what n counts (per group, pairs, in all, subjects).
            message = say(TRANSLATABLE("PowerDialog",
                                       "%1 must be a whole number from %2 (%3) to 1000000000, "
                                       "not '%4'"),
                          {name("n"), FormatC("%lld", minimum),
                           info->nMeaning[0] ? words.Say("Power", info->nMeaning)
                                             : say(TRANSLATABLE("PowerDialog", "subjects"), {}),
                           *n});
            return blame("n");
        }
        request.n = value;
    }
    // The one left out is found.
    if (!effect) {
        // Alpha is not asked for here: when left out it stays at 0.05 and the effect remains the
        // one unknown.
        if (!power || !n) {
            message =
                say(TRANSLATABLE("PowerDialog", "%1 is required, unless %2 and %3 are both "
                                                "given to find the smallest detectable effect"),
                    {name("effect"), name("power"), name("n")});
            return blame("effect");
        }
        unknown = PowerUnknown::Effect;
    } else if (power && n) {
        if (alpha) {
            message =
                say(TRANSLATABLE("PowerDialog",
                                 "%1, %2, %3 and %4 are all given: leave out the one to find"),
                    {name("alpha"), name("power"), name("effect"), name("n")});
            return blame("alpha");
        }
        // Only with effect, power and n all given does a missing alpha count as the unknown. The
        // request still holds 0.05 then, so the caller must go by unknown and not by the value.
        unknown = PowerUnknown::Alpha;
    } else if (power) {
        unknown = PowerUnknown::SampleSize;
    } else if (n) {
        unknown = PowerUnknown::Power;
    } else {
        message = say(
            TRANSLATABLE("PowerDialog", "give %1 to find the power, or %2 to find the sample size"),
            {name("n"), name("power")});
        return blame("power");
    }
    return true;
}

// Reads two means, two SDs and optional group sizes, then lets CohensD fill in the pooled SD and
// d. The numbers are written straight into result, so after false it may be partly filled.
bool ParseEffectFromMeans(const std::map<std::string, std::string>& parts,
                          const std::string& prefix, EffectFromMeans& result, std::string& part,
                          std::string& message, const Wording& words) {
    // A missing part and an empty one both come back as empty text, unlike in ParsePowerRequest.
    const auto text = [&](const char* name) -> std::string {
        const auto it = parts.find(prefix + name);
        return it == parts.end() ? std::string() : it->second;
    };
    const auto refuse = [&](const char* name, const char* what) {
        part = name;
        message = FillIn(words.Say("PowerDialog", kMustBe),
                         {prefix + name, words.Say("PowerDialog", what), text(name)});
        return false;
    };
    result = EffectFromMeans();
    struct Real {
        const char* name;
        double* value;
        bool positive;
    };
    const Real reals[] = {
        {"mean1", &result.mean1, false},
        {"mean2", &result.mean2, false},
        {"sd1", &result.sd1, true},
        {"sd2", &result.sd2, true},
    };
    for (const Real& real : reals) {
        const std::string typed = text(real.name);
        // An empty box is no number here: no mean is 0 by default.
        if (TrimmedItem(typed).empty() ||
            !ParseTypedNumber(*real.value, typed, ListInfinity::Refused) ||
            (real.positive && !(*real.value > 0)))
            return refuse(real.name, real.positive ? TRANSLATABLE("PowerDialog", "above 0")
                                                   : TRANSLATABLE("PowerDialog", "a number"));
    }
    const std::string n1 = text("n1");
    const std::string n2 = text("n2");
    // One size given makes both required. With neither, both stay 0, which CohensD takes as equal
    // groups.
    if (!n1.empty() || !n2.empty()) {
        for (const char* name : {"n1", "n2"}) {
            long long whole = 0;
            if (!Whole(text(name), 1, kLargestWhole, whole))
                return refuse(name,
                              TRANSLATABLE("PowerDialog",
                                           "a whole number from 1 (both empty: equal groups)"));
            (name[1] == '1' ? result.n1 : result.n2) = whole;
        }
        // The pooled SD divides by n1 + n2 - 2, which is 0 for sizes 1 and 1; sizes 1 and 2 give 1
        // and pass.
        if (result.n1 + result.n2 < 3)
            return refuse("n2", TRANSLATABLE("PowerDialog", "such that n1 + n2 is at least 3"));
    }
    // Runs last, since it needs the means, SDs and sizes in place. The failure belongs to the
    // values together, but part holds one name, so mean1 is reported.
    if (!CohensD(result)) {
        part = "mean1";
        message = words.Say("PowerDialog", "d is beyond the range of numbers");
        return false;
    }
    return true;
}
