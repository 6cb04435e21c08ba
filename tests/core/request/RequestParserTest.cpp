// The one request parser, as every front end reaches it: named parts, the descriptions'
// ranges, and the messages that name the part as the caller spells it.

#include "core/request/RequestParser.h"

#include "core/math/CriterionRegistry.h"
#include "core/math/ExactQuantile.h"
#include "core/power/Power.h"
#include "core/request/RegistryJson.h"
#include "core/result/CriterionText.h"
#include "core/tables/TableFormats.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>

namespace {

// Drives ParseRequest from a map of named parts to a filled CriterionRequest and checks both
// outcomes: a message on refusal, the fields on success. One table of refusals feeds two
// parameterized tests, the first comparing the English message exactly, the second repeating the
// call with a stub translation to catch words that bypass it. Further tests call the single-field
// parsers directly, search the JSON of RegistryJson for the tests, power designs and table
// formats, and carry a parsed request through to its value and text.
struct Refused {
    // Becomes the last part of the gtest name, so it must be unique in the table and hold just
    // letters, digits and underscores.
    const char* name;
    std::map<std::string, std::string> parts;
    // Decides which number is read: p or alpha for Value, x for Probability.
    RequestAsks asks;
    const char* message;
};

// gtest finds this by argument-dependent lookup, so it has to sit in the namespace of Refused;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

class RequestRefusal : public testing::TestWithParam<Refused> {};

TEST_P(RequestRefusal, NamesThePartAsTheCallerSpellsIt) {
    const Refused& c = GetParam();
    CriterionRequest request;
    std::string message;
    // The second argument is the prefix on the caller's part names: none here, "--" for a command
    // line. With no Wording passed, the message comes back in the English the table holds.
    EXPECT_FALSE(ParseRequest(c.parts, "", c.asks, request, message));
    EXPECT_EQ(message, c.message);
}

// A wording that keeps only the places of a pattern: what is left of a message is what no
// translation touches.
std::string PlacesOnly(const char*, const char* source) {
    // Collects the places in the order the pattern uses them: "tail %2 is not one of %1" gives
    // "%2|%1", and a pattern without places gives an empty string.
    std::string places;
    for (const char* c = source; *c; ++c) {
        // A place is % and one digit from 1 to 9. The bar keeps two filled-in texts from running
        // together: student and f1 become "student|f1", which splits into two known words, where
        // "studentf1" would be an unknown one.
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9')
            places += std::string(places.empty() ? "" : "|") + c[0] + c[1];
    }
    return places;
}

// Every word of a refusal comes from its translation, but for the names of the parts, the
// tests, tails and methods, and the text as typed (a page in German says it all in German).
TEST_P(RequestRefusal, SaysEveryWordInTheCallersLanguage) {
    const Refused& c = GetParam();
    CriterionRequest request;
    std::string message;
    // With the stub the words of a pattern vanish, so what stays is the text put into its places
    // and any word added outside the translation.
    EXPECT_FALSE(
        ParseRequest(c.parts, "", c.asks, request, message, zavrilon::Wording(PlacesOnly)));
    // The words allowed to survive. A new test, tail or part name that reaches a message has to be
    // added here, or its row fails.
    std::set<std::string> names = {"student", "chi-square", "fisher", "normal", "two-sided",
                                   "lower",   "upper",      "test",   "tail",   "f1",
                                   "f2",      "p",          "alpha",  "x",      "ncp"};
    // Typed text is quoted back unchanged, so 'gauss' or '1e400' is allowed for its own row. The
    // keys need no adding, as the names used in the table are in the set already.
    for (const auto& [name, text] : c.parts)
        names.insert(text);
    std::string word;
    // The added space ends the last word; without it a word at the very end of the message would
    // never be checked.
    for (const char ch : message + " ") {
        // The hyphen counts as a letter to keep chi-square and two-sided whole. The cast is needed
        // because isalnum is undefined for a negative char, which a UTF-8 byte can be.
        if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '-') {
            word += ch;
            continue;
        }
        // A full stop splits words, so 1.5 arrives as the two numbers 1 and 5. 1e4 holds a letter,
        // is no number here, and passes as typed text.
        const bool number =
            !word.empty() && word.find_first_not_of("0123456789-.") == std::string::npos;
        EXPECT_TRUE(word.empty() || number || names.count(word))
            << "'" << word << "' not translated in: " << message;
        word.clear();
    }
}

// One message comes back even where more is amiss, so the rows also fix the order of the checks:
// tail_not_offered lacks f1, f2 and p, yet hears about the tail, and f1_inf_for_chi_square hears
// about f1, not the absent p. Limits belong to the test: chi-square's f1 ends at 1000, while
// fisher's f2 may be inf unless an ncp is given. An ncp of -1 is refused for chi-square, whose
// range starts at 0, though it lies within student's -1000 to 1000.
INSTANTIATE_TEST_SUITE_P(
    Request, RequestRefusal,
    testing::Values(Refused{"no_test",
                            {{"p", "0.95"}},
                            RequestAsks::Value,
                            "test is required: student, chi-square, fisher or normal"},
                    Refused{"unknown_test",
                            {{"test", "gauss"}},
                            RequestAsks::Value,
                            "test must be student, chi-square, fisher or normal, not 'gauss'"},
                    Refused{"tail_not_offered",
                            {{"test", "fisher"}, {"tail", "two-sided"}},
                            RequestAsks::Value,
                            "tail two-sided is not one of the fisher test's: lower or upper"},
                    Refused{"f2_for_student",
                            {{"test", "student"}, {"f1", "4"}, {"f2", "5"}},
                            RequestAsks::Value,
                            "f2 is not for the student test, which takes f1 alone"},
                    Refused{"f1_inf_for_chi_square",
                            {{"test", "chi-square"}, {"f1", "inf"}},
                            RequestAsks::Value,
                            "f1 must be a number from 1 to 1000"},
                    Refused{"f2_zero",
                            {{"test", "fisher"}, {"f1", "4"}, {"f2", "0"}},
                            RequestAsks::Value,
                            "f2 of the fisher test must be a number from 1 to 1000, or inf"},
                    Refused{"p_missing",
                            {{"test", "normal"}},
                            RequestAsks::Value,
                            "p is required: a probability from 0 to 1 (or alpha, the level of a "
                            "test)"},
                    Refused{"p_and_alpha",
                            {{"test", "normal"}, {"p", "0.95"}, {"alpha", "0.05"}},
                            RequestAsks::Value,
                            "p and alpha are two ways to say one area: give one of them"},
                    Refused{"alpha_above_1",
                            {{"test", "normal"}, {"alpha", "2"}},
                            RequestAsks::Value,
                            "alpha must be a level from 0 to 1, not '2'"},
                    Refused{"p_above_1",
                            {{"test", "normal"}, {"p", "1.5"}},
                            RequestAsks::Value,
                            "p must be a probability from 0 to 1, not '1.5'"},
                    Refused{"ncp_for_normal",
                            {{"test", "normal"}, {"ncp", "1"}, {"p", "0.9"}},
                            RequestAsks::Value,
                            "ncp is not for the normal test, which has no noncentral form"},
                    Refused{"ncp_negative_lambda",
                            {{"test", "chi-square"}, {"f1", "3"}, {"ncp", "-1"}, {"p", "0.9"}},
                            RequestAsks::Value,
                            "ncp must be a number from 0 to 1000, not '-1'"},
                    Refused{"ncp_beyond_delta",
                            {{"test", "student"}, {"f1", "3"}, {"ncp", "1e4"}, {"p", "0.9"}},
                            RequestAsks::Value,
                            "ncp must be a number from -1000 to 1000, not '1e4'"},
                    Refused{"ncp_at_infinite_dof",
                            {{"test", "fisher"}, {"f1", "3"}, {"f2", "inf"}, {"ncp", "2"}},
                            RequestAsks::Distribution,
                            "ncp needs finite degrees of freedom: the noncentral fisher has no "
                            "limit at inf"},
                    Refused{"x_empty",
                            {{"test", "normal"}, {"x", ""}},
                            RequestAsks::Probability,
                            "x is empty: the statistic whose probability is wanted"},
                    Refused{"tail_unknown",
                            {{"test", "student"}, {"tail", "left"}},
                            RequestAsks::Value,
                            "tail must be two-sided (or both), lower or upper, not 'left'"},
                    Refused{"f1_for_normal",
                            {{"test", "normal"}, {"f1", "4"}},
                            RequestAsks::Value,
                            "f1 is not for the normal test, which takes no degrees of freedom"},
                    Refused{"p_empty",
                            {{"test", "normal"}, {"p", ""}},
                            RequestAsks::Value,
                            "p is empty: a probability from 0 to 1 (or alpha, the level of a "
                            "test)"},
                    Refused{"alpha_empty",
                            {{"test", "normal"}, {"alpha", ""}},
                            RequestAsks::Value,
                            "alpha is empty: the level of the test, from 0 to 1"},
                    Refused{"p_two_commas",
                            {{"test", "normal"}, {"p", "0,9,5"}},
                            RequestAsks::Value,
                            "p must be a decimal number with a full stop (0.95 or 1e-5), not "
                            "'0,9,5'"},
                    Refused{"x_beyond_the_doubles",
                            {{"test", "normal"}, {"x", "1e400"}},
                            RequestAsks::Probability,
                            "x is out of range: '1e400' lies beyond the largest number (about "
                            "1.8e308)"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST(Request, ReadsEveryPartFromItsName) {
    CriterionRequest request;
    std::string message;
    // The keys carry the same "--" that is passed as the prefix, so the parser can match them to
    // its bare names.
    ASSERT_TRUE(ParseRequest({{"--test", "fisher"},
                              {"--f1", "13.7"},
                              {"--f2", "inf"},
                              {"--tail", "upper"},
                              {"--p", "0,05"}},
                             "--", RequestAsks::Value, request, message))
        << message;
    // Compares pointers, so the request must refer to the registry's own entry, not to a copy of
    // it.
    EXPECT_EQ(request.test, FindCriterion(Fisher));
    EXPECT_EQ(request.f1, 13.7);
    EXPECT_TRUE(std::isinf(request.f2));
    EXPECT_EQ(request.tail, Tail::Upper);
    EXPECT_EQ(request.probability, 0.05) << "a decimal comma reads as the full stop";
    // Without a tail, the test's own.
    ASSERT_TRUE(ParseRequest({{"test", "student"}, {"f1", "4"}, {"x", "2"}}, "",
                             RequestAsks::Probability, request, message));
    // The request still held Upper from the first parse, so this also shows that a missing tail is
    // set to the test's own and not left over.
    EXPECT_EQ(request.tail, Tail::TwoSided);
    EXPECT_EQ(request.statistic, 2);
}

// alpha is the level where each test rejects, or in the tail given; "both" is two-sided.
TEST(Request, AlphaIsTheLevelWhereTheTestRejects) {
    // P is what the parser must derive from alpha = 0.05. Two-sided keeps the middle, 1 - 0.05 =
    // 0.95; a single tail keeps the level itself, 0.05, as the area in that tail.
    const struct {
        const char* test;
        const char* tail; // none when null
        Tail read;
        double P;
    } cases[] = {
        {"student", nullptr, Tail::TwoSided, 0.95}, {"normal", nullptr, Tail::TwoSided, 0.95},
        {"chi-square", nullptr, Tail::Upper, 0.05}, {"fisher", nullptr, Tail::Upper, 0.05},
        {"student", "both", Tail::TwoSided, 0.95},  {"student", "upper", Tail::Upper, 0.05},
        {"chi-square", "lower", Tail::Lower, 0.05},
    };
    for (const auto& c : cases) {
        // Starts from the parts of fisher, which takes both degrees of freedom, and removes those
        // the others would be refused for: f2 for student and chi-square, both for normal.
        std::map<std::string, std::string> parts = {
            {"test", c.test}, {"f1", "4"}, {"f2", "5"}, {"alpha", "0.05"}};
        if (std::string(c.test) != "fisher")
            parts.erase("f2");
        if (std::string(c.test) == "normal")
            parts.erase("f1");
        // Without a tail the key is left out, not given empty, so that the parser chooses.
        if (c.tail)
            parts["tail"] = c.tail;
        CriterionRequest request;
        std::string message;
        ASSERT_TRUE(ParseRequest(parts, "", RequestAsks::Value, request, message)) << message;
        EXPECT_EQ(request.tail, c.read) << c.test;
        // The level is kept beside the derived P, so that 0.05 given as alpha can be told from
        // 0.05 given as p.
        EXPECT_TRUE(request.hasLevel);
        EXPECT_EQ(request.level, 0.05);
        EXPECT_EQ(request.probability, c.P) << c.test;
    }
}

// The window keeps a number out of range, then refuses it; an empty P or statistic is no
// number, in every front end, and leaves the value as it was.
TEST(Request, FieldsAsTheWindowReadsThem) {
    // Student takes inf, while 1001 lies beyond its finite range; the cases below need both.
    const Criterion& t = *FindCriterion(Student);
    double value = 4;
    EXPECT_EQ(ParseDof(t, 0, "1001", value), FieldError::OutOfRange);
    // A number out of range is still stored, so a caller must look at the returned error before
    // using the value.
    EXPECT_EQ(value, 1001);
    EXPECT_EQ(ParseDof(t, 0, "", value), FieldError::NotANumber);
    EXPECT_EQ(ParseDof(t, 0, " INF", value), FieldError::None);
    EXPECT_TRUE(std::isinf(value));
    // Starts from something other than 0, to tell an untouched value from an empty text read as 0.
    value = 0.5;
    EXPECT_EQ(ParseProbability("", value), FieldError::NotANumber);
    EXPECT_EQ(value, 0.5) << "not read as 0";
    EXPECT_EQ(ParseProbability(" ", value), FieldError::NotANumber);
    EXPECT_EQ(ParseProbability("0", value), FieldError::None);
    EXPECT_EQ(value, 0);
    // A trailing space makes the text no number, although a leading one is accepted before INF
    // above.
    EXPECT_EQ(ParseProbability("0.95 ", value), FieldError::NotANumber);
    EXPECT_EQ(ParseProbability("1.0001", value), FieldError::OutOfRange);
    value = 4;
    EXPECT_EQ(ParseStatistic("", value), FieldError::NotANumber);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(ParseStatistic(" -INF", value), FieldError::None);
    EXPECT_EQ(value, -std::numeric_limits<double>::infinity());
}

// The page builds its menus from the same descriptions: every test, in menu order.
TEST(Request, TheRegistryAsDataHasEveryTest) {
    const std::string json = RegistryJson();
    std::size_t at = 0;
    for (const Criterion* test : AllCriteria()) {
        // Searches from the start, so a test out of order is still found and then fails the order
        // check.
        const std::size_t found = json.find("\"option\": \"" + std::string(test->option) + "\"");
        // Has to stop the test: npos is the largest size_t, so a missing option would pass the
        // order check below.
        ASSERT_NE(found, std::string::npos) << test->option;
        EXPECT_GT(found, at) << "menu order";
        at = found;
    }
    EXPECT_NE(json.find("\"maximum\": 1000, \"infinite\": true"), std::string::npos);
    EXPECT_NE(json.find("\"methods\": [\"default\", \"search\", \"exact\"]"), std::string::npos);
}

// The page and the window offer a noncentrality where a test has one, with its symbol and
// limits from the test's own form; the normal has none.
TEST(Request, TheRegistryAsDataHasTheNoncentralForms) {
    const std::string json = RegistryJson();
    // Cuts one test's noncentral object out of the JSON, from the first such key after the test's
    // option to the first closing brace. The object must therefore stay flat, with no braces
    // inside it.
    const auto formOf = [&](const char* option) {
        const std::size_t at = json.find("\"option\": \"" + std::string(option) + "\"");
        // Finds where the next test opens, by its line break, four spaces and brace, so this
        // depends on the layout of the JSON as well as its content.
        const std::size_t end = json.find("\n    {", at);
        const std::size_t form = json.find("\"noncentral\": ", at);
        // A key beyond the next test's start belongs to another test, and the result is then
        // empty. For the last entry end can be npos: a found key is below that, and a missing one,
        // npos too, is not.
        return form < end ? json.substr(form, json.find('}', form) - form + 1) : std::string();
    };
    EXPECT_EQ(formOf("student"),
              "\"noncentral\": {\"part\": \"ncp\", \"symbol\": \"δ\", \"name\": \"delta\", "
              "\"meaning\": \"noncentrality\", \"minimum\": -1000, \"maximum\": 1000, "
              "\"default\": 0, \"reachesBelowZero\": true, \"finiteDofs\": true}");
    for (const char* option : {"chi-square", "fisher"})
        EXPECT_NE(formOf(option).find("\"symbol\": \"λ\", \"name\": \"lambda\", "
                                      "\"meaning\": \"noncentrality\", \"minimum\": 0, "
                                      "\"maximum\": 1000, \"default\": 0, "
                                      "\"reachesBelowZero\": false"),
                  std::string::npos)
            << option;
    EXPECT_NE(json.find("\"noncentral\": null"), std::string::npos) << "the normal has none";
    // The limits are the parser's: one past them is refused.
    std::map<std::string, std::string> parts = {
        {"test", "student"}, {"f1", "10"}, {"p", "0.95"}, {"ncp", "-1000.5"}};
    CriterionRequest request;
    std::string message;
    // -1000.5 is just past the minimum stated in the data; -1000 itself, tried next, is accepted.
    EXPECT_FALSE(ParseRequest(parts, "", RequestAsks::Value, request, message));
    parts["ncp"] = "-1000";
    EXPECT_TRUE(ParseRequest(parts, "", RequestAsks::Value, request, message)) << message;
}

// The page's power form is built from the designs as data: every design, in order, with
// what it takes.
TEST(Request, TheRegistryAsDataHasEveryPowerDesign) {
    const std::string json = RegistryJson();
    // The tests carry option keys too, so the search begins where the designs do.
    std::size_t at = json.find("\"powerDesigns\": [");
    ASSERT_NE(at, std::string::npos);
    for (const PowerDesignInfo& design : PowerDesigns()) {
        // Searching onward from the design before means that one out of order is not found, so a
        // missing and a misplaced design fail alike.
        const std::size_t found =
            json.find("{\"option\": \"" + std::string(design.option) + "\"", at);
        ASSERT_NE(found, std::string::npos) << design.option;
        at = found;
    }
    // 0.10000000000000001 is 0.1 written with 17 significant digits, enough to read back the same
    // double.
    EXPECT_NE(json.find("\"option\": \"anova\", \"testName\": \"one-way ANOVA F test\", "
                        "\"effectSymbol\": \"f\", \"small\": 0.10000000000000001"),
              std::string::npos);
    EXPECT_NE(json.find("\"groups\": true, \"dof\": false, \"predictors\": false, "
                        "\"ratio\": false, \"tails\": false, \"nMeaning\": \"per group\"}"),
              std::string::npos);
}

// The page's format menu and downloads come from the formats as data: every format, in the
// help's order, with its number, label, extension and MIME type.
TEST(Request, TheRegistryAsDataHasEveryTableFormat) {
    const std::string json = RegistryJson();
    std::size_t at = json.find("\"formats\": [");
    ASSERT_NE(at, std::string::npos);
    for (const TableFormatEntry& format : TableFormatEntries()) {
        const std::size_t found = json.find("{\"name\": \"" + std::string(format.name) + "\"", at);
        ASSERT_NE(found, std::string::npos) << format.name;
        at = found;
    }
    // Whole entries, so a change to one field shows. The codes run 0, 4, 3, 1, 2 down this list: a
    // format's number is not its place in the menu. html and html5 share extension and MIME type,
    // and differ in name, code, label and classicPage.
    const char* const expected[] = {
        "{\"name\": \"html\", \"code\": 0, \"label\": \"HTML page\", \"extension\": \"html\", "
        "\"mimeType\": \"text/html\", \"classicPage\": true}",
        "{\"name\": \"html5\", \"code\": 4, \"label\": \"Modern HTML page\", \"extension\": "
        "\"html\", \"mimeType\": \"text/html\", \"classicPage\": false}",
        "{\"name\": \"latex\", \"code\": 3, \"label\": \"LaTeX\", \"extension\": \"tex\", "
        "\"mimeType\": \"application/x-tex\", \"classicPage\": false}",
        "{\"name\": \"csv\", \"code\": 1, \"label\": \"CSV\", \"extension\": \"csv\", "
        "\"mimeType\": \"text/csv\", \"classicPage\": false}",
        "{\"name\": \"markdown\", \"code\": 2, \"label\": \"Markdown\", \"extension\": \"md\", "
        "\"mimeType\": \"text/markdown\", \"classicPage\": false}",
    };
    for (const char* entry : expected)
        EXPECT_NE(json.find(entry), std::string::npos) << entry;
}

} // namespace

// The noncentrality travels with the request to every value, and the texts state it.
TEST(Request, NoncentralityReachesTheValueAndTheText) {
    CriterionRequest request;
    std::string message;
    ASSERT_TRUE(ParseRequest(
        {{"test", "student"}, {"f1", "10"}, {"ncp", "2"}, {"p", "0.95"}, {"tail", "upper"}}, "",
        RequestAsks::Value, request, message))
        << message;
    EXPECT_EQ(request.ncp, 2);
    // The default method must pass ncp on to the exact quantile, where it is the last argument;
    // the two doubles have to be identical.
    EXPECT_EQ(CriterionValue(request), ExactQuantile(Student, 10, 0, 0.95, Tail::Upper, 2));
    // P = 0.95 in the upper tail asks for the value that 95% of the distribution exceeds, hence
    // the small 0.359 although δ = 2 moves the density to the right. Lines are parted by \r\n,
    // with none after the last.
    EXPECT_EQ(CalculateCriterion(request), "The function is Student criterion\r\n"
                                           "P=0.95;  f1=10;  δ=2;  upper tail\r\n"
                                           "The criterion value = 0.359");
    // The search knows the central density only: the value is the exact one, said so.
    request.method = Method::Search;
    EXPECT_EQ(ValuesMethod(request), Method::Exact);
    // The word "exact" is absent from the default text above and appears here, so the reader
    // learns that the search asked for was not used.
    EXPECT_NE(CalculateCriterion(request).find("The exact criterion value = 0.359"),
              std::string::npos);
    // 0 is the test itself, named nowhere.
    request.ncp = 0;
    // Back to the default method, so that the text differs from the first one by ncp alone.
    request.method = Method::Default;
    EXPECT_EQ(CalculateCriterion(request).find("δ"), std::string::npos);
}
