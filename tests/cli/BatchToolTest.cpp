/*
 * Runs the batch tool inside the test process and pins down what a user gets from it: the status,
 * standard output and standard error, in many tests compared to the last character. RunTool hands
 * the arguments to RunBatchTool with two string streams and returns an Outcome. Most tests are a
 * table of argument lists beside the expected text and a loop that runs them. Those that write
 * pages use the BatchTable fixture, whose scratch folder lets them compare files with the golden
 * ones and check that a refused run left nothing behind.
 */
#include "cli/BatchTool.h"

#include "../ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What one run gave. The two streams are kept apart because several tests ask that a result stays
// off standard error and a message off standard output.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The list starts with the command, without a program name before it. A table sent to "-" lands in
// out like other results, so no file is needed to look at it.
Outcome RunTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    // The run is finished before the streams are read, so the Outcome holds their complete text.
    const int status = RunBatchTool(args, out, err);
    return {status, out.str(), err.str()};
}

// A misuse and the full answer to it. Standard output has no field, because the test expects it to
// be empty in each case.
struct MessageCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* err; // the whole of standard error
};

// GoogleTest finds this through the namespace of its argument and uses it where it shows a
// parameter. Without it the bytes of the struct would be printed, pointers included, which change
// from run to run.
void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.name;
}

// Each misuse is called what it is.
const MessageCase kMessages[] = {
    {"UnexpectedArgument",
     {"value", "--test", "student", "--f1", "4", "--p", "0.95", "extra"},
     kBatchRefused,
     "zavrilon-cli: unexpected argument 'extra' (see --help)\n"},
    {"UnexpectedArgumentFirst",
     {"value", "extra", "--test", "student", "--f1", "4", "--p", "0.95"},
     kBatchRefused,
     "zavrilon-cli: unexpected argument 'extra' (see --help)\n"},
    {"FlagOfAnotherCommand",
     {"probability", "--test", "student", "--f1", "4", "--x", "2", "--exact"},
     kBatchRefused,
     "zavrilon-cli: unknown option '--exact' (see --help)\n"},
    {"FlagGivenAValue",
     {"value", "--test", "student", "--f1", "4", "--p", "0.95", "--exact=yes"},
     kBatchRefused,
     "zavrilon-cli: --exact takes no value, not 'yes'\n"},
    {"SingleDash",
     {"value", "--test", "student", "--f1", "4", "--p", "0.95", "-x"},
     kBatchRefused,
     "zavrilon-cli: unknown option '-x' (see --help)\n"},
    {"MissingValue",
     {"value", "--test", "student", "--f1", "4", "--p"},
     kBatchRefused,
     "zavrilon-cli: missing value for --p (see --help)\n"},
    {"VersionWithMore",
     {"--version", "extra"},
     kBatchRefused,
     "zavrilon-cli: unexpected argument 'extra': --version takes none\n"},
    {"BlankOnlyIsEmpty",
     {"value", "--test", "student", "--f1", "4", "--p", " "},
     kBatchRefused,
     "zavrilon-cli: --p is empty: a probability from 0 to 1 (or --alpha, the level of a test)\n"},
    {"PAndAlpha",
     {"value", "--test", "student", "--f1", "4", "--p", "0.95", "--alpha", "0.05"},
     kBatchRefused,
     "zavrilon-cli: --p and --alpha are two ways to say one area: give one of them\n"},
    {"AlphaOutOfRange",
     {"value", "--test", "student", "--f1", "4", "--alpha", "5"},
     kBatchRefused,
     "zavrilon-cli: --alpha must be a level from 0 to 1, not '5'\n"},
    {"AlphaIsNoProbabilityOfX",
     {"probability", "--test", "student", "--f1", "4", "--x", "2", "--alpha", "0.05"},
     kBatchRefused,
     "zavrilon-cli: unknown option '--alpha' (see --help)\n"},
    {"TableListsOfPAndAlpha",
     {"table", "--test", "student", "--p", "0.95", "--alpha", "0.05", "--output", "-"},
     kBatchRefused,
     "zavrilon-cli: --p and --alpha are two ways to say the areas: give one of them\n"},
    {"ListItemAndWhy",
     {"table", "--test", "student", "--dof", "1;x;3", "--output", "-"},
     kBatchRefused,
     "zavrilon-cli: --dof: Error in 2 value: x is not a number\n"},
    {"EscapedListItem",
     {"table", "--test", "student", "--p", "0.5;\x1b[31m", "--output", "-"},
     kBatchRefused,
     "zavrilon-cli: --p: Error in 2 value: \\033[31m is not a number\n"},
    {"PowerPictureOfAnotherFormat",
     {"power", "--design", "paired", "--effect", "0.5", "--n", "20", "--picture", "p.jpg"},
     kBatchRefused,
     "zavrilon-cli: --picture must end in .png or .svg, not 'p.jpg'\n"},
    {"PowerCurveOfAnotherFormat",
     {"power", "--design", "paired", "--effect", "0.5", "--n", "20", "--curve", "c.txt"},
     kBatchRefused,
     "zavrilon-cli: --curve must end in .csv, .png or .svg, or be - for the CSV on standard "
     "output, not 'c.txt'\n"},
    {"PowerPictureAndCurveInOneFile",
     {"power", "--design", "paired", "--effect", "0.5", "--n", "20", "--picture", "a.png",
      "--curve", "a.png"},
     kBatchRefused,
     "zavrilon-cli: --picture and --curve name the same file: 'a.png'\n"},
    {"PowerCurveAgainstWithoutCurve",
     {"power", "--design", "paired", "--effect", "0.5", "--n", "20", "--curve-against", "n"},
     kBatchRefused,
     "zavrilon-cli: --curve-against is for --curve: without a curve there is nothing to draw "
     "against\n"},
    {"PowerCurveAgainstSomethingElse",
     {"power", "--design", "paired", "--effect", "0.5", "--n", "20", "--curve", "c.csv",
      "--curve-against", "alpha"},
     kBatchRefused,
     "zavrilon-cli: --curve-against must be n or effect, not 'alpha'\n"},
    {"PowerWidthWithoutPicture",
     {"power", "--design", "paired", "--effect", "0.5", "--n", "20", "--curve", "c.csv", "--width",
      "800"},
     kBatchRefused,
     "zavrilon-cli: --width is for --picture or a --curve picture (.png or .svg)\n"},
    {"PowerCurveOnStandardOutputWithNumber",
     {"power", "--design", "paired", "--effect", "0.5", "--n", "20", "--curve", "-", "--number"},
     kBatchRefused,
     "zavrilon-cli: --number and --curve - both print on standard output: give one\n"},
};

// Makes each row of kMessages a test of its own, so one wrong message does not hide the others and
// can be run alone by its name.
class BatchMessages : public testing::TestWithParam<MessageCase> {};

// Compares the whole message, so a change of wording in the tool has to be repeated in kMessages.
// The empty standard output matters to scripts that read the result from there.
TEST_P(BatchMessages, SayWhatIsWrong) {
    const MessageCase& c = GetParam();
    const Outcome o = RunTool(c.args);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.out, "");
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Misuse, BatchMessages, testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

// Blanks around a number are passed over at both ends, as around a list's items.
TEST(BatchTool, BlanksAroundANumberArePassedOverAtBothEnds) {
    // Twelve combinations of blanks before, after and around the two numbers, a tab among them.
    // Each must give the 2.776 of the plain arguments, which is the first combination.
    for (const char* p : {"0.95", " 0.95", "0.95 ", "\t0.95 "}) {
        for (const char* f1 : {"4", " 4", "4 "}) {
            const Outcome o =
                RunTool({"value", "--test", "student", "--f1", f1, "--p", p, "--number"});
            EXPECT_EQ(o.status, kBatchOk) << "'" << p << "' '" << f1 << "': " << o.err;
            EXPECT_EQ(o.out, "2.776\n") << "'" << p << "' '" << f1 << "'";
        }
    }
    // --digits is read with the same tolerance: "4 " is 4, so 2.776 becomes 2.7764.
    const Outcome digits = RunTool(
        {"value", "--test", "student", "--f1", "4", "--p", "0.95", "--number", "--digits", "4 "});
    EXPECT_EQ(digits.out, "2.7764\n") << digits.err;
}

TEST(BatchTool, PrintsTheResultTextInLfLines) {
    // The whole text is compared, so a carriage return before a line break, or a missing break at
    // the end, would fail.
    const Outcome fisher =
        RunTool({"value", "--test", "fisher", "--f1", "4", "--f2", "5", "--p", "0.95"});
    EXPECT_EQ(fisher.status, kBatchOk);
    EXPECT_EQ(fisher.out, "The function is Fisher criterion\nP=0.95;  f1=4;  f2=5\nThe "
                          "criterion value = 5.192\n");
    EXPECT_EQ(fisher.err, "");

    // The same options in their other spelling, with = between name and value. P was typed as 1e-1
    // and is shown as 0.1, and f1 = 1000 is the upper end of the range and still accepted.
    const Outcome student = RunTool({"value", "--test=student", "--f1=1000", "--p=1e-1"});
    EXPECT_EQ(student.status, kBatchOk);
    EXPECT_EQ(student.out,
              "The function is Student criterion\nP=0.1;  f1=1000\nThe criterion value = 0.126\n");
}

TEST(BatchTool, RefusesBadInputWithOneLineAndStatusTwo) {
    // Missing parts come first, then values just outside their ranges: 0, 0.5 and 1001 for degrees
    // of freedom that go from 1 to 1000, 1.0001 and -0.1 for P. --digits 4 is refused without
    // --number, and 18 and -1 lie outside the range whose ends, 0 and 17, are accepted in another
    // test.
    const std::vector<std::vector<std::string>> refused = {
        {},
        {"table"},
        {"value"},
        {"value", "--test", "gauss", "--f1", "4", "--p", "0.95"},
        {"value", "--test", "student", "--p", "0.95"},
        {"value", "--test", "student", "--f1", "0", "--p", "0.95"},
        {"value", "--test", "student", "--f1", "1001", "--p", "0.95"},
        {"value", "--test", "student", "--f1", "0.5", "--p", "0.95"},
        {"value", "--test", "student", "--f1", "-inf", "--p", "0.95"},
        {"value", "--test", "chi-square", "--f1", "inf", "--p", "0.95"},
        {"value", "--test", "student", "--f1", "nan", "--p", "0.95"},
        {"value", "--test", "student", "--f1", "99999999999999999999", "--p", "0.95"},
        {"value", "--test", "fisher", "--f1", "4", "--p", "0.95"},
        {"value", "--test", "fisher", "--f1", "4", "--f2", "0", "--p", "0.95"},
        {"value", "--test", "student", "--f1", "4"},
        {"value", "--test", "student", "--f1", "4", "--p", "1.0001"},
        {"value", "--test", "student", "--f1", "4", "--p", "-0.1"},
        {"value", "--test", "student", "--f1", "4", "--p", "0,9,5"},
        {"value", "--test", "student", "--f1", "4", "--p", "nan"},
        {"value", "--test", "student", "--f1", "4", "--p", "0.95", "--colour", "red"},
        {"value", "--test", "student", "--f1"},
        {"value", "--test", "student", "--f1", "4", "--p", "0.95", "--digits", "4"},
        {"value", "--test", "student", "--f1", "4", "--p", "0.95", "--number", "--digits", "18"},
        {"value", "--test", "student", "--f1", "4", "--p", "0.95", "--number", "--digits", "-1"},
        {"value", "--test", "student", "--f1", "4", "--p", "0.95", "--number", "--digits"},
        {"value", "--test", "student", "--f1", "4", "--p", "0.95", "--exact=yes"},
        {"probability", "--test", "student", "--f1", "4"},
        {"probability", "--test", "student", "--f1", "4", "--x", "1e400"},
        {"probability", "--test", "fisher", "--f1", "4", "--x", "2"},
        {"probability", "--test", "student", "--f1", "4", "--x", "2", "--p", "0.95"},
        {"accuracy", "--format", "pdf"},
        {"accuracy", "--threads", "0"},
        // An option the test does not take is a mistake, not something to pass over.
        {"value", "--test", "chi-square", "--f1", "4", "--f2", "x", "--p", "0.95"},
        {"probability", "--test", "student", "--f1", "4", "--f2", "5", "--x", "2"},
        // So is an option given twice: which one was meant?
        {"value", "--test", "student", "--f1", "4", "--p", "0.95", "--p", "0.99"},
        {"value", "--test", "student", "--f1=4", "--f1", "4", "--p", "0.95"},
        {"value", "--exact", "--test", "student", "--f1", "4", "--p", "0.95", "--exact"},
        {"table", "--test", "student", "--output", "a.html", "--output", "b.html"},
        {"accuracy", "--threads", "2", "--threads=2"},
        {"value", "--test", "student", "--f1", "4", "--p", "0.95", "--tail", "left"},
        {"value", "--test", "chi-square", "--f1", "4", "--p", "0.95", "--tail", "two-sided"},
        {"probability", "--test", "fisher", "--f1", "4", "--f2", "5", "--x", "2", "--tail",
         "two-sided"},
        {"table", "--test", "chi-square", "--tail", "two-sided", "--output", "-"},
        {"value", "--test", "normal", "--f1", "4", "--p", "0.95"},
        {"value", "--test", "normal", "--f2", "4", "--p", "0.95"},
        {"probability", "--test", "normal", "--f1", "4", "--x", "2"},
        {"table", "--test", "normal", "--dof", "1;2", "--output", "-"},
    };
    for (const auto& args : refused) {
        const Outcome o = RunTool(args);
        // The arguments joined by blanks name the failing row, since the rows have no names of
        // their own.
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_EQ(o.status, kBatchRefused) << joined;
        EXPECT_EQ(o.out, "") << joined;
        // This has to stop the test. For an empty text find gives npos and size() - 1 wraps round
        // to the same number, so the one-line check below would pass.
        ASSERT_FALSE(o.err.empty()) << joined;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    }
}

TEST(BatchTool, HelpIsAskedWhereAnOptionStandsNotAsAValue) {
    // The runs only parse. Two of the accepted rows name a page -h or --help, and a full run would
    // write it into the working directory.
    const BatchToolMode parseOnly{true};
    // usage tells whether the help is expected. In the third row it is, although --colour is
    // unknown: the request for help comes first and wins over the mistake after it.
    const struct {
        std::vector<std::string> args;
        bool usage;
    } cases[] = {
        {{"--help"}, true},
        {{"table", "--test", "student", "--output", "page.html", "-h"}, true},
        {{"value", "--help", "--colour", "red"}, true},
        // A value that starts with a dash is the option's value: a file named -h.
        {{"table", "--test", "student", "--output", "-h"}, false},
        {{"table", "--test", "student", "--output", "--help"}, false},
        {{"table", "--test", "student", "--output=-h"}, false},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunBatchTool(c.args, out, err, parseOnly), kBatchOk) << c.args.back();
        // The left side is true when the output starts with the usage line, so one comparison
        // covers both kinds of row: help shown where asked for, and not shown where -h was a file
        // name.
        EXPECT_EQ(out.str().rfind("Usage: zavrilon-cli", 0) == 0, c.usage) << c.args.back();
        EXPECT_EQ(err.str(), "") << c.args.back();
    }
}

TEST(BatchTool, ControlCharactersOfTheInputAreShownEscaped) {
    // Octal escapes have three digits: 0x1b is 033, 0x7f is 177, 0xc2 0x9b is 302 233. Two
    // literals are split in the middle because a hex escape takes each hex digit that follows:
    // "\x9b1m" would be read as the escape 9b1 and an m.
    const struct {
        std::string given;
        std::string shown;
    } cases[] = {
        {"a\nb", "a\\nb"},
        {"\x1b[31mred", "\\033[31mred"},
        {"tab\there\r", "tab\\there\\r"},
#if defined(_WIN32)
        {"back\\slash", "back\\slash"}, // the separator of folders stays as it is
#else
        {"back\\slash", "back\\\\slash"},
#endif
        {"\x7f"
         "x",
         "\\177x"},
        // A C1 control and a byte that is no UTF-8 go as octal; letters stay as they are.
        {"\xc2\x9b"
         "1m",
         "\\302\\2331m"},
        {"\xff", "\\377"},
        {"\xd0\xbf\xd1\x83\xd1\x82\xd1\x8c", "\xd0\xbf\xd1\x83\xd1\x82\xd1\x8c"},
    };
    for (const auto& c : cases) {
        const Outcome o = RunTool({"value", "--test", c.given});
        EXPECT_EQ(o.status, kBatchRefused);
        // The text is looked for with its quotes, so nothing may be added or lost at either end of
        // the escaped name.
        EXPECT_NE(o.err.find("not '" + c.shown + "'"), std::string::npos) << o.err;
        // For "a\nb" this is the point of the escaping: a raw line break from the input would
        // split the message in two.
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    }
}

// Degrees of freedom are real numbers, and inf where the test has that limit: their values
// are exact (the search takes whole numbers), and the texts show them as typed.
// The classic layout is the default; document, its name in earlier versions, still names it.
TEST(BatchTool, TheClassicLayoutKeepsItsOldName) {
    // Short lists keep the run quick, and --output - brings the page back in Outcome::out, where
    // the runs can be compared without files.
    const std::vector<std::string> base = {"table", "--test", "student",  "--dof", "4;10",
                                           "--p",   "0.95",   "--output", "-"};
    // The page without --layout is the reference. It has to be a successful run, or the comparison
    // below could match two empty texts.
    const Outcome plain = RunTool(base);
    ASSERT_EQ(plain.status, kBatchOk) << plain.err;
    for (const char* name : {"classic", "document"}) {
        std::vector<std::string> args = base;
        args.insert(args.end(), {"--layout", name});
        const Outcome o = RunTool(args);
        EXPECT_EQ(o.status, kBatchOk) << o.err;
        EXPECT_EQ(o.out, plain.out) << name;
    }
}

TEST(BatchTool, RealAndInfiniteDegreesOfFreedom) {
    // The out texts show when the word "exact" appears: for f1 = 13.7 the default prints "The
    // criterion value", while --method search, which has to fall back on the exact value there,
    // says "The exact criterion value". With --number there is no text to say it in, so the number
    // stands alone.
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"value", "--test", "student", "--f1", "13.7", "--p", "0.95"},
         "The function is Student criterion\nP=0.95;  f1=13.7\nThe criterion value = 2.149\n"},
        {{"value", "--test", "student", "--f1", "inf", "--p", "0.95"},
         "The function is Student criterion\nP=0.95;  f1=inf\nThe criterion value = 1.960\n"},
        // The search alone has none for a fraction: the value is exact, and says so.
        {{"value", "--method", "search", "--test", "student", "--f1", "13.7", "--p", "0.95"},
         "The function is Student criterion\nP=0.95;  f1=13.7\nThe exact criterion value = "
         "2.149\n"},
        {{"value", "--method", "search", "--test", "student", "--f1", "13.7", "--p", "0.95",
          "--number", "--digits", "6"},
         "2.149201\n"},
        {{"value", "--test", "fisher", "--f1", "5", "--f2", "inf", "--tail", "upper", "--p", "0.05",
          "--number"},
         "2.214\n"},
        {{"probability", "--test", "chi-square", "--f1", "2.5", "--x", "6.928"}, "0.950\n"},
        // A whole number typed with decimals is the whole number: searched as before.
        {{"value", "--test", "student", "--f1", "4.0", "--p", "0.95"},
         "The function is Student criterion\nP=0.95;  f1=4\nThe criterion value = 2.776\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = RunTool(c.args);
        EXPECT_EQ(o.status, kBatchOk) << c.out << o.err;
        EXPECT_EQ(o.out, c.out);
    }
    // Chi-square values grow without bound with f1 and have no limit to show, so inf is refused
    // and the message does not offer it. The F test has a limit for an infinite f2, and its
    // message ends in "or inf".
    const Outcome chi = RunTool({"value", "--test", "chi-square", "--f1", "inf", "--p", "0.95"});
    EXPECT_EQ(chi.err, "zavrilon-cli: --f1 must be a number from 1 to 1000\n");
    const Outcome f2 =
        RunTool({"value", "--test", "fisher", "--f1", "4", "--f2", "0", "--p", "0.9"});
    EXPECT_EQ(f2.err,
              "zavrilon-cli: --f2 of the fisher test must be a number from 1 to 1000, or inf\n");
}

// A number beyond the double range is a number out of range, not a malformed one.
TEST(BatchTool, NumbersBeyondTheDoubleRangeAreOutOfRange) {
    // The text is a well-formed number that overflows a double. It is not turned into an infinity
    // without a word, because inf is an accepted x that would give a result.
    const Outcome x = RunTool({"probability", "--test", "normal", "--x", "-1e400"});
    EXPECT_EQ(x.status, kBatchRefused);
    EXPECT_EQ(x.err, "zavrilon-cli: --x is out of range: '-1e400' lies beyond the largest "
                     "number (about 1.8e308)\n");
    // The same overflow for P gets the ordinary message about the range: 1e400 is outside 0 to 1,
    // and nothing needs to be said about the largest number.
    const Outcome p = RunTool({"value", "--test", "normal", "--p", "1e400"});
    EXPECT_EQ(p.status, kBatchRefused);
    EXPECT_EQ(p.err, "zavrilon-cli: --p must be a probability from 0 to 1, not '1e400'\n");
    // The accepted spelling is inf. The longer word is refused as malformed, not as out of range,
    // and the message shows the right form.
    const Outcome word = RunTool({"probability", "--test", "normal", "--x", "infinity"});
    EXPECT_EQ(word.err, "zavrilon-cli: --x must be a decimal number with a full stop (2.3, "
                        "1e-5 or inf), not 'infinity'\n");
    // Two commas cannot be one number in any notation, so the message names the full stop as the
    // decimal sign.
    const Outcome comma = RunTool({"value", "--test", "normal", "--p", "0,0,5"});
    EXPECT_EQ(comma.err, "zavrilon-cli: --p must be a decimal number with a full stop (0.95 or "
                         "1e-5), not '0,0,5'\n");
}

// Each tail, and the normal distribution, as a user asks for them.
TEST(BatchTool, TailsAndTheNormalDistribution) {
    // The tail decides which area P is. For the normal distribution 0.95 between -x and x leaves
    // 0.025 on each side and gives 1.960; 0.95 below x gives 1.645; 0.005 above x gives 2.576.
    // Two-sided, the sign of x does not count: -1.96 has probability 0.950. The text names the
    // tail unless it is the test's default one.
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"value", "--test", "normal", "--p", "0.95", "--number"}, "1.960\n"},
        {{"value", "--test", "normal", "--tail", "lower", "--p", "0.95", "--number"}, "1.645\n"},
        {{"value", "--test", "normal", "--tail", "upper", "--p", "0.005", "--number"}, "2.576\n"},
        {{"value", "--test", "normal", "--p", "0.95"},
         "The function is Normal criterion\nP=0.95\nThe criterion value = 1.960\n"},
        {{"value", "--test", "normal", "--p", "0.95", "--exact"},
         "The function is Normal criterion\nP=0.95\nThe exact criterion value = 1.960\n"},
        {{"value", "--test", "student", "--f1", "10", "--tail", "lower", "--p", "0.95"},
         "The function is Student criterion\nP=0.95;  f1=10;  lower tail\nThe criterion value "
         "= 1.812\n"},
        // Below the middle the value is negative; the search alone has no equivalent there,
        // and says its value is exact.
        {{"value", "--test", "student", "--f1", "10", "--tail", "lower", "--p", "0.05"},
         "The function is Student criterion\nP=0.05;  f1=10;  lower tail\nThe criterion "
         "value = -1.812\n"},
        {{"value", "--test", "student", "--f1", "10", "--tail", "lower", "--p", "0.05", "--method",
          "search"},
         "The function is Student criterion\nP=0.05;  f1=10;  lower tail\nThe exact criterion "
         "value = -1.812\n"},
        // The default tail named is the default: the document's text.
        {{"value", "--test", "student", "--f1", "4", "--tail", "two-sided", "--p", "0.95"},
         "The function is Student criterion\nP=0.95;  f1=4\nThe criterion value = 2.776\n"},
        // The search alone answers upper alpha at its lower 1 - alpha, to the last bit.
        {{"value", "--test", "chi-square", "--f1", "10", "--tail", "upper", "--p", "0.05",
          "--number", "--digits", "17", "--method", "search"},
         "18.30640540000775474\n"},
        {{"value", "--test", "chi-square", "--f1", "10", "--p", "0.95", "--number", "--digits",
          "17", "--method", "search"},
         "18.30640540000775474\n"},
        {{"value", "--test", "chi-square", "--f1", "10", "--tail", "upper", "--p", "0.05"},
         "The function is X2 criterion\nP=0.05;  f1=10;  upper tail\nThe criterion value = "
         "18.307\n"},
        {{"probability", "--test", "fisher", "--f1", "5", "--f2", "10", "--tail", "upper", "--x",
          "3.326"},
         "0.050\n"},
        {{"probability", "--test", "normal", "--x", "-1.96"}, "0.950\n"},
        // A small P shows its digits; an infinite x has P 1 or 0.
        {{"probability", "--test", "student", "--f1", "10", "--x", "20", "--tail", "upper"},
         "1.073e-09\n"},
        {{"probability", "--test", "student", "--f1", "10", "--x", "inf"}, "1.000\n"},
        {{"probability", "--test", "student", "--f1", "10", "--x", "-inf", "--tail", "lower"},
         "0.000\n"},
        {{"probability", "--test", "chi-square", "--f1", "3", "--x", "inf", "--tail", "upper"},
         "0.000\n"},
        // The same P with --digits as asked.
        {{"probability", "--test", "student", "--f1", "10", "--x", "20", "--tail", "upper",
          "--digits", "3"},
         "0.000\n"},
        // Never -0, by any method.
        {{"value", "--test", "chi-square", "--f1", "2", "--p", "0", "--number"}, "0.000\n"},
        {{"value", "--test", "chi-square", "--f1", "2", "--p", "0", "--number", "--method",
          "search"},
         "0.000\n"},
        // P as typed, not "%g"'s P=1.
        {{"value", "--test", "student", "--f1", "10", "--p", "0.9999999"},
         "The function is Student criterion\nP=0.9999999;  f1=10\nThe criterion value = "
         "13.439\n"},
        {{"probability", "--test", "normal", "--tail", "lower", "--x", "-1.645"}, "0.050\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = RunTool(c.args);
        // The expected text is added to the message because the rows have no names; it is the
        // quickest way to see which one failed.
        EXPECT_EQ(o.status, kBatchOk) << c.out << o.err;
        EXPECT_EQ(o.out, c.out);
    }
}

// alpha is the level of the test where it rejects: two-sided for t and z, upper for
// chi-square and F, or in the tail given; --tail both is two-sided.
TEST(BatchTool, AlphaIsTheLevelOfTheTest) {
    // The table shows what happens to a level of 0.05. For Student it becomes P=0.95 between the
    // two values, and the text has no word about the tail. For chi-square it stays P=0.05 and the
    // text says upper tail, as that is not the default tail there. A tail given with --tail holds
    // instead: upper for Student gives 1.812 and not 2.228.
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"value", "--test", "student", "--f1", "10", "--alpha", "0.05", "--number"}, "2.228\n"},
        {{"value", "--test", "chi-square", "--f1", "4", "--alpha", "0.05", "--number"}, "9.488\n"},
        {{"value", "--test", "fisher", "--f1", "3", "--f2", "20", "--alpha", "0.05", "--number"},
         "3.098\n"},
        {{"value", "--test", "normal", "--alpha", "0.05", "--number"}, "1.960\n"},
        {{"value", "--test", "student", "--f1", "10", "--tail", "both", "--alpha", "0.05",
          "--number"},
         "2.228\n"},
        {{"value", "--test", "student", "--f1", "10", "--tail", "both", "--p", "0.95", "--number"},
         "2.228\n"},
        {{"value", "--test", "student", "--f1", "10", "--tail", "upper", "--alpha", "0.05",
          "--number"},
         "1.812\n"},
        {{"value", "--test", "chi-square", "--f1", "4", "--tail", "lower", "--alpha", "0.05",
          "--number"},
         "0.711\n"},
        {{"value", "--test", "chi-square", "--f1", "4", "--alpha", "0.05"},
         "The function is X2 criterion\nP=0.05;  f1=4;  upper tail\nThe criterion value = "
         "9.488\n"},
        {{"value", "--test", "student", "--f1", "10", "--alpha", "0.05"},
         "The function is Student criterion\nP=0.95;  f1=10\nThe criterion value = 2.228\n"},
        // A two-sided level keeps its digits where 1 - alpha would round to 1: it is the
        // upper alpha/2.
        {{"value", "--test", "student", "--f1", "10", "--alpha", "1e-30", "--number", "--digits",
          "all"},
         nullptr},
    };
    for (const auto& c : cases) {
        const Outcome o = RunTool(c.args);
        EXPECT_EQ(o.status, kBatchOk) << o.err;
        // A null out marks the row whose digits are not written down here. The loop checks its
        // status, and the comparison with the upper tail below checks its value.
        if (c.out) {
            EXPECT_EQ(o.out, c.out);
        }
    }
    // In a double 1 - 1e-30 is exactly 1, whose two-sided value is inf. Half the level in each
    // tail keeps the digits: 1e-30 two-sided is 5e-31 in the upper tail, so both runs must print
    // the same text.
    const Outcome tiny = RunTool({"value", "--test", "student", "--f1", "10", "--alpha", "1e-30",
                                  "--number", "--digits", "all"});
    const Outcome upper = RunTool({"value", "--test", "student", "--f1", "10", "--tail", "upper",
                                   "--p", "5e-31", "--number", "--digits", "all"});
    EXPECT_EQ(tiny.out, upper.out);
    // Stated separately because the comparison above would also hold if both runs had lost their
    // digits and printed inf.
    EXPECT_NE(tiny.out, "inf\n");
    // plot takes --alpha as well. Parsing alone shows that the option is accepted, without drawing
    // c.png in the working directory.
    BatchToolMode parseOnly;
    parseOnly.parseOnly = true;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunBatchTool({"plot", "--test", "chi-square", "--f1", "4", "--alpha", "0.05",
                            "--output", "c.png"},
                           out, err, parseOnly),
              kBatchOk)
        << err.str();
}

// Standard output keeps the value alone unless asked: --explain adds the line under it,
// --p-value gives the p-value alone; a P that looks like a level is noted on standard error.
TEST(BatchTool, ExplainsAndGivesPValuesOnRequest) {
    // The levels in the formulas follow from the tail: two-sided 0.05 leaves 0.025 above, so R and
    // Python are asked for 0.975 while the spreadsheet function takes the 0.05 itself. The p-value
    // is the rest of the probability, 1 - 0.964 = 0.036. The note about P = 0.05 changes neither
    // the value nor the status.
    const struct {
        std::vector<std::string> args;
        const char* out;
        const char* err;
    } cases[] = {
        {{"value", "--test", "student", "--f1", "10", "--alpha", "0.05", "--number", "--explain"},
         "2.228\nP = 0.95 between \u22122.228 and 2.228 (two-sided \u03b1 = 0.05); R: qt(0.975, "
         "10); spreadsheet: T.INV.2T(0.05, 10); Python: scipy.stats.t.ppf(0.975, 10)\n",
         ""},
        {{"value", "--test", "chi-square", "--f1", "4", "--alpha", "0.05", "--explain"},
         "The function is X2 criterion\nP=0.05;  f1=4;  upper tail\nThe criterion value = "
         "9.488\nP = 0.05 above 9.488 (upper-tail \u03b1 = 0.05); R: qchisq(0.95, 4); "
         "spreadsheet: CHISQ.INV.RT(0.05, 4); Python: scipy.stats.chi2.ppf(0.95, 4)\n",
         ""},
        {{"value", "--test", "student", "--f1", "10", "--p", "0.05", "--number"},
         "0.064\n",
         "zavrilon-cli: note: For a test at level 0.05, type P = 0.95 or use \u03b1 (--alpha "
         "0.05)\n"},
        {{"value", "--test", "chi-square", "--f1", "4", "--p", "0.05", "--number"},
         "0.711\n",
         "zavrilon-cli: note: For a test at level 0.05, type P = 0.95 or use \u03b1 (--alpha "
         "0.05)\n"},
        {{"probability", "--test", "student", "--f1", "15", "--x", "2.3"}, "0.964\n", ""},
        {{"probability", "--test", "student", "--f1", "15", "--x", "2.3", "--p-value"},
         "0.036\n",
         ""},
        {{"probability", "--test", "student", "--f1", "15", "--x", "2.3", "--tail", "both",
          "--explain"},
         "0.964\nP = 0.964 between \u22122.3 and 2.3; p = 0.036, two-sided; R: 2*pt(-2.3, 15); "
         "spreadsheet: T.DIST.2T(2.3, 15); Python: 2*scipy.stats.t.sf(2.3, 15)\n",
         ""},
    };
    for (const auto& c : cases) {
        const Outcome o = RunTool(c.args);
        EXPECT_EQ(o.status, kBatchOk) << o.err;
        // The note must not get into this text: a script that reads the number from standard
        // output gets the number and nothing else.
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
}

TEST(BatchTool, ExactNumberDigitsAndProbability) {
    // --digits counts decimals: 0 prints 5 without a point, 17 prints more than a double can hold
    // exactly. "all" prints as many digits as the value needs, which suits results like 5.66e-41
    // that fixed decimals would show as 0. P = 1 gives inf and P = 0 gives 0.000, both with the
    // status of a good result.
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"value", "--exact", "--test", "fisher", "--f1", "20", "--f2", "1", "--p", "0.99"},
         "The function is Fisher criterion\nP=0.99;  f1=20;  f2=1\nThe exact criterion value = "
         "6208.730\n"},
        {{"value", "--number", "--test", "fisher", "--f1", "4", "--f2", "5", "--p", "0.95"},
         "5.192\n"},
        {{"value", "--number", "--digits", "0", "--test", "fisher", "--f1", "4", "--f2", "5", "--p",
          "0.95"},
         "5\n"},
        {{"value", "--number", "--digits=17", "--exact", "--test", "student", "--f1", "10", "--p",
          "0.95"},
         // The true value's digits (2.2281388519862747484...), not the double's.
         "2.22813885198627475\n"},
        // The search alone is 1.4 % off here; the default is the exact value.
        {{"value", "--number", "--digits", "6", "--method", "search", "--test", "fisher", "--f1",
          "60", "--f2", "5", "--p", "0.99"},
         "9.075007\n"},
        {{"value", "--number", "--digits", "6", "--test", "fisher", "--f1", "60", "--f2", "5",
          "--p", "0.99"},
         "9.202015\n"},
        {{"value", "--number", "--digits", "6", "--method=exact", "--test", "fisher", "--f1", "60",
          "--f2", "5", "--p", "0.99"},
         "9.202015\n"},
        {{"value", "--exact", "--number", "--digits", "all", "--test", "fisher", "--f1", "5",
          "--f2", "10", "--p", "1e-100"},
         "5.660982999329144e-41\n"},
        {{"probability", "--digits", "all", "--test", "student", "--f1", "1", "--x", "1e-10"},
         "6.366197723675813e-11\n"},
        {{"value", "--exact", "--number", "--test", "chi-square", "--f1", "3", "--p", "1"},
         "inf\n"},
        {{"value", "--exact", "--number", "--test", "chi-square", "--f1", "1", "--p", "0"},
         "0.000\n"},
        {{"probability", "--test", "student", "--f1", "10", "--x", "2.228"}, "0.950\n"},
        {{"probability", "--test", "student", "--f1", "10", "--x", "-2.228"}, "0.950\n"},
        {{"probability", "--test", "chi-square", "--f1", "3", "--x", "-1", "--digits", "2"},
         "0.00\n"},
        {{"probability", "--test", "fisher", "--f1", "20", "--f2", "1", "--x", "6208.73",
          "--digits", "5"},
         "0.99000\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = RunTool(c.args);
        EXPECT_EQ(o.status, kBatchOk) << c.out << o.err;
        EXPECT_EQ(o.out, c.out);
        // No row may bring a note, not even the ones with P = 0 or P = 1e-100: tiny as they are,
        // they are not taken for the level of a test.
        EXPECT_EQ(o.err, "");
    }
}

// What value --exact prints at full precision, probability takes back.
TEST(BatchTool, ProbabilityInvertsTheExactValue) {
    // The smallest degree of freedom and a large one for Student and chi-square, and two unequal
    // pairs for Fisher. No tail is given, so both commands use the same default one; otherwise the
    // way back would lead to another area.
    const std::vector<std::vector<std::string>> tests = {
        {"--test", "student", "--f1", "1"},
        {"--test", "student", "--f1", "1000"},
        {"--test", "chi-square", "--f1", "1"},
        {"--test", "chi-square", "--f1", "250"},
        {"--test", "fisher", "--f1", "1", "--f2", "60"},
        {"--test", "fisher", "--f1", "120", "--f2", "40"},
    };
    for (const auto& test : tests) {
        for (const char* p : {"0.001", "0.1", "0.5", "0.95", "0.999"}) {
            // The value is asked for with 17 decimals so that rounding the text costs little on
            // the way back. For Student with f1 = 1 and P = 0.5 it is 1, since half the area lies
            // between -1 and 1.
            std::vector<std::string> value = {"value", "--exact", "--number", "--digits",
                                              "17",    "--p",     p};
            value.insert(value.end(), test.begin(), test.end());
            const Outcome x = RunTool(value);
            ASSERT_EQ(x.status, kBatchOk) << x.err;
            // The last character is the line break, which is cut off so that --x gets the bare
            // number.
            std::vector<std::string> probability = {"probability", "--digits", "17", "--x",
                                                    x.out.substr(0, x.out.size() - 1)};
            probability.insert(probability.end(), test.begin(), test.end());
            const Outcome back = RunTool(probability);
            ASSERT_EQ(back.status, kBatchOk) << back.err;
            // The tolerance is absolute. Small values keep fewer digits in 17 decimals: for
            // chi-square with f1 = 1 and P = 0.001 the value is about 0.0000016, which leaves some
            // twelve significant digits, still plenty for 1e-9.
            EXPECT_NEAR(std::stod(back.out), std::stod(p), 1e-9) << test[1] << " " << p;
        }
    }
}

// Each kind of failure value of the search alone is printed as the window shows it, with
// status 3; the default shows the exact value in its place (inf where P = 1) with 0. One
// test per kind, so that ctest -j spreads the long searches.
struct FailureValueCase {
    // Used as the test's name, so it holds letters, digits and underscores.
    const char* name;
    // The options without the command: the test puts "value" and its own options in front of them.
    std::vector<std::string> args;
    // What the search alone prints, to three decimals and without the line break, which the test
    // adds.
    const char* value;
    // What the default prints in place of the failure value.
    const char* exact;
};

// The case's name, so that a test's name reads the same at every run (not its bytes).
void PrintTo(const FailureValueCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes one row of kFailureValues for each test, in the way BatchMessages takes its rows.
class FailureValue : public testing::TestWithParam<FailureValueCase> {};

// Runs the case four times: with the search alone and with the default, each as text and as a bare
// number. The two forms must agree on the value, and --number must not hide the status of a
// failure value.
TEST_P(FailureValue, ExitsWithStatusThree) {
    const FailureValueCase& c = GetParam();
    for (bool search : {true, false}) {
        for (bool number : {false, true}) {
            SCOPED_TRACE(std::string(search ? "search " : "default ") +
                         (number ? "--number" : "text"));
            std::vector<std::string> args = {"value"};
            if (number)
                args.push_back("--number");
            if (search)
                args.insert(args.end(), {"--method", "search"});
            args.insert(args.end(), c.args.begin(), c.args.end());
            const Outcome o = RunTool(args);
            EXPECT_EQ(o.status, search ? kBatchFailureValue : kBatchOk);
            // The text's last line shows it after " = ".
            const std::string shown = number ? o.out : o.out.substr(o.out.rfind(" = ") + 3);
            // The search is for the last " = ", so an equals sign earlier in the text does no
            // harm, and the 3 skips the sign and its blanks: from "The criterion value = -3.000"
            // and its line break, "-3.000" and the break are left.
            EXPECT_EQ(shown, std::string(search ? c.value : c.exact) + "\n");
            // Nothing but the note where P looks like a level.
            EXPECT_TRUE(o.err.empty() ||
                        o.err.rfind("zavrilon-cli: note: For a test at level ", 0) == 0)
                << o.err;
        }
    }
}

// The rows cover each of the three tests and both ends of P. The failure value is negative in all
// of them, where a true value of these default tails would be 0 or more; that is how a reader of
// the bare number can tell them apart.
const FailureValueCase kFailureValues[] = {
    {"chi_1_p0", {"--test", "chi-square", "--f1", "1", "--p", "0"}, "-320000.001", "0.000"},
    {"chi_500", {"--test", "chi-square", "--f1", "500", "--p", "0.5"}, "-3.000", "499.333"},
    {"fisher_1_60",
     {"--test", "fisher", "--f1", "1", "--f2", "60", "--p", "0.10"},
     "-32.000",
     "0.016"},
    {"fisher_100_1",
     {"--test", "fisher", "--f1", "100", "--f2", "1", "--p", "0.999999"},
     "-12707.403",
     // The true value for 0.999999 as typed: its double moves it by 6e-11.
     "633444670786.933"},
    {"student_1_p1", {"--test", "student", "--f1", "1", "--p", "1"}, "-2.000", "inf"},
    // The closed form for f1 = 2 at P = 1 (the exact value is inf).
    {"fisher_2_2_p1",
     {"--test", "fisher", "--f1", "2", "--f2", "2", "--p", "1"},
     "-2251799813685249.000",
     "inf"},
};

// Both suites build their test names in the same way, from the name field of the row.
INSTANTIATE_TEST_SUITE_P(BatchTool, FailureValue, testing::ValuesIn(kFailureValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BatchTool, VersionIsTheProjectVersion) {
    const Outcome o = RunTool({"--version"});
    EXPECT_EQ(o.status, kBatchOk);
    // The macro must be a string literal, since the compiler joins it with the texts before and
    // after it.
    EXPECT_EQ(o.out, "zavrilon-cli " ZAVRILON_EXPECTED_VERSION "\n");
}

TEST(BatchTool, HelpExplainsTheCommand) {
    // Three ways to the full help: the option of its own, --help after a command, and -h after
    // other options. The third would otherwise be an incomplete table command, as it has no
    // --output.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help-all"}, {"value", "--help"}, {"table", "--test", "fisher", "-h"}}) {
        const Outcome o = RunTool(args);
        EXPECT_EQ(o.status, kBatchOk);
        EXPECT_NE(o.out.find("zavrilon-cli value --test student|chi-square|fisher"),
                  std::string::npos);
        EXPECT_NE(o.out.find("zavrilon-cli table --test student|chi-square|fisher"),
                  std::string::npos);
        EXPECT_NE(o.out.find("[--format html|html5|latex|csv|markdown [--digits N]]"),
                  std::string::npos);
        EXPECT_NE(o.out.find("[--layout classic|textbook|critical|cdf|upper]"), std::string::npos);
    }
    // --help is short, as a coreutils tool's, and says where the rest is.
    const std::string brief = RunTool({"--help"}).out;
    // Counts line breaks, so the short help has to stay below 40 lines. A new option may need its
    // lines in --help-all instead.
    EXPECT_LT(std::count(brief.begin(), brief.end(), '\n'), 40) << brief;
    for (const char* text :
         {"Usage: zavrilon-cli COMMAND", "--alpha A", "--explain", "--p-value", "--help-all",
          "student, chi-square, fisher or normal", "power --design D"})
        EXPECT_NE(brief.find(text), std::string::npos) << text;
    // Every failure value, the three methods, and which tail to pick.
    const std::string help = RunTool({"--help-all"}).out;
    // The line break and the two blanks before a failure value tie it to the start of its line,
    // and the blank after it keeps "-3" from being found in "-32".
    for (const char* text :
         {"\n  -1 ", "\n  -2 ", "\n  -3 ", "\n  -32 ", "\n  -X ", "\n  -320000 - 100 * area",
          "\n  -100000 * trunc(10000 * area) - X", "[--method default|search|exact | --exact]",
          "default: the exact value", "search: the search alone",
          "exact: the default's value, in texts that say", "[--digits N|all]",
          "one-sided t or z test         --tail upper --p 0.05 (a)", "--tail T ",
          "3 when the value"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

// A page that was not written reads as an empty text. The tests below therefore look at the status
// as well as at the contents.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives the table tests a folder that exists for one test. Several of them claim that a path was
// not created, which means something only if nothing was there before.
class BatchTable : public testing::Test {
protected:
    void SetUp() override {
        folder = MakeScratchFolder("zavrilon-cli-");
        // A fatal failure here keeps the test's body from running with an empty folder, where File
        // would give names relative to the working directory.
        ASSERT_FALSE(folder.empty());
    }
    // Also runs after a failed SetUp. The folder is then an empty path, for which remove_all
    // deletes nothing.
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string File(const std::string& name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

TEST_F(BatchTable, WritesTheSamePagesAsTheTableGenerator) {
    // The search alone writes the golden page, failure values and all (so the status is 3).
    const std::string path = File("page.html");
    // The options come in another order than in the usage, with --output first, and the page must
    // be the same.
    const Outcome o =
        RunTool({"table", "--output", path, "--test", "fisher", "--method", "search"});
    EXPECT_EQ(o.status, kBatchFailureValue) << o.err;
    EXPECT_EQ(o.out, "");
    // No progress unless on a terminal.
    EXPECT_EQ(o.err, "zavrilon-cli: the page is written, but 2 cells hold failure values (see "
                     "--help)\n");
    // Compared byte by byte, so line ends and blanks count too. The status of 3 tells of failure
    // values in the page and not of a page that went wrong.
    EXPECT_EQ(ReadBytes(path), ReadBytes(std::string(ZAVRILON_TEST_DATA) + "/fisher-default.html"));
}

// The default writes the exact values' pages, in the document's words: the same page as the
// search alone's wherever the search's digits are right, each cell the true value rounded.
TEST_F(BatchTable, TheDefaultPagesAreTheGoldenPagesOfExactValues) {
    // The first pair spells out its type so that the type of the list can be deduced; the other
    // two are built from it.
    for (const auto& [test, golden] :
         {std::pair<const char*, const char*>{"student", "student-default-exact.html"},
          {"chi-square", "chisquare-default-exact.html"},
          {"fisher", "fisher-default-exact.html"}}) {
        const std::string path = File("page.html");
        const Outcome o = RunTool({"table", "--output", path, "--test", test});
        EXPECT_EQ(o.status, kBatchOk) << o.err;
        // Nothing on standard error: where the search alone leaves two failure values in the
        // Fisher page, the default has none to report.
        EXPECT_EQ(o.err, "");
        const std::string page = ReadBytes(path);
        EXPECT_EQ(page, ReadBytes(std::string(ZAVRILON_TEST_DATA) + "/" + golden)) << test;
        // The pages hold exact values but do not say so. Their heading is the ordinary one, while
        // --exact adds the word to it.
        EXPECT_EQ(page.find("exact"), std::string::npos) << test;
    }
    // The golden files are themselves checked at known values, so that files regenerated from a
    // wrong result would not pass. For chi-square with f = 10 they are 23.209 at P = 0.99 and
    // 18.307 at 0.95.
    const std::string chi =
        ReadBytes(std::string(ZAVRILON_TEST_DATA) + "/chisquare-default-exact.html");
    EXPECT_NE(chi.find("<tr><td>10</td><td>23.209</td><td>18.307</td>"), std::string::npos);
    const std::string fisher =
        ReadBytes(std::string(ZAVRILON_TEST_DATA) + "/fisher-default-exact.html");
    EXPECT_NE(fisher.find("<td>1.92</td>"), std::string::npos) << "F(120,40; 0.99)";
}

TEST_F(BatchTable, FailureValuesInThePageExitWithStatusThree) {
    // One message is in the plural and one in the singular. In the second row the search fails for
    // 500 degrees of freedom and not for 3, so one of the two cells is counted.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--test", "fisher", "--method", "search"}, "2 cells hold failure values"},
        {{"--test", "chi-square", "--dof", "3;500", "--p", "0.5", "--method=search"},
         "1 cell holds a failure value"},
    };
    for (const auto& c : cases) {
        const std::string path = File("page.html");
        std::vector<std::string> args = {"table", "--output", path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunTool(args);
        EXPECT_EQ(o.status, kBatchFailureValue) << c.message;
        EXPECT_EQ(o.err, std::string("zavrilon-cli: the page is written, but ") + c.message +
                             " (see --help)\n");
        // Status 3 still means that there is a page, unlike the refusals, which leave none.
        EXPECT_TRUE(std::filesystem::exists(path)) << c.message;
        // The next case uses the same path, and its check must not find this page.
        std::filesystem::remove(path);
    }
}

TEST_F(BatchTable, RefusesListsAndPathsAsTheDialogDoesWithStatusTwo) {
    const std::string path = File("page.html");
    // 50 000 degrees of freedom: a Fisher table of 100 GB.
    std::string huge = "1";
    // The string starts with its first item, so the loop adds 49 999 more. 50 000 by 50 000 are 2
    // 500 000 000 cells for a single P, far over the limit of 10 000 000, and the refusal has to
    // come before memory is asked for.
    for (int i = 1; i < 50'000; ++i)
        huge += ";1";
    // Rows with several mistakes fix the order of the checks: --dof before --p, and both before
    // --output. The item number in a message counts from 1. Degrees of freedom are cut to whole
    // numbers before the range is checked, so 2.9 and 1000.9 pass as 2 and 1000, and -0.5 becomes
    // 0 and fails, shown as it was typed.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--test", "student", "--dof", "1;2; ", "--output", path},
         "zavrilon-cli: --dof: Error in 3 value: the item is empty\n"},
        {{"--test", "student", "--dof", "", "--p", "x", "--output", ""},
         "zavrilon-cli: --dof: Error in 1 value: the item is empty\n"},
        {{"--test", "student", "--p", "0.95;;0.5", "--output", path},
         "zavrilon-cli: --p: Error in 2 value: the item is empty\n"},
        {{"--test", "student", "--p", "0,9,5", "--output", ""},
         "zavrilon-cli: --p: Error in 1 value: 0,9,5 is not a number\n"},
        // Out of range is a bad item as a word is: after truncation dof 1 to 1000, P 0 to 1.
        {{"--test", "student", "--dof", "2.9;1;-0.5", "--output", path},
         "zavrilon-cli: --dof: Error in 3 value: -0.5 is not between 1 and 1000\n"},
        {{"--test", "chi-square", "--dof", "1000.9;1001", "--output", path},
         "zavrilon-cli: --dof: Error in 2 value: 1001 is not between 1 and 1000\n"},
        {{"--test", "fisher", "--dof", "0.5", "--output", path},
         "zavrilon-cli: --dof: Error in 1 value: 0.5 is not between 1 and 1000\n"},
        {{"--test", "chi-square", "--p", "0;1;1.5", "--output", path},
         "zavrilon-cli: --p: Error in 3 value: 1.5 is not between 0 and 1\n"},
        {{"--test", "student", "--p", "-0.5", "--output", path},
         "zavrilon-cli: --p: Error in 1 value: -0.5 is not between 0 and 1\n"},
        {{"--test", "student", "--output", path, "--method", "fast"},
         "zavrilon-cli: --method must be default, search or exact, not 'fast'\n"},
        {{"--test", "student", "--output", path, "--exact", "--method", "search"},
         "zavrilon-cli: --exact is --method exact, not --method search\n"},
        {{"--test", "fisher", "--output", ""}, "zavrilon-cli: --output: Parameter is empty\n"},
        {{"--test", "fisher"}, nullptr},
        {{"--output", path}, nullptr},
        {{"--test", "gauss", "--output", path}, nullptr},
        {{"--test", "fisher", "--output", path, "--threads", "0"}, nullptr},
        {{"--test", "fisher", "--output", path, "--threads", "two"}, nullptr},
        {{"--test", "fisher", "--output", path, "--f1", "4"}, nullptr},
        {{"--test", "fisher", "--output", path, "--format", "pdf"},
         "zavrilon-cli: --format must be html, html5, latex, csv or markdown, not 'pdf'\n"},
        {{"--test", "fisher", "--output", path, "--layout", "book"},
         "zavrilon-cli: --layout must be classic, textbook, critical, cdf or upper, not 'book'\n"},
        {{"--test", "fisher", "--output", path, "--layout", "textbook", "--format", "html"},
         nullptr},
        {{"--test", "fisher", "--output", path, "--layout", "textbook", "--exact"}, nullptr},
        {{"--test", "student", "--output", path, "--layout", "textbook", "--f1-dof", "1"}, nullptr},
        {{"--test", "fisher", "--output", path, "--f1-dof", "1"}, nullptr},
        // Only a textbook's lists know infinity.
        {{"--test", "student", "--output", path, "--dof", "1;inf"},
         "zavrilon-cli: --dof: Error in 2 value: inf is not allowed in this table\n"},
        {{"--test", "fisher", "--output", path, "--layout", "textbook", "--f1-dof", "1;infinity"},
         "zavrilon-cli: --f1-dof: Error in 2 value: infinity is not a number\n"},
        {{"--test", "fisher", "--output", path, "--layout", "textbook", "--dof", huge, "--f1-dof",
          huge},
         "zavrilon-cli: The table is too large: 15000000000 cells, at most 10000000 can be "
         "computed. Please shorten the lists.\n"},
        {{"--test", "fisher", "--output", path, "--digits", "3"}, nullptr},
        {{"--test", "fisher", "--output", path, "--format", "html", "--digits", "3"}, nullptr},
        {{"--test", "fisher", "--output", path, "--format", "csv", "--digits", "18"}, nullptr},
        {{"--test", "fisher", "--output", path, "--dof", huge},
         "zavrilon-cli: The table is too large: 12500000000 cells, at most 10000000 can be "
         "computed. Please shorten the lists.\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"table"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunTool(args);
        EXPECT_EQ(o.status, kBatchRefused) << o.err;
        EXPECT_EQ(o.out, "");
        // A null message stands for a case whose wording is not fixed here. It must still be
        // refused, in one line and without a page.
        if (c.message) {
            EXPECT_EQ(o.err, c.message);
        }
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
        // The path is the same for all cases and is not cleaned in between, so a page written by
        // any of them would be noticed from that case on.
        EXPECT_FALSE(std::filesystem::exists(path)) << o.err;
    }
}

// The normal tables, as textbooks print them, and the edges of every textbook table.
TEST_F(BatchTable, NormalTablesAndTextbookEdgesAsPrinted) {
    const std::string path = File("table.txt");
    // found holds pieces of the expected table, which can be checked against a printed one. Row
    // 1.9 under .06 is the area below 1.96, .9750; in the negative table row −0.0 under .01 is the
    // area below -0.01, .4960. In the F table as CSV the record starts 2,1 because df1 comes from
    // --f1-dof and df2 from --dof.
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::vector<std::string> found;
    } cases[] = {
        {"the normal textbook is Phi(z)",
         {"--test", "normal", "--layout", "textbook", "--format", "markdown"},
         kBatchOk,
         {"## Standard normal cumulative probabilities Φ(*z*)\n",
          "| *z* | .00 | .01 | .02 | .03 | .04 | .05 | .06 | .07 | .08 | .09 |\n",
          "| 0.0 | .5000 | .5040 | .5080 |",
          "| 1.9 | .9713 | .9719 | .9726 | .9732 | .9738 | .9744 "
          "| .9750 |",
          "| 3.4 | .9997 |"}},
        {"negative z first",
         {"--test", "normal", "--layout", "cdf", "--negative", "--format", "markdown"},
         kBatchOk,
         {"### The area below *z*, in the lower tail, for negative *z*\n", "| −3.4 | .0003 |",
          "| −0.0 | .5000 | .4960 |", "minus the column's"}},
        {"upper tail with significant digits",
         {"--test", "normal", "--layout", "upper", "--format", "markdown"},
         kBatchOk,
         {"1 − Φ(*z*)", "| 3.0 | .00135 | .00131 |", "| 3.9 | .0000481 |"}},
        {"critical values of z",
         {"--test", "normal", "--layout", "critical", "--format", "markdown"},
         kBatchOk,
         {"| one-tailed α | .10 | .05 | .025 | .01 | .005 | .001 | .0005 |\n",
          "| **two-tailed 2α** | **.20** | **.10** | **.05** | **.02** | **.01** | **.002** | "
          "**.001** |\n",
          "| *z* | 1.282 | 1.645 | 1.960 | 2.326 | 2.576 | 3.090 | 3.291 |\n"}},
        {"zero with the table's decimals and heads in fixed form",
         {"--test", "student", "--layout", "textbook", "--dof", "1;inf", "--p", "0.5;0.00005",
          "--format", "markdown"},
         kBatchOk,
         {"| df \\ one-tailed α | .50 | .00005 |\n", "| 1 | 0.000 | 6366.198 |\n"}},
        {"F tables name their degrees of freedom",
         {"--test", "fisher", "--layout", "textbook", "--dof", "1", "--f1-dof", "2", "--p", "0.05",
          "--format", "markdown"},
         kBatchOk,
         {"Across: ν₁, numerator degrees of freedom\n", "| ν₂ \\ ν₁ | 2 |\n",
          "the columns are the numerator degrees of freedom ν₁, the rows the denominator degrees "
          "of freedom ν₂.\n",
          "Values computed exactly, rounded to the digits shown.\n"}},
        {"csv names its columns after the test",
         {"--test", "fisher", "--layout", "textbook", "--dof", "1", "--f1-dof", "2", "--p", "0.05",
          "--format", "csv"},
         kBatchOk,
         {"df1,df2,area,value,failure\r\n2,1,0.05,"}},
        {"csv of the normal table",
         {"--test", "normal", "--layout", "upper", "--format", "csv"},
         kBatchOk,
         {"z,area\r\n0.00,0.5\r\n0.01,0.4960106436853684\r\n"}},
        {"areas 0 and 1 are refused",
         {"--test", "student", "--layout", "textbook", "--p", "0.05;0"},
         kBatchRefused,
         {}},
        {"chi-square has no infinite row",
         {"--test", "chi-square", "--layout", "textbook", "--dof", "1;inf"},
         kBatchRefused,
         {}},
    };
    // Goes with the cases by position, one message for each: eight successful runs without a
    // message, then the two refusals. A case added or moved above needs the same done here, or the
    // messages are compared with the wrong runs.
    const char* messages[] = {"",
                              "",
                              "",
                              "",
                              "",
                              "",
                              "",
                              "",
                              "zavrilon-cli: --p: Error in 2 value: 0 is not between 0 and 1\n",
                              ("zavrilon-cli: --dof: Error in 2 value: inf is not allowed in this "
                               "table\n")};
    std::size_t i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes sure that the text read below was written by this case and not by the one before
        // it.
        std::filesystem::remove(path);
        std::vector<std::string> args = {"table", "--output", path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunTool(args);
        EXPECT_EQ(o.status, c.status) << o.err;
        // The index moves on here, once for each case. This line must stay free of conditions, or
        // the messages after it would be out of step.
        EXPECT_EQ(o.err, messages[i++]);
        const std::string text = ReadBytes(path);
        for (const std::string& found : c.found)
            EXPECT_NE(text.find(found), std::string::npos) << found << "\nin\n" << text;
    }
    // The method line goes with --note none.
    const Outcome o = RunTool({"table", "--output", path, "--test", "student", "--layout",
                               "textbook", "--format", "markdown", "--note", "none"});
    // Needed beside the next check: a page that was not written would not contain the words
    // either.
    EXPECT_EQ(o.status, kBatchOk);
    // Without the option the note is there, as the case of the F tables above shows, where "Values
    // computed exactly" is among the pieces looked for.
    EXPECT_EQ(ReadBytes(path).find("Values computed"), std::string::npos);
}

TEST_F(BatchTable, NormalLayoutsRefuseWhatTheyDoNotRead) {
    const std::string path = File("table.txt");
    // In each row an option meets a test or a layout that would have no use for it. The tool
    // refuses such a line instead of ignoring the option, since the user would otherwise get a
    // table other than the one asked for. --negative is accepted with the cdf layout, in the test
    // before this one.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--test", "student", "--layout", "cdf"},
         "zavrilon-cli: --layout cdf is for --test normal: the table of Phi(z)\n"},
        {{"--test", "fisher", "--layout", "upper"},
         "zavrilon-cli: --layout upper is for --test normal: the table of 1 - Phi(z)\n"},
        {{"--test", "normal", "--layout", "upper", "--negative"},
         "zavrilon-cli: --negative is for --layout cdf: the table of Phi(z) for negative z\n"},
        {{"--test", "normal", "--layout", "cdf", "--p", "0.5"},
         "zavrilon-cli: --p is not for --layout cdf: its rows and columns are z, its values "
         "exact areas\n"},
        {{"--test", "normal", "--layout", "cdf", "--tail", "upper"},
         "zavrilon-cli: --tail is not for --layout cdf: its rows and columns are z, its values "
         "exact areas\n"},
        {{"--test", "student", "--note", "all"},
         "zavrilon-cli: --note must be method or none, not 'all'\n"},
        {{"--test", "student", "--standalone"},
         "zavrilon-cli: --standalone is for --format latex: a whole document, not a fragment\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"table", "--output", path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunTool(args);
        EXPECT_EQ(o.status, kBatchRefused);
        EXPECT_EQ(o.err, c.message);
        // A refusal comes before the output is opened, so not even an empty file may appear.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

// The same cells as the page, as data: CSV records and Markdown tables.
TEST_F(BatchTable, CsvAndMarkdownFormatsHoldThePagesCells) {
    const std::string path = File("table.txt");
    // In a CSV record either value or failure is filled. For chi-square with f = 1 the search at P
    // = 0.5 gives "1,0.5,0.45," with an empty last field, and at P = 0 "1,0,,-320000.00" with an
    // empty value, so a program that adds up the values does not pick up failure codes. Records
    // end in CR LF. Without --digits the numbers come with their full digits.
    const struct {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> found;
    } cases[] = {
        {{"--test", "student", "--dof", "1;30", "--p", "0.95", "--format", "csv", "--method",
          "search"},
         kBatchOk,
         {"df,p,value,failure\r\n1,0.95,12.706397000004632,\r\n30,0.95,2.0422789999750477,\r\n"}},
        {{"--test", "student", "--dof", "1;30", "--p", "0.95", "--format", "csv"},
         kBatchOk,
         {"df,p,value,failure\r\n1,0.95,12.706204736174705,\r\n30,0.95,2.042272456301238,\r\n"}},
        {{"--test", "chi-square", "--dof", "1", "--p", "0.5;0", "--format", "csv", "--digits", "2",
          "--method", "search"},
         kBatchFailureValue,
         {"df,p,value,failure\r\n1,0.5,0.45,\r\n1,0,,-320000.00\r\n"}},
        // The default: the exact value where the search fails, inf where P = 1.
        {{"--test", "chi-square", "--dof", "1;500", "--p", "0;1", "--format", "csv"},
         kBatchOk,
         {"df,p,value,failure\r\n1,0,0,\r\n1,1,inf,\r\n500,0,0,\r\n500,1,inf,\r\n"}},
        // --alpha lists are levels where the test rejects: upper for chi-square, and for
        // Student two-sided, whose page holds the area between.
        {{"--test", "chi-square", "--dof", "4", "--alpha", "0.05;0.01", "--format", "csv"},
         kBatchOk,
         {"df,p,value,failure\r\n4,0.05,9.487729036781158,\r\n4,0.01,13.276704135987625,\r\n"}},
        {{"--test", "student", "--dof", "10", "--alpha", "0.05", "--format", "csv"},
         kBatchOk,
         {"df,p,value,failure\r\n10,0.95,2.228138851986275,\r\n"}},
        {{"--test", "fisher", "--dof", "4;5", "--p", "0.95", "--format=csv", "--exact"},
         kBatchOk,
         {"df1,df2,p,value,failure\r\n4,4,0.95,6.388232908695871,\r\n"}},
        {{"--test", "fisher", "--dof", "4;5", "--p", "0.95;0.5", "--format", "markdown"},
         kBatchOk,
         {"## Fisher coefficients table\n\n### P = 0.95\n\nAcross: ν₁, numerator degrees of "
          "freedom\n\n| ν₂ \\ ν₁ | 4 | 5 |\n|---|---:|---:|\n",
          "| 5 | 5.19 | 5.05 |\n", "### P = 0.5\n"}},
        {{"--test", "student", "--dof", "4", "--p", "0.95", "--format", "markdown", "--digits", "5",
          "--exact"},
         kBatchOk,
         {"## Student coefficients table (exact)\n\n### Degrees of freedom down, P across\n\n"
          "| df \\ P | 0.95 |\n|---|---:|\n| 4 | 2.77645 |\n"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"table", "--output", path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunTool(args);
        // The path is written again by each case. If a run wrote nothing, the text of the one
        // before would still be there, and the status is what shows it.
        EXPECT_EQ(o.status, c.status) << o.err;
        const std::string text = ReadBytes(path);
        // The pieces may stand anywhere in the file, so a case can leave out the parts it is not
        // about.
        for (const std::string& found : c.found)
            EXPECT_NE(text.find(found), std::string::npos) << found << "\nin\n" << text;
    }
}

TEST_F(BatchTable, WriteFailureNamesPathAndReasonWithStatusOne) {
    // A folder with the name of the page: it exists, but cannot be written as a file.
    const std::string existing = File("existing");
    std::filesystem::create_directory(existing);
    // Here the folder of the page does not exist. The tool must report that and not create it.
    const std::string missing = File("missing/page.html");
    for (const auto& [path, reason] :
         {std::pair{missing, "No such file or directory"}, std::pair{existing, "Is a directory"}}) {
        const Outcome o = RunTool({"table", "--test", "student", "--output", path});
        // The arguments are in order and the failure comes from the system, so the status is not
        // that of a refusal.
        EXPECT_EQ(o.status, kBatchFailed);
        EXPECT_EQ(o.out, "");
        // The reason is the system's own text for the error, so the user can tell a missing folder
        // from a name that is taken by a folder.
        EXPECT_EQ(o.err,
                  "zavrilon-cli: Can't write the table to \"" + path + "\": " + reason + "\n");
    }
    // The failed write must not have replaced the folder by a file.
    EXPECT_TRUE(std::filesystem::is_directory(existing));
    // A name with a line break keeps the message on one line.
    const std::string broken = File("two\nlines/page.html");
    const Outcome o = RunTool({"table", "--test", "student", "--output", broken});
    EXPECT_EQ(o.status, kBatchFailed);
    // Only the start is compared, up to the colon after the path. The reason that follows is not
    // the subject here.
    EXPECT_EQ(o.err.rfind("zavrilon-cli: Can't write the table to \"" +
                              File("two\\nlines/page.html") + "\": ",
                          0),
              0u)
        << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    // Counts what is in the folder after three failed writes. The one entry is the folder
    // "existing" made above.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file left";
}

// power answers each question with the published values, --number alone, and says plainly
// what it cannot answer (status 3) or what it refuses (status 2).
TEST(BatchTool, PowerAnswersOrSaysWhy) {
    // Four groups with an effect of 0.25 need 45 in each for a power of 0.8, the figure found in
    // published tables. --number leaves out the sentence around it.
    const Outcome anova = RunTool({"power", "--design", "anova", "--groups", "4", "--effect",
                                   "0.25", "--power", "0.8", "--number"});
    EXPECT_EQ(anova.status, 0);
    EXPECT_EQ(anova.out, "45\n");
    const Outcome chi = RunTool({"power", "--design", "goodness-of-fit", "--dof", "1", "--effect",
                                 "0.3", "--power", "0.8"});
    EXPECT_EQ(chi.status, 0);
    // Here the size is the total N and the text says so with "in all", as this design has no
    // groups to count by. Only the start is compared; more text may follow.
    EXPECT_EQ(chi.out.rfind("Chi-square goodness-of-fit test, upper tail, α = 0.05\n"
                            "N = 88 in all: the smallest that reaches power 0.8",
                            0),
              0u)
        << chi.out;
    // The question the other way round: n is given and the power is the answer. An effect of 0.5
    // with 64 in each group gives 0.8015, just over the usual 0.8.
    const Outcome power =
        RunTool({"power", "--design", "two-sample", "--effect", "0.5", "--n", "64", "--number"});
    EXPECT_EQ(power.out, "0.8015\n");
    // With no effect the test rejects at its level whatever the n, so the power stays at 0.05 and
    // no n brings it to 0.8. The question is well formed but has no answer: the status is 3 and
    // standard output stays empty.
    const Outcome zero =
        RunTool({"power", "--design", "paired", "--effect", "0", "--power", "0.8"});
    EXPECT_EQ(zero.status, 3);
    EXPECT_EQ(zero.out, "");
    EXPECT_NE(zero.err.find("an effect of 0 has power alpha = 0.05 at every n"), std::string::npos)
        << zero.err;
    // Without the number of groups there is nothing to compute, so this is a refusal with 2 and
    // not a question without an answer.
    const Outcome refused = RunTool({"power", "--design", "anova", "--effect", "0.25", "--n", "9"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--groups is required"), std::string::npos) << refused.err;
    // The option is called --tail. A name that is close to it is refused like any unknown one.
    const Outcome unknown =
        RunTool({"power", "--design", "anova", "--groups", "3", "--tails", "2"});
    EXPECT_EQ(unknown.status, 2);
}

// The power curve as CSV: n from the design's smallest through the answer's n to where the
// power reaches 0.99, each row the power at that n; against the effect from 0 up, the
// answer's row among them; a question without an answer writes no curve.
TEST(BatchTool, PowerCurveIsCsvThroughTheAnswer) {
    // The curve takes standard output for itself when it is sent to "-", so the answer's text must
    // not be mixed in; the check of the first line below depends on that.
    const Outcome sizes = RunTool(
        {"power", "--design", "two-sample", "--effect", "0.5", "--power", "0.8", "--curve", "-"});
    ASSERT_EQ(sizes.status, 0) << sizes.err;
    // The header comes first and the rows start at n = 2, the smallest size for two samples.
    EXPECT_EQ(sizes.out.rfind("n,power\n2,0.", 0), 0u) << sizes.out.substr(0, 40);
    // The line break before 64 keeps 164 or 264 from matching.
    EXPECT_NE(sizes.out.find("\n64,0.801"), std::string::npos) << "the answer's own row";
    EXPECT_NE(sizes.out.find("\n63,0.79"), std::string::npos) << "one fewer falls short";
    // The last row reaches 0.99, and the power grows along the rows.
    std::istringstream rows(sizes.out);
    std::string line;
    // The first line is the header, which has no number to convert.
    std::getline(rows, line);
    double previous = 0;
    // Stays 0 if there are no rows at all, so the check against 0.99 fails then too.
    double last = 0;
    int count = 0;
    while (std::getline(rows, line)) {
        // Takes the part after the comma: from a row that starts "64,0.801" it reads the power and
        // not the n.
        const double power = std::stod(line.substr(line.find(',') + 1));
        // Equal neighbours are allowed, since near the top two powers may round to the same
        // digits.
        EXPECT_GE(power, previous) << line;
        previous = last = power;
        ++count;
    }
    EXPECT_GE(last, 0.99);
    // Keeps the curve to a limited number of rows, however far n has to go to reach 0.99.
    EXPECT_LE(count, 202);

    // In the lower tail the effects that count are negative, so the curve runs from 0 downwards.
    // Its first row has an effect of 0 and the power 0.050000, which is the level itself, and the
    // next effect starts with -0.
    const Outcome effects =
        RunTool({"power", "--design", "one-sample", "--tail", "lower", "--n", "20", "--power",
                 "0.8", "--curve", "-", "--curve-against", "effect"});
    ASSERT_EQ(effects.status, 0) << effects.err;
    EXPECT_EQ(effects.out.rfind("d,power\n0,0.050000\n-0.", 0), 0u) << effects.out.substr(0, 40);

    const Outcome regression =
        RunTool({"power", "--design", "regression", "--predictors", "2", "--effect", "0.15", "--n",
                 "30", "--curve", "-", "--curve-against", "effect"});
    // The effect is f squared, written f^2, so that a program reading the CSV needs no special
    // encoding for the column's name.
    EXPECT_EQ(regression.out.rfind("f^2,power\n", 0), 0u) << "an ASCII header";

    const Outcome none =
        RunTool({"power", "--design", "paired", "--effect", "0", "--power", "0.8", "--curve", "-"});
    // As without --curve, a power of 0.8 cannot be reached with an effect of 0. Not even the
    // header is printed, so a reader does not take the output for an empty curve.
    EXPECT_EQ(none.status, 3);
    EXPECT_EQ(none.out, "");
}

} // namespace
