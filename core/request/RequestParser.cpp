/*
 * Turns the texts of a request's parts into a CriterionRequest, or into one message naming the
 * part at fault. ParseRequest drives the rest: it reads the test first, then the tail, the degrees
 * of freedom, the noncentrality and last the number that the question needs, because each step
 * relies on what the earlier ones put in the request. The field readers return a FieldError and
 * leave the wording to their callers, while the functions that take a message write it themselves
 * and return false. Reading stops at the first refusal, and the request may then be partly filled.
 */
#include "core/request/RequestParser.h"

#include "core/math/CriterionRegistry.h"
#include "core/tables/NumberLists.h"
#include "core/tables/TableFormats.h"
#include "platform/CText.h"

#include <cmath>
#include <limits>
#include <vector>

using zavrilon::FillIn;
using zavrilon::Wording;

namespace {

// Joins the last two names of a list, in words' language.
std::string Or(const Wording& words) {
    //: Joins the last two names of a list: "student, chi-square, fisher or normal".
    return " " + words.Say("Request", "or") + " ";
}

// Six significant digits, for limits shown in messages: 0.05 stays 0.05 and 1000000 becomes 1e+06.
// The checks compare the full doubles, not this text.
std::string Shown(double v) {
    return zavrilon::FormatC("%g", v);
}

} // namespace

// Tells text that is no number from a number outside the range of the test's k-th degrees of
// freedom, counted from 0. value is set in the second case too, and is left alone when the text is
// no number or the test has no such k.
FieldError ParseDof(const Criterion& test, int k, const std::string& text, double& value) {
    if (k < 0 || k >= test.dofCount)
        return FieldError::OutOfRange;
    // "inf" is read as a number just where this degrees of freedom may be infinite; elsewhere it
    // is refused as text.
    const ListInfinity infinity =
        test.dofs[k].infinite ? ListInfinity::Allowed : ListInfinity::Refused;
    double parsed = 0;
    // The empty text reads as 0 elsewhere; here it is no degrees of freedom.
    if (text.empty() || !ParseTypedNumber(parsed, text, infinity))
        return FieldError::NotANumber;
    value = parsed;
    return InDofRange(test, k, parsed) ? FieldError::None : FieldError::OutOfRange;
}

// For a range from 1 to 1000 that may be infinite this gives "a number from 1 to 1000, or inf". An
// index the test does not have gives an empty text.
std::string DofRangeText(const Criterion& test, int k, const Wording& words) {
    if (k < 0 || k >= test.dofCount)
        return "";
    const DofRange& range = test.dofs[k];
    return FillIn(range.infinite ? words.Say("Request", "a number from %1 to %2, or inf")
                                 : words.Say("Request", "a number from %1 to %2"),
                  {Shown(range.minimum), Shown(range.maximum)});
}

namespace {

// A plain decimal beyond the double range (1e400) is a number, out of range: value is then
// the infinity of its sign. infinite: "inf" and "-inf" are numbers too.
FieldError ParseReal(const std::string& text, double& value, bool infinite) {
    double parsed = 0;
    // The ordinary numbers end here. What follows sorts the texts this reader refuses into
    // infinities by name, decimals too large for a double, and no number at all.
    if (ParseTypedNumber(parsed, text, ListInfinity::Refused)) {
        value = parsed;
        return FieldError::None;
    }
    std::size_t first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string::npos)
        return FieldError::NotANumber;
    const bool negative = text[first] == '-';
    if (infinite) {
        // The comparison in brackets adds 1 where a sign stands, so "-inf" and "+inf" both leave
        // "inf". Blanks before the word are skipped, blanks after it are not.
        std::string word = text.substr(first + (text[first] == '-' || text[first] == '+'));
        // Lower case by hand for the ASCII letters alone, so "INF" and "Inf" are accepted and the
        // locale has no say.
        for (char& c : word)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (word == "inf") {
            value = negative ? -std::numeric_limits<double>::infinity()
                             : std::numeric_limits<double>::infinity();
            return FieldError::None;
        }
    }
    std::size_t end = 0;
    const double read = zavrilon::StrtodC(text, end);
    // The whole text must have been read and the result be infinite. The letters i and n rule out
    // words such as "infinity" and "nan", x and p the hexadecimal forms; e is not among them, so
    // 1e400 passes and is reported as out of range.
    if (end == text.size() && std::isinf(read) &&
        text.find_first_of("iInNxXpP") == std::string::npos) {
        value = read;
        return FieldError::OutOfRange;
    }
    return FieldError::NotANumber;
}

} // namespace

FieldError ParseProbability(const std::string& text, double& value) {
    // A probability left out is no number: read as 0 it would answer a question not asked.
    if (text.empty())
        return FieldError::NotANumber;
    double parsed = 0;
    const FieldError error = ParseReal(text, parsed, false);
    if (error == FieldError::NotANumber)
        return error;
    // Set before the range is judged: 1.5 is handed back together with OutOfRange, whereas text
    // that is no number leaves value as it was. The limits 0 and 1 themselves are accepted.
    value = parsed;
    return error == FieldError::None && parsed >= 0 && parsed <= 1 ? FieldError::None
                                                                   : FieldError::OutOfRange;
}

FieldError ParseStatistic(const std::string& text, double& value) {
    // A statistic left out is no number, as a probability left out is none.
    if (text.empty())
        return FieldError::NotANumber;
    double parsed = 0;
    // "inf" and "-inf" are valid statistics, but 1e400 is not: it sets value to infinity and still
    // comes back as OutOfRange.
    const FieldError error = ParseReal(text, parsed, true);
    if (error != FieldError::NotANumber)
        value = parsed;
    return error;
}

std::string TestNames(const char* separator, const char* last) {
    const std::vector<const Criterion*> all = AllCriteria();
    std::string names;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The joiner goes before a name, so a single name stands alone, and last replaces
        // separator before the final one: with ", " and " or " three names read "a, b or c".
        if (i > 0)
            names += i + 1 == all.size() ? last : separator;
        names += all[i]->option;
    }
    return names;
}

// Lists the tails this test offers, in the order of OfferedTails and joined as in TestNames, but
// with the last joiner in words' language.
std::string TailNames(const Criterion& test, const Wording& words) {
    const std::vector<Tail> tails = OfferedTails(test);
    std::string names;
    for (std::size_t i = 0; i < tails.size(); ++i) {
        if (i > 0)
            names += i + 1 == tails.size() ? Or(words) : ", ";
        names += TailOption(tails[i]);
    }
    return names;
}

bool ParseTestName(const std::string& field, const std::string& text, CriterionRequest& request,
                   std::string& message, const Wording& words) {
    const Criterion* test = FindCriterionByOption(text);
    if (!test) {
        message = FillIn(words.Say("Request", "%1 must be %2, not '%3'"),
                         {field, TestNames(", ", Or(words).c_str()), text});
        return false;
    }
    // The whole request is replaced, so anything set in it earlier is lost. This is why the test
    // is read before every other part.
    request = MakeRequest(test->kind);
    return true;
}

bool ParseTailName(const std::string& field, const std::string& text, CriterionRequest& request,
                   std::string& message, const Wording& words) {
    // A tail name that is known but not offered by the test gets its own message, apart from a
    // name that is no tail at all. The request must already hold its test; without one each known
    // tail is refused. The tail is changed on success alone.
    for (Tail tail : {Tail::TwoSided, Tail::Lower, Tail::Upper}) {
        // The window's word for two-sided.
        if (text != TailOption(tail) && !(tail == Tail::TwoSided && text == "both"))
            continue;
        if (!request.test || !OffersTail(*request.test, tail)) {
            //: %1 is the part's name (tail), %2 the tail as typed, %3 the test's name and %4
            //: its tails: "tail two-sided is not one of the fisher test's: lower or upper".
            message = FillIn(words.Say("Request", "%1 %2 is not one of the %3 test's: %4"),
                             {field, text, request.test ? request.test->option : "",
                              request.test ? TailNames(*request.test, words) : ""});
            return false;
        }
        request.tail = tail;
        return true;
    }
    //: The tails' names stay as they are typed.
    message =
        FillIn(words.Say("Request", "%1 must be two-sided (or both), lower or upper, not '%2'"),
               {field, text});
    return false;
}

namespace {

// The method's names; an alias after the names proper.
const struct {
    const char* name;
    Method method;
    // An alias is accepted by ParseMethodName but left out of MethodNames, so it works without
    // being offered.
    bool alias;
} kMethods[] = {{"default", Method::Default, false},
                {"search", Method::Search, false},
                {"exact", Method::Exact, false},
                // The name of an earlier default, for the scripts that name it.
                {"checked", Method::Default, true}};

} // namespace

std::vector<std::string> MethodNames() {
    std::vector<std::string> names;
    for (const auto& m : kMethods) {
        if (!m.alias)
            names.push_back(m.name);
    }
    return names;
}

// Matches the exact spelling, aliases included, and leaves method alone on a refusal. The message
// spells the names out instead of taking them from kMethods, so a new row there needs a change in
// that sentence too.
bool ParseMethodName(const std::string& field, const std::string& text, Method& method,
                     std::string& message, const Wording& words) {
    for (const auto& m : kMethods) {
        if (text == m.name) {
            method = m.method;
            return true;
        }
    }
    //: The methods' names stay as they are typed.
    message = FillIn(words.Say("Request", "%1 must be default, search or exact, not '%2'"),
                     {field, text});
    return false;
}

// Takes no Wording, unlike its neighbours, so the sentence around the names is the same in every
// language. The names come from TableFormatNames, and format is left alone on a refusal.
bool ParseFormatName(const std::string& field, const std::string& text, TableFormat& format,
                     std::string& message) {
    for (const TableFormatEntry& entry : TableFormatEntries()) {
        if (text == entry.name) {
            format = entry.format;
            return true;
        }
    }
    message = field + " must be " + TableFormatNames() + ", not '" + text + "'";
    return false;
}

bool ParseNoncentrality(const std::string& field, const std::string& text,
                        CriterionRequest& request, std::string& message, const Wording& words) {
    // The test must be set by now, as it is used without a check, and the degrees of freedom must
    // already be read, as they are compared with infinity below.
    const Criterion& test = *request.test;
    if (!test.noncentral) {
        message =
            FillIn(words.Say("Request", "%1 is not for the %2 test, which has no noncentral form"),
                   {field, test.option});
        return false;
    }
    const NoncentralForm& form = *test.noncentral;
    double value = 0;
    // The range is tested as "not inside" rather than "below or above", so a NaN, for which every
    // comparison is false, would be refused as well. The empty text is caught first because it
    // would otherwise read as 0.
    if (text.empty() || !ParseTypedNumber(value, text, ListInfinity::Refused) ||
        !(value >= form.minimum && value <= form.maximum)) {
        message = FillIn(words.Say("Request", "%1 must be a number from %2 to %3, not '%4'"),
                         {field, Shown(form.minimum), Shown(form.maximum), text});
        return false;
    }
    // A noncentrality of 0 is the central distribution, which may have infinite degrees of
    // freedom: with f1 = inf, ncp 0 passes and ncp 2 is refused. f2 counts just for a test that
    // has two.
    if (value != 0 && (std::isinf(request.f1) || (test.dofCount == 2 && std::isinf(request.f2)))) {
        message = FillIn(words.Say("Request", "%1 needs finite degrees of freedom: the "
                                              "noncentral %2 has no limit at inf"),
                         {field, test.option});
        return false;
    }
    request.ncp = value;
    return true;
}

// Reads one required number, a probability or a statistic as the flag says. A part that is absent,
// empty, no number or out of range each gets its own message; missing is the caller's phrase for
// what the part is for, used in the first two.
bool ParseNumberPart(const std::map<std::string, std::string>& parts, const std::string& field,
                     const std::string& missing, bool probability, double& value,
                     std::string& message, const Wording& words) {
    const auto it = parts.find(field);
    if (it == parts.end()) {
        message = FillIn(words.Say("Request", "%1 is required: %2"), {field, missing});
        return false;
    }
    // Said apart from a mistyped number: a step left out.
    const std::string& text = it->second;
    if (text.empty()) {
        message = FillIn(words.Say("Request", "%1 is empty: %2"), {field, missing});
        return false;
    }
    const FieldError error =
        probability ? ParseProbability(text, value) : ParseStatistic(text, value);
    if (error == FieldError::NotANumber) {
        // Exponents are numbers too (1e-100); only the decimal comma is meant here.
        message = FillIn(
            probability
                ? words.Say("Request",
                            "%1 must be a decimal number with a full stop (0.95 or 1e-5), not '%2'")
                : words.Say("Request", "%1 must be a decimal number with a full stop (2.3, 1e-5 "
                                       "or inf), not '%2'"),
            {field, text});
        return false;
    }
    // For a statistic this comes from overflow alone, hence the message about the largest number.
    // A probability gets here for 1.5 as well as for 1e400.
    if (error == FieldError::OutOfRange) {
        // Looks at the last five characters, because field carries the prefix: "--alpha" has
        // seven, and from position 2 on it reads "alpha". It chooses between the words level and
        // probability; the check is the same.
        const bool level = field.size() >= 5 && field.compare(field.size() - 5, 5, "alpha") == 0;
        message = FillIn(
            !probability ? words.Say("Request", "%1 is out of range: '%2' lies beyond the largest "
                                                "number (about 1.8e308)")
            : level      ? words.Say("Request", "%1 must be a level from 0 to 1, not '%2'")
                         : words.Say("Request", "%1 must be a probability from 0 to 1, not '%2'"),
            {field, text});
        return false;
    }
    return true;
}

bool ParseProbabilityOrLevel(const std::map<std::string, std::string>& parts,
                             const std::string& prefix, CriterionRequest& request,
                             std::string& message, const Wording& words) {
    const std::string p = prefix + "p";
    const std::string alpha = prefix + "alpha";
    // Without alpha, p becomes the required part, so a request with neither is told that p is
    // missing, and the hint names alpha as the other choice.
    if (parts.count(alpha) == 0)
        return ParseNumberPart(
            parts, p,
            //: What a missing p is for; %1 is the name of the other part (alpha).
            FillIn(words.Say("Request", "a probability from 0 to 1 (or %1, the level of a test)"),
                   {alpha}),
            true, request.probability, message, words);
    if (parts.count(p)) {
        message = FillIn(words.Say("Request", "%1 and %2 are two ways to say one area: give one "
                                              "of them"),
                         {p, alpha});
        return false;
    }
    // Read into a local first, so a refused alpha never reaches the request. When ParseRequest
    // calls this, the tail is already chosen and SetLevel gets the request with it.
    double level = 0;
    if (!ParseNumberPart(parts, alpha, words.Say("Request", "the level of the test, from 0 to 1"),
                         true, level, message, words))
        return false;
    SetLevel(request, level);
    return true;
}

bool ParseRequest(const std::map<std::string, std::string>& parts, const std::string& prefix,
                  RequestAsks asks, CriterionRequest& request, std::string& message,
                  const Wording& words) {
    // Null means the part was not given; a part given as empty text is a pointer to that text, so
    // it goes on to its reader and is refused there instead of being passed over. The pointer
    // points into parts.
    const auto text = [&](const char* name) -> const std::string* {
        const auto it = parts.find(prefix + name);
        return it == parts.end() ? nullptr : &it->second;
    };
    const std::string* testName = text("test");
    if (!testName) {
        message = FillIn(words.Say("Request", "%1 is required: %2"),
                         {prefix + "test", TestNames(", ", Or(words).c_str())});
        return false;
    }
    if (!ParseTestName(prefix + "test", *testName, request, message, words))
        return false;
    // A tail given outright is kept even beside alpha; LevelTail is asked just when the tail is
    // left out.
    if (const std::string* tail = text("tail")) {
        if (!ParseTailName(prefix + "tail", *tail, request, message, words))
            return false;
    } else if (text("alpha")) {
        // alpha is where the test rejects: two-sided for t and z, upper for chi-square and F.
        request.tail = LevelTail(*request.test);
    }
    const Criterion& test = *request.test;
    // A degrees of freedom that the test does not have is a mistake to say.
    const char* const dofNames[] = {"f1", "f2"};
    // Starts at the first name the test does not use: with one degrees of freedom f2 is refused,
    // with none both f1 and f2 are, and with two the loop does not run.
    for (int k = test.dofCount; k < 2; ++k) {
        if (text(dofNames[k])) {
            message = test.dofCount == 1
                          ? FillIn(words.Say("Request", "%1 is not for the %2 test, which takes "
                                                        "%3 alone"),
                                   {prefix + dofNames[k], test.option, prefix + "f1"})
                          : FillIn(words.Say("Request", "%1 is not for the %2 test, which takes "
                                                        "no degrees of freedom"),
                                   {prefix + dofNames[k], test.option});
            return false;
        }
    }
    // Pointers to the two fields let one loop fill f1 and f2 in place, in the same order as
    // dofNames.
    double* const values[] = {&request.f1, &request.f2};
    for (int k = 0; k < test.dofCount; ++k) {
        const std::string* dof = text(dofNames[k]);
        // A part left out and one that cannot be accepted share a message, which states the range.
        // The null check must stay first, since the text is dereferenced right after it.
        if (!dof || ParseDof(test, k, *dof, *values[k]) != FieldError::None) {
            message =
                k == 1 ? FillIn(words.Say("Request", "%1 of the %2 test must be %3"),
                                {prefix + dofNames[k], test.option, DofRangeText(test, k, words)})
                       : FillIn(words.Say("Request", "%1 must be %2"),
                                {prefix + dofNames[k], DofRangeText(test, k, words)});
            return false;
        }
    }
    // Must follow the loop above, because a nonzero ncp is checked against the f1 and f2 just
    // read.
    if (const std::string* ncp = text("ncp")) {
        if (!ParseNoncentrality(prefix + "ncp", *ncp, request, message, words))
            return false;
    }
    switch (asks) {
    case RequestAsks::Value:
        return ParseProbabilityOrLevel(parts, prefix, request, message, words);
    case RequestAsks::Probability:
        return ParseNumberPart(parts, prefix + "x",
                               words.Say("Request", "the statistic whose probability is wanted"),
                               false, request.statistic, message, words);
    // A request for the distribution itself needs neither p, alpha nor x, so it is complete with
    // the test, its degrees of freedom, tail and noncentrality.
    case RequestAsks::Distribution:
        break;
    }
    return true;
}
