#include "cli/BatchTool.h"

#include "cli/AccuracyReport.h"
#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/ExactQuantile.h"
#include "core/request/RequestParser.h"
#include "core/result/CriterionText.h"
#include "core/tables/NumberLists.h"
#include "core/tables/TableJob.h"
#include "core/tables/Textbook.h"
#include "platform/CText.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Process.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <unistd.h>

namespace {

// The usage text; @TESTS@ stands for the tests' names and @TEST-LINES@ for their lines.
constexpr const char* kUsage =
    "Usage: zavrilon-cli value --test @TESTS@ [--f1 N [--f2 N]] --p P [--tail T]\n"
    "                          [--method checked|search|exact | --exact]\n"
    "                          [--number [--digits N|all]]\n"
    "       zavrilon-cli probability --test @TESTS@ [--f1 N [--f2 N]] --x X\n"
    "                          [--tail T] [--digits N|all]\n"
    "       zavrilon-cli table --test @TESTS@ [--tail T] [--dof LIST] [--p LIST]\n"
    "                          --output PATH [--threads N]\n"
    "                          [--method checked|search|exact | --exact]\n"
    "                          [--layout document|textbook|critical|cdf|upper]\n"
    "                          [--f1-dof LIST] [--negative] [--note method|none]\n"
    "                          [--format html|html5|latex|csv|markdown [--digits N]]\n"
    "                          [--standalone]\n"
    "       zavrilon-cli accuracy [--format markdown|html] [--threads N]\n"
    "       zavrilon-cli plot --test @TESTS@ --f1 N [--f2 N]\n"
    "                          [--p P [--tail T] [--method checked|search|exact | --exact]]\n"
    "                          [--x X [--tail T]]\n"
    "                          --output FILE.png|FILE.svg [--width N --height N]\n"
    "       zavrilon-cli --version\n"
    "\n"
    "value prints the critical value of a test as the main window shows it.\n"
    "probability prints the exact probability P whose critical value is X, as the main\n"
    "window's \"P of x\" does.\n"
    "table writes the HTML table of critical values that the table generator writes, or the\n"
    "same table as a modern HTML page, LaTeX, CSV or Markdown; or a table as textbooks\n"
    "print them.\n"
    "accuracy measures how far the values of the search are from the exact ones, for the\n"
    "default lists and a wide grid, and where the checked default took the exact value, as\n"
    "the README and the help file show it.\n"
    "plot draws the density as the window's plot shows it, with the area P shaded and the\n"
    "critical values marked when --p is given, or the p-value's area beyond the statistic\n"
    "shaded and labelled when --x is given, as PNG or SVG by the file's extension.\n"
    "\n"
    "@TEST-LINES@"
    "  --f1 N   degrees of freedom (f1 for Fisher), a number from 1 to 1000 (fractions such\n"
    "           as Welch's 13.7 have exact values), or inf for student (the normal\n"
    "           distribution) and fisher; not for normal, which has none\n"
    "  --f2 N   second degrees of freedom, fisher only, a number from 1 to 1000 or inf\n"
    "  --p P    probability from 0 to 1, a plain decimal number with a full stop\n"
    "  --tail T the area P is: two-sided (between -X and X; student and normal), lower\n"
    "           (below X) or upper (above X: the level of a test). By default each\n"
    "           test's own: two-sided for student and normal, lower for chi-square and\n"
    "           fisher. The search answers another tail at its own equivalent P (upper\n"
    "           a is lower 1 - a); where there is none the value is exact\n"
    "  --method M  how the value is found (value, table and plot):\n"
    "           checked (default): the search's value where it lies within 0.1 % of the\n"
    "           exact value, the exact value otherwise (where the search is further off or\n"
    "           fails); what the window shows. P = 1 gives inf\n"
    "           search: the search alone, as earlier versions printed and wrote it,\n"
    "           failure values included\n"
    "           exact: the exact value (Boost.Math, to the last digit), as the window\n"
    "           menu's \"Exact values\" gives it\n"
    "  --exact  the same as --method exact\n"
    "  --number the value alone on one line, for scripts\n"
    "  --digits N  decimals of --number and of probability, 0 to 17 (default 3); all for\n"
    "           the shortest text that reads back as the same number (1e-100 stays visible)\n"
    "  --x X    the statistic whose P, the probability of the tail at X, is printed\n"
    "\n"
    "  table:\n"
    "  --dof LIST    degrees of freedom separated by semicolons, each truncated to a whole\n"
    "                number from 1 to 1000\n"
    "                (default 1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120); a\n"
    "                normal table has one row and no list\n"
    "  --p LIST      probabilities from 0 to 1 separated by semicolons\n"
    "                (default 0.99;0.95;0.90;0.50;0.10)\n"
    "  --output PATH the page to write, or - for standard output; an existing file keeps\n"
    "                its owner, mode and links, and a link is followed to its target\n"
    "  --threads N   threads computing the cells (default: one per core)\n"
    "  --tail T      as for value; the title and the heading name a tail that is not the\n"
    "                test's own, as in \" (upper tail)\"\n"
    "  --method M    as for value; exact pages end their title and heading in \" (exact)\".\n"
    "                Pages of the search alone show chi-square values of 300 and more, and 0,\n"
    "                as error; checked and exact pages print every value\n"
    "  --layout L    document (default): the table generator's tables, P as in value\n"
    "                textbook: as published tables print them, with exact values; --p\n"
    "                holds upper-tail areas (student: one-tailed, the two-tailed area in a\n"
    "                second head row; fisher: one table per area, f1 across, f2 down) and\n"
    "                the student and fisher lists may hold inf, whose rows and columns are\n"
    "                the limits (student: the normal quantile; fisher with f2 inf:\n"
    "                chi-square(f1)/f1, with f1 inf: f2/chi-square(f2) at the lower area).\n"
    "                Areas lie strictly between 0 and 1. For normal, textbook is cdf.\n"
    "                Default lists:\n"
    "@TEXTBOOK-LISTS@"
    "                critical: the textbook's critical values (normal: z for the usual\n"
    "                one- and two-tailed areas, one row)\n"
    "                cdf: normal only, the table of Phi(z), the area below z, for z from\n"
    "                0.00 to 3.49 (rows by 0.1, columns by 0.01, four decimals)\n"
    "                upper: normal only, the table of 1 - Phi(z), the area above z, for z\n"
    "                from 0.00 to 3.99 (four decimals, three significant digits below .01)\n"
    "  --f1-dof LIST fisher, textbook: f1 across (default above); --dof is f2 down\n"
    "  --negative    cdf: a table of negative z (-3.49 to -0.00) before the one from 0\n"
    "  --note N      method (default): under each table html5, latex and markdown say how\n"
    "                its values were made; none leaves that line out\n"
    "  --format F    html (default): the table generator's page; a textbook is html5\n"
    "                html5: a UTF-8 page with captions, the area in words with a sketch,\n"
    "                a print style sheet (one fisher table per printed page)\n"
    "                latex: a fragment for \\input in a document that loads booktabs,\n"
    "                longtable and siunitx: a longtable per table (no row lost at a page\n"
    "                break) with its caption, decimals aligned, sized or split by columns\n"
    "                to fit a portrait page\n"
    "                csv: RFC 4180, one header row (df,p,value,failure, or\n"
    "                df1,df2,p,value,failure for fisher) and one record per cell; where a\n"
    "                cell holds no critical value, value is empty and failure holds the\n"
    "                failure value, error (a value the page shows as error) or nan\n"
    "                (textbook: df,area,value,failure, inf for infinity; cdf and upper:\n"
    "                z,area)\n"
    "                markdown: a GitHub table, one per probability for fisher\n"
    "                Each table of html5, latex and markdown has a caption that says what\n"
    "                it is and a note under it\n"
    "  --standalone  latex: a whole document for pdflatex instead of a fragment\n"
    "  --digits N    decimals of the values but html's, 0 to 17 (default: csv the\n"
    "                fewest digits that read back as the same number, the others the\n"
    "                page's, or the textbook's rounding)\n"
    "\n"
    "  plot:\n"
    "  --output FILE the picture to write: .png or .svg; written as table writes pages\n"
    "  --width N, --height N  its size in pixels, 100 to 8000 (default 600 by 400)\n"
    "\n"
    "Which tail to pick, for a test at level a (a = 0.05 in the examples):\n"
    "  two-sided t or z test         --p 0.95 (1 - a; two-sided is their own)\n"
    "  one-sided t or z test         --tail upper --p 0.05 (a), or lower --p 0.95\n"
    "  chi-square or F test          --tail upper --p 0.05 (a), or their own --p 0.95\n"
    "\n"
    "Failure values. Only the search alone (--method search) gives them: a value below 0\n"
    "is no critical value but a failure; it is printed as earlier versions showed it, and\n"
    "the exit status is 3. The checked default shows the exact value in its place:\n"
    "  -1        cancelled (only the table generator's Cancel does this)\n"
    "  -2        gave up after 100000000 steps without reaching P (student, f1 1, P 1;\n"
    "            fisher with f2 1 at P 0.99999 and more)\n"
    "  -3        the density or an area was not a finite number: too many degrees of\n"
    "            freedom for the search's arithmetic (chi-square from f1 244 to 267 on,\n"
    "            depending on P; fisher with large f1)\n"
    "  -32       fisher with f1 1: P overshot at the smallest step (f2 60 and more)\n"
    "  -X        (-300 to -320000; fisher below -10000) the density became 0 at X before\n"
    "            the area reached P, as for P 1\n"
    "  -320000 - 100 * area\n"
    "            student, chi-square: P overshot at the smallest step (chi-square with f1\n"
    "            1 and P below 8e-6, so P 0 gives -320000.001)\n"
    "  -100000 * trunc(10000 * area) - X\n"
    "            fisher with f1 3 or more: P overshot at the smallest step\n"
    "  other     fisher with f1 2 at P 1: the rounding of its closed form (checked: inf)\n"
    "The search alone can be off in the second or third decimal, most of all for fisher\n"
    "with many degrees of freedom: `zavrilon-cli accuracy` says how often, and how often\n"
    "the checked default takes the exact value instead.\n"
    "\n"
    "Examples: zavrilon-cli value --test fisher --f1 4 --f2 5 --p 0.95\n"
    "          zavrilon-cli value --exact --number --digits 6 --test student --f1 10 --p 0.95\n"
    "          zavrilon-cli value --method search --test fisher --f1 60 --f2 5 --p 0.99\n"
    "          zavrilon-cli value --test normal --tail upper --p 0.05\n"
    "          zavrilon-cli probability --test student --f1 10 --x 2.228\n"
    "          zavrilon-cli table --test fisher --output fisher.html\n"
    "          zavrilon-cli table --layout textbook --test student --format latex --output t.tex\n"
    "          zavrilon-cli table --layout cdf --test normal --negative --output z.html\n"
    "Exit status: 0 on success, 1 when the output cannot be written, 2 when an input is\n"
    "refused (an empty --p or --x, a list item out of range), 3 when the value, or a cell\n"
    "of the page (which is still written), is a failure value (--method search only).\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The tests' names for --test: "a|b|c", or for messages "a, b or c".
std::string TestNames(const char* separator, const char* last) {
    const std::vector<const Criterion*> all = AllCriteria();
    std::string names;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0)
            names += i + 1 == all.size() ? last : separator;
        names += all[i]->option;
    }
    return names;
}

std::string Usage() {
    std::string lines;
    std::string textbook;
    for (const Criterion* test : AllCriteria()) {
        lines += zavrilon::FormatC("%s%-12s%s\n", lines.empty() ? "  --test   " : "           ",
                                   test->option, test->optionHelp);
        if (const TextbookConvention* convention = test->textbook) {
            textbook += zavrilon::FormatC("                  %s --p %s\n", test->option,
                                          convention->alphaList);
            if (*convention->dofList)
                textbook +=
                    zavrilon::FormatC("                    --dof %s\n", convention->dofList);
            if (*convention->columnDofList)
                textbook += zavrilon::FormatC("                    --f1-dof %s\n",
                                              convention->columnDofList);
        }
    }
    return Replaced(
        Replaced(Replaced(kUsage, "@TESTS@", TestNames("|", "|")), "@TEST-LINES@", lines),
        "@TEXTBOOK-LISTS@", textbook);
}

// A double carries 17 significant digits; more decimals would show only noise.
constexpr int kMaxDigits = 17;

// A whole number with an optional sign, and nothing else.
std::optional<long long> ParseWhole(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        // Anything this large is out of range anyway; stop before it can overflow.
        if (value < 1'000'000'000'000LL)
            value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// A text as a terminal may show it: control characters, and bytes that are no UTF-8, as
// `ls -b` escapes them (\n, \t, \033, ...), so that a name can neither split a one-line
// message nor send the terminal a command. On POSIX a backslash is doubled, to keep an
// escape apart from the name's own letters; on Windows it separates folders.
std::string Escaped(const std::string& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The length of the UTF-8 character at i; 0 when there is none.
        std::size_t length = 0;
        if (c >= 0x20 && c < 0x7F)
            length = 1;
        else if (c >= 0xC2 && c <= 0xF4)
            length = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        for (std::size_t k = 1; k < length; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                length = 0;
        }
        // C1 control characters (U+0080 to U+009F), overlong forms, surrogates and values
        // beyond U+10FFFF are escaped like the other bytes that are no characters.
        const unsigned char next = length > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
        if ((c == 0xC2 && next < 0xA0) || (c == 0xE0 && next < 0xA0) ||
            (c == 0xED && next >= 0xA0) || (c == 0xF0 && next < 0x90) ||
            (c == 0xF4 && next >= 0x90))
            length = 0;
        if (length > 1) {
            shown.append(text, i, length);
            i += length;
            continue;
        }
        if (length == 1) {
#if !defined(_WIN32)
            if (c == '\\')
                shown += '\\';
#endif
            shown += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c >= '\a' && c <= '\r')
            shown += std::string("\\") + "abtnvfr"[c - '\a'];
        else
            shown += zavrilon::FormatC("\\%03o", c);
        ++i;
    }
    return shown;
}

class Refusal {
public:
    explicit Refusal(std::ostream& err) : m_err(err) {}
    int operator()(const std::string& message) const {
        m_err << "zavrilon-cli: " << Escaped(message) << "\n";
        return kBatchRefused;
    }

private:
    std::ostream& m_err;
};

// The status of a command that met --help among its options: the usage is shown instead.
constexpr int kAskedForHelp = -1;

bool IsHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

using Options = std::map<std::string, std::string>;

// "--name value" or "--name=value" pairs of the names allowed, and the flags (names alone,
// stored with an empty value); false after a refusal. A value is taken as it is, also when
// it starts with a dash ("--output -h" names a file). An option given twice is refused, as
// is one the command does not take. --help or -h where an option may stand asks for the
// usage (status kAskedForHelp), whatever else is given.
bool ParseOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                  const std::vector<std::string>& flags, Options& options, const Refusal& refuse,
                  int& status) {
    const auto isFlag = [&](const std::string& arg) {
        return std::find(flags.begin(), flags.end(), arg) != flags.end();
    };
    const auto takesValue = [&](const std::string& arg) {
        return std::find(allowed.begin(), allowed.end(), arg) != allowed.end();
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (IsHelp(args[i])) {
            status = kAskedForHelp;
            return false;
        }
        if (takesValue(args[i]))
            ++i;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        if (!isFlag(name)) {
            const std::size_t equals = name.find('=');
            if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
                value = name.substr(equals + 1);
                name.erase(equals);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                status = refuse("missing value for " + name + " (see --help)");
                return false;
            }
            if (!takesValue(name)) {
                status = refuse("unknown option '" + name + "' (see --help)");
                return false;
            }
        }
        if (options.count(name)) {
            status = refuse(name + " is given twice: give it once (see --help)");
            return false;
        }
        options[name] = value;
    }
    return true;
}

// "a, b or c" of the tails the test offers, as --tail names them.
std::string TailNames(const Criterion& test) {
    const std::vector<Tail> tails = OfferedTails(test);
    std::string names;
    for (std::size_t i = 0; i < tails.size(); ++i) {
        if (i > 0)
            names += i + 1 == tails.size() ? " or " : ", ";
        names += TailOption(tails[i]);
    }
    return names;
}

// --tail, one that the request's test offers; the test's own when not given.
bool ParseTail(Options& options, CriterionRequest& request, const Refusal& refuse, int& status) {
    if (!options.count("--tail"))
        return true;
    const std::string& name = options["--tail"];
    for (Tail tail : {Tail::TwoSided, Tail::Lower, Tail::Upper}) {
        if (name != TailOption(tail))
            continue;
        if (!OffersTail(*request.test, tail)) {
            status = refuse("--tail " + name + " is not one of the " + request.test->option +
                            " test's: " + TailNames(*request.test));
            return false;
        }
        request.tail = tail;
        return true;
    }
    status = refuse("--tail must be two-sided, lower or upper, not '" + name + "'");
    return false;
}

bool ParseTest(Options& options, CriterionRequest& request, const Refusal& refuse, int& status) {
    if (!options.count("--test")) {
        status = refuse("--test is required: " + TestNames(", ", " or "));
        return false;
    }
    const std::string& name = options["--test"];
    const Criterion* test = FindCriterionByOption(name);
    request = test ? MakeRequest(test->kind) : CriterionRequest();
    if (!request.test) {
        status = refuse("--test must be " + TestNames(", ", " or ") + ", not '" + name + "'");
        return false;
    }
    return ParseTail(options, request, refuse, status);
}

// Standard output that cannot take the result is a failure of its own.
int OutputLost(std::ostream& err, int code) {
    err << "zavrilon-cli: can't write to standard output"
        << (code != 0 ? std::string(": ") + std::strerror(code) : std::string()) << "\n";
    return kBatchFailed;
}

// Writes a result and returns status, or the failure to write it.
int Print(std::ostream& out, std::ostream& err, const std::string& text, int status) {
    errno = 0;
    out << text << std::flush;
    if (!out)
        return OutputLost(err, errno);
    return status;
}

// The test and its degrees of freedom, checked as the window checks them.
bool ParseDistribution(Options& options, CriterionRequest& request, const Refusal& refuse,
                       int& status) {
    if (!ParseTest(options, request, refuse, status))
        return false;
    // An option for a degrees of freedom that the test does not have is a mistake to say.
    const char* const dofOptions[] = {"--f1", "--f2"};
    for (int k = request.test->dofCount; k < 2; ++k) {
        if (options.count(dofOptions[k])) {
            status = refuse(std::string(dofOptions[k]) + " is not for the " + request.test->option +
                            " test, which takes " +
                            (request.test->dofCount == 1 ? "--f1 alone" : "no degrees of freedom"));
            return false;
        }
    }
    const Criterion* test = request.test;
    if (test->dofCount == 0)
        return true;
    double* const values[] = {&request.f1, &request.f2};
    for (int k = 0; k < test->dofCount; ++k) {
        const auto it = options.find(dofOptions[k]);
        if (it == options.end() || ParseDof(*test, k, it->second, *values[k]) != FieldError::None) {
            status = refuse(std::string(dofOptions[k]) +
                            (k == 1 ? std::string(" of the ") + test->option + " test" : "") +
                            " must be " + DofRangeText(*test, k));
            return false;
        }
    }
    return true;
}

// allowAll lets --digits all through (as kTableDefaultDigits).
bool ParseDigits(Options& options, int& digits, const Refusal& refuse, int& status,
                 bool allowAll = false) {
    digits = 3;
    if (!options.count("--digits"))
        return true;
    if (allowAll && options["--digits"] == "all") {
        digits = kTableDefaultDigits;
        return true;
    }
    const std::optional<long long> value = ParseWhole(options["--digits"]);
    if (!value || *value < 0 || *value > kMaxDigits) {
        status = refuse(allowAll ? "--digits must be a whole number from 0 to 17, or all"
                                 : "--digits must be a whole number from 0 to 17");
        return false;
    }
    digits = static_cast<int>(*value);
    return true;
}

// A required option holding a plain decimal number; missing says what the option is for.
bool ParseNumber(Options& options, const std::string& name, const std::string& missing,
                 double& value, const Refusal& refuse, int& status) {
    if (!options.count(name)) {
        status = refuse(name + " is required: " + missing);
        return false;
    }
    // ParseDouble takes the empty text for 0; here it is no number.
    if (options[name].empty()) {
        status = refuse(name + " is empty: " + missing);
        return false;
    }
    if (!ParseDouble(value, options[name])) {
        status = refuse(name + " must be a plain decimal number with a full stop, not '" +
                        options[name] + "'");
        return false;
    }
    return true;
}

// digits decimals, or (--digits all) the shortest text that reads back as the same double.
std::string Number(double value, int digits) {
    return TableNumber(value, digits);
}

// --method, and --exact as its short form; the checked default when neither is given.
bool ParseMethod(Options& options, CriterionRequest& request, const Refusal& refuse, int& status) {
    request.method = Method::Checked;
    const bool exact = options.count("--exact") > 0;
    if (options.count("--method")) {
        const std::string& name = options["--method"];
        if (name == "checked")
            request.method = Method::Checked;
        else if (name == "search")
            request.method = Method::Search;
        else if (name == "exact")
            request.method = Method::Exact;
        else {
            status = refuse("--method must be checked, search or exact, not '" + name + "'");
            return false;
        }
        if (exact && request.method != Method::Exact) {
            status = refuse("--exact is --method exact, not --method " + name);
            return false;
        }
    }
    if (exact)
        request.method = Method::Exact;
    return true;
}

// The options of value or probability: the test, its degrees of freedom and one number
// (--p or --x, into number), checked in that order. allowed and flags are the command's
// own, besides the test, the degrees of freedom and --digits; missing says what the number
// is for. False after a refusal.
bool ParsePointRequest(const std::vector<std::string>& args, std::vector<std::string> allowed,
                       const std::vector<std::string>& flags, const std::string& numberOption,
                       const std::string& missing, Options& options, CriterionRequest& request,
                       double& number, const Refusal& refuse, int& status) {
    allowed.insert(allowed.end(), {"--test", "--tail", "--f1", "--f2", numberOption, "--digits"});
    return ParseOptions(args, allowed, flags, options, refuse, status) &&
           ParseDistribution(options, request, refuse, status) &&
           ParseNumber(options, numberOption, missing, number, refuse, status);
}

int RunValue(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const Refusal& refuse, const BatchToolMode& mode) {
    Options options;
    CriterionRequest request;
    int status = kBatchOk;
    if (!ParsePointRequest(args, {"--method"}, {"--exact", "--number"}, "--p",
                           "a probability from 0 to 1", options, request, request.probability,
                           refuse, status))
        return status;
    const double p = request.probability;
    if (p < 0 || p > 1)
        return refuse("--p must be a probability from 0 to 1, not '" + options["--p"] + "'");
    const bool number = options.count("--number") > 0;
    if (!number && options.count("--digits"))
        return refuse("--digits is for --number: the text always shows three decimals");
    int digits = 3;
    if (!ParseDigits(options, digits, refuse, status, true) ||
        !ParseMethod(options, request, refuse, status))
        return status;
    if (mode.parseOnly)
        return kBatchOk;
    const double value = CriterionValue(request);
    const int result = IsFailureValue(request, value) ? kBatchFailureValue : kBatchOk;
    if (number)
        return Print(out, err, Number(value, digits) + "\n", result);
    // The window's lines end in CR LF; a terminal's and a script's in LF.
    std::string text = CriterionText(request, value);
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return Print(out, err, text + "\n", result);
}

int RunProbability(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const Refusal& refuse, const BatchToolMode& mode) {
    Options options;
    CriterionRequest request;
    int status = kBatchOk;
    if (!ParsePointRequest(args, {}, {}, "--x", "the statistic whose probability is wanted",
                           options, request, request.statistic, refuse, status))
        return status;
    int digits = 3;
    if (!ParseDigits(options, digits, refuse, status, true))
        return status;
    if (mode.parseOnly)
        return kBatchOk;
    const double probability = CriterionProbability(request);
    return Print(out, err, Number(probability, digits) + "\n",
                 probability >= 0 ? kBatchOk : kBatchFailureValue);
}

// --width or --height of plot.
bool ParseSize(Options& options, const std::string& name, int& size, const Refusal& refuse,
               int& status) {
    if (!options.count(name))
        return true;
    const std::optional<long long> value = ParseWhole(options[name]);
    if (!value || *value < 100 || *value > 8000) {
        status = refuse(name + " must be a whole number from 100 to 8000");
        return false;
    }
    size = static_cast<int>(*value);
    return true;
}

int ParsePlotOptions(const std::vector<std::string>& args, PlotCommand& command,
                     const Refusal& refuse) {
    Options options;
    int status = kBatchOk;
    if (!ParseOptions(args,
                      {"--test", "--tail", "--f1", "--f2", "--p", "--x", "--output", "--width",
                       "--height", "--method"},
                      {"--exact"}, options, refuse, status) ||
        !ParseDistribution(options, command.request, refuse, status))
        return status;
    command.hasValue = options.count("--p") > 0;
    command.hasStatistic = options.count("--x") > 0;
    if (command.hasValue && command.hasStatistic)
        return refuse("--p and --x are two questions: give one of them");
    if (command.hasStatistic) {
        double& x = command.request.statistic;
        if (!ParseNumber(options, "--x", "the statistic whose p-value's area is shaded", x, refuse,
                         status))
            return status;
        if (std::isnan(x))
            return refuse("--x must be a number, not '" + options["--x"] + "'");
        if (options.count("--exact") || options.count("--method"))
            return refuse(std::string(options.count("--exact") ? "--exact" : "--method") +
                          " is for --p: a statistic's p-value is always exact");
    }
    if (command.hasValue) {
        double& p = command.request.probability;
        if (!ParseNumber(options, "--p", "a probability from 0 to 1", p, refuse, status))
            return status;
        if (p < 0 || p > 1)
            return refuse("--p must be a probability from 0 to 1, not '" + options["--p"] + "'");
    } else if (!command.hasStatistic && (options.count("--exact") || options.count("--method"))) {
        return refuse(std::string(options.count("--exact") ? "--exact" : "--method") +
                      " is for --p: without a probability there is no value");
    }
    if (!ParseMethod(options, command.request, refuse, status))
        return status;
    if (!options.count("--output") || options["--output"].empty())
        return refuse("--output is required: the picture to write, FILE.png or FILE.svg");
    command.output = options["--output"];
    const std::string& out = command.output;
    const auto endsWith = [&out](const char* tail) {
        const std::size_t n = std::strlen(tail);
        if (out.size() < n)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(out[out.size() - n + i])) != tail[i])
                return false;
        return true;
    };
    if (!endsWith(".png") && !endsWith(".svg"))
        return refuse("--output must end in .png or .svg, not '" + out + "'");
    if (!ParseSize(options, "--width", command.width, refuse, status) ||
        !ParseSize(options, "--height", command.height, refuse, status))
        return status;
    return kBatchOk;
}

// Checks the arguments, then hands them to the plot program beside this one, whose status
// is this command's.
int RunPlot(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const Refusal& refuse, const BatchToolMode& mode) {
    PlotCommand command;
    const int status = ParsePlotOptions(args, command, refuse);
    if (status != kBatchOk || mode.parseOnly)
        return status;
#if defined(_WIN32)
    (void)out;
    (void)err;
    return refuse("plot is not available in the Windows batch tool; use the window program's "
                  "Save picture");
#else
    const std::string folder = zavrilon::ExecutableDirectory();
    const std::string program = folder + "/" + kPlotProgram;
    if (folder.empty() || !zavrilon::FileExists(program)) {
        err << "zavrilon-cli: plot needs " << kPlotProgram << " beside zavrilon-cli, and "
            << (folder.empty() ? std::string("this system does not say where that is")
                               : program + " is missing")
            << "\n";
        return kBatchFailed;
    }
    // The target is checked before the drawing, and written only by this process, once
    // the plot program has succeeded: a plot program that outlives a failure writes nothing.
    zavrilon::OutputFile file;
    const auto cannotWrite = [&](const std::string& reason) {
        err << "zavrilon-cli: can't write " << Escaped(command.output) << ": " << Escaped(reason)
            << "\n";
        return kBatchFailed;
    };
    if (!file.Open(command.output))
        return cannotWrite(file.Error());
    out.flush();
    err.flush();
    std::vector<std::string> argv = {program, kPlotToStandardOutput};
    argv.insert(argv.end(), args.begin(), args.end());
    int code = 0;
    std::string picture;
    std::string error;
    if (!zavrilon::RunProgram(argv, &picture, code, error)) {
        err << "zavrilon-cli: can't run " << Escaped(program) << ": " << Escaped(error) << "\n";
        return kBatchFailed;
    }
    if (code != kBatchOk && code != kBatchFailureValue)
        return code; // the plot program has said why
    if (picture.empty()) {
        err << "zavrilon-cli: " << Escaped(program) << " drew no picture\n";
        return kBatchFailed;
    }
    if (!file.Write(picture) || !file.Commit())
        return cannotWrite(file.Error());
    return code;
#endif
}

// The status line on a terminal: each text overwrites the one before.
class TerminalProgress {
public:
    explicit TerminalProgress(std::ostream& err) : m_err(err) {}
    void Show(const std::string& text) {
        std::string line = "\r" + text;
        if (text.size() < m_width)
            line.append(m_width - text.size(), ' ');
        m_width = text.size();
        m_err << line << std::flush;
    }
    void Finish() {
        if (m_width > 0)
            Show("");
        m_err << "\r" << std::flush;
    }

private:
    std::ostream& m_err;
    std::size_t m_width = 0;
};

// --threads: 0 (one per core) when not given.
bool ParseThreads(Options& options, int& threads, const Refusal& refuse, int& status) {
    threads = 0;
    if (!options.count("--threads"))
        return true;
    const std::optional<long long> value = ParseWhole(options["--threads"]);
    if (!value || *value < 1 || *value > 1024) {
        status = refuse("--threads must be a whole number from 1 to 1024");
        return false;
    }
    threads = static_cast<int>(*value);
    return true;
}

// --layout of table, and --negative and --note, which go with it.
bool ParseTableLayout(Options& options, TableJobInput& input, const Refusal& refuse, int& status) {
    input.layout = TableLayoutKind::Document;
    const bool normal = input.request.test->kind == Normal;
    const std::string name = options.count("--layout") ? options["--layout"] : "document";
    if (name == "textbook") {
        // The normal table most printed is Phi(z).
        input.layout = normal ? TableLayoutKind::NormalCdf : TableLayoutKind::Textbook;
    } else if (name == "critical") {
        input.layout = TableLayoutKind::Textbook;
    } else if (name == "cdf" || name == "upper") {
        if (!normal) {
            status = refuse("--layout " + name + " is for --test normal: the table of " +
                            (name == "cdf" ? "Phi(z)" : "1 - Phi(z)"));
            return false;
        }
        input.layout = name == "cdf" ? TableLayoutKind::NormalCdf : TableLayoutKind::NormalUpper;
    } else if (name != "document") {
        status = refuse("--layout must be document, textbook, critical, cdf or upper, not '" +
                        name + "'");
        return false;
    }
    input.negativeZ = options.count("--negative") > 0;
    if (input.negativeZ && input.layout != TableLayoutKind::NormalCdf) {
        status = refuse("--negative is for --layout cdf: the table of Phi(z) for negative z");
        return false;
    }
    input.methodLine = true;
    if (options.count("--note")) {
        const std::string& note = options["--note"];
        if (note == "none") {
            input.methodLine = false;
        } else if (note != "method") {
            status = refuse("--note must be method or none, not '" + note + "'");
            return false;
        }
    }
    return true;
}

// --format and --digits of table; a textbook has no document's page.
bool ParseTableFormat(Options& options, TableJobInput& input, const Refusal& refuse, int& status) {
    const bool textbook = input.layout != TableLayoutKind::Document;
    input.format = textbook ? TableFormat::Html5 : TableFormat::Html;
    if (options.count("--format")) {
        const std::string& name = options["--format"];
        if (name == "csv")
            input.format = TableFormat::Csv;
        else if (name == "markdown")
            input.format = TableFormat::Markdown;
        else if (name == "latex")
            input.format = TableFormat::Latex;
        else if (name == "html5")
            input.format = TableFormat::Html5;
        else if (name == "html")
            input.format = TableFormat::Html;
        else {
            status =
                refuse("--format must be html, html5, latex, csv or markdown, not '" + name + "'");
            return false;
        }
        if (textbook && input.format == TableFormat::Html) {
            status = refuse("--format html is the document's page: a textbook is html5, latex, "
                            "csv or markdown");
            return false;
        }
    }
    input.standalone = options.count("--standalone") > 0;
    if (input.standalone && input.format != TableFormat::Latex) {
        status = refuse("--standalone is for --format latex: a whole document, not a fragment");
        return false;
    }
    input.digits = kTableDefaultDigits;
    if (!options.count("--digits"))
        return true;
    if (input.format == TableFormat::Html) {
        status = refuse("--digits is for --format html5, latex, csv or markdown: the page has "
                        "its own decimals");
        return false;
    }
    return ParseDigits(options, input.digits, refuse, status);
}

// The options of table into the job's input, checked in the order of their messages; false
// after a refusal.
bool ParseTableRequest(Options& options, TableJobInput& input, const Refusal& refuse, int& status) {
    if (!ParseTest(options, input.request, refuse, status) ||
        !ParseTableLayout(options, input, refuse, status) ||
        !ParseTableFormat(options, input, refuse, status))
        return false;
    const bool textbook = input.layout == TableLayoutKind::Textbook;
    const bool grid =
        input.layout == TableLayoutKind::NormalCdf || input.layout == TableLayoutKind::NormalUpper;
    const Criterion& test = *input.request.test;
    if (grid) {
        // The rows and columns are z: no list, tail or method of their own.
        for (const char* option : {"--dof", "--p", "--f1-dof", "--tail", "--exact"}) {
            if (options.count(option)) {
                status =
                    refuse(std::string(option) + " is not for --layout " + options["--layout"] +
                           ": its rows and columns are z, its values exact areas");
                return false;
            }
        }
    }
    if (options.count("--f1-dof") && !(textbook && test.HasSecondDof())) {
        status = refuse("--f1-dof is for --layout textbook with --test fisher");
        return false;
    }
    if (options.count("--exact") && textbook) {
        status = refuse("--exact is for the document's layout: a textbook has exact values");
        return false;
    }
    if (options.count("--tail") && textbook) {
        status = refuse("--tail is for the document's layout: a textbook has its own areas");
        return false;
    }
    if (test.dofCount == 0 && options.count("--dof")) {
        status = refuse(std::string("--dof is not for the ") + test.option +
                        " test: it has no degrees of freedom");
        return false;
    }
    const TextbookConvention* convention = test.textbook;
    if (textbook && !convention) {
        status = refuse(std::string("--layout textbook: textbooks print no table of the ") +
                        test.option + " test of its own");
        return false;
    }
    if (grid) {
        if (!options.count("--output")) {
            status = refuse("--output is required: the path of the page to write");
            return false;
        }
        input.outputFile = options["--output"];
        if (input.outputFile.empty()) {
            status = refuse("--output: Parameter is empty");
            return false;
        }
        return ParseThreads(options, input.threads, refuse, status);
    }
    // The lists are checked as the table generator checks them, in the same order; a
    // textbook's may hold inf.
    const struct {
        const char* option;
        const char* fallback;
        TableList kind;
        std::vector<double>& values;
    } lists[] = {{"--dof", textbook ? convention->dofList : test.dofList,
                  TableList::DegreesOfFreedom, input.dofValues},
                 {"--p", textbook ? convention->alphaList : test.probabilityList,
                  textbook ? TableList::Areas : TableList::Probabilities, input.probabilityValues},
                 {"--f1-dof", textbook ? convention->columnDofList : "",
                  TableList::DegreesOfFreedom, input.columnDofValues}};
    // inf only where the table prints a limit there: student's and fisher's textbooks.
    const ListInfinity infinity =
        textbook && convention->infinity ? ListInfinity::Allowed : ListInfinity::Refused;
    for (const auto& list : lists) {
        const auto it = options.find(list.option);
        const std::string text = it == options.end() ? list.fallback : it->second;
        if (text.empty() && it == options.end())
            continue; // no columns of their own
        if (&list.values == &input.dofValues && test.dofCount == 0)
            continue; // one row, no list
        int count = 0;
        const int bad = CountTableListItems(text, list.kind, count, infinity);
        if (bad != -1) {
            status = refuse(std::string(list.option) + ": " +
                            zavrilon::FormatC("Error in %d value", bad + 1) + ": " +
                            TableListProblem(text, list.kind, bad, infinity));
            return false;
        }
        ParseList(text, count, list.values, infinity);
    }
    if (!options.count("--output")) {
        status = refuse("--output is required: the path of the page to write");
        return false;
    }
    input.outputFile = options["--output"];
    if (!ParseMethod(options, input.request, refuse, status))
        return false;
    if (input.outputFile.empty()) {
        status = refuse("--output: Parameter is empty");
        return false;
    }
    return ParseThreads(options, input.threads, refuse, status);
}

// Runs the job of input and says how it went.
int RunTableRequest(const TableJobInput& input, std::ostream& err, const Refusal& refuse) {
    // Progress only for a person watching: never into a pipe or a log.
    const bool showProgress = &err == &std::cerr && isatty(STDERR_FILENO) == 1;
    TerminalProgress progress(err);
    TableJobActions actions;
    if (showProgress)
        actions.setProgressText = [&progress](const std::string& text) { progress.Show(text); };
    std::string failure;
    actions.reportFailure = [&failure](TableJobOutcome, const std::string& message) {
        failure = message;
    };
    long long failedCells = 0;
    actions.countFailedCells = [&failedCells](long long cells) { failedCells = cells; };
    const TableJobOutcome outcome = RunTableJob(input, actions, nullptr);
    if (showProgress)
        progress.Finish();
    switch (outcome) {
    case TableJobOutcome::Completed:
        if (failedCells == 0)
            return kBatchOk;
        err << "zavrilon-cli: the page is written, but " << failedCells
            << (failedCells == 1 ? " cell holds a failure value" : " cells hold failure values")
            << " (see --help)\n";
        return kBatchFailureValue;
    case TableJobOutcome::TooLarge:
        return refuse(failure);
    case TableJobOutcome::OutOfMemory:
        return refuse("not enough memory for the table: shorten the lists, or compute it "
                      "with fewer --threads");
    case TableJobOutcome::WriteFailed:
    case TableJobOutcome::Cancelled: // no cancel event: never
    case TableJobOutcome::NoTable:   // the test was parsed: never
        break;
    }
    err << "zavrilon-cli: " << Escaped(failure) << "\n";
    return kBatchFailed;
}

int RunTable(const std::vector<std::string>& args, std::ostream& err, const Refusal& refuse,
             const BatchToolMode& mode) {
    Options options;
    TableJobInput input;
    int status = kBatchOk;
    if (!ParseOptions(args,
                      {"--test", "--tail", "--dof", "--p", "--output", "--threads", "--format",
                       "--digits", "--layout", "--f1-dof", "--method", "--note"},
                      {"--exact", "--negative", "--standalone"}, options, refuse, status) ||
        !ParseTableRequest(options, input, refuse, status))
        return status;
    if (mode.parseOnly)
        return kBatchOk;
    return RunTableRequest(input, err, refuse);
}

int RunAccuracy(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const Refusal& refuse, const BatchToolMode& mode) {
    Options options;
    int status = kBatchOk;
    if (!ParseOptions(args, {"--format", "--threads"}, {}, options, refuse, status))
        return status;
    const std::string format = options.count("--format") ? options["--format"] : "markdown";
    if (format != "markdown" && format != "html")
        return refuse("--format must be markdown or html, not '" + format + "'");
    int threads = 0;
    if (!ParseThreads(options, threads, refuse, status))
        return status;
    if (mode.parseOnly)
        return kBatchOk;
    const Accuracy accuracy = MeasureAccuracy(threads);
    return Print(out, err, format == "html" ? AccuracyHtml(accuracy) : AccuracyMarkdown(accuracy),
                 kBatchOk);
}

} // namespace

std::string TerminalText(const std::string& text) {
    return Escaped(text);
}

int ParsePlotCommand(const std::vector<std::string>& args, PlotCommand& command,
                     std::ostream& err) {
    const int status = ParsePlotOptions(args, command, Refusal(err));
    // The plot program answers what the batch tool passes on; asked itself, it says how.
    if (status == kAskedForHelp) {
        err << Usage();
        return kBatchRefused;
    }
    return status;
}

int RunBatchTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const BatchToolMode& mode) {
    const Refusal refuse(err);
    if (args.empty())
        return refuse("no command given (see --help)");
    const std::string& command = args[0];
    // The usage and the version are results like any other: lost, they are a failure.
    if (IsHelp(command) || command == "help")
        return Print(out, err, Usage(), kBatchOk);
    if (command == "--version")
        return Print(out, err, std::string("zavrilon-cli ") + ZAVRILON_VERSION + "\n", kBatchOk);
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    int status = kBatchOk;
    if (command == "value")
        status = RunValue(rest, out, err, refuse, mode);
    else if (command == "probability")
        status = RunProbability(rest, out, err, refuse, mode);
    else if (command == "accuracy")
        status = RunAccuracy(rest, out, err, refuse, mode);
    else if (command == "table")
        status = RunTable(rest, err, refuse, mode);
    else if (command == "plot")
        status = RunPlot(rest, out, err, refuse, mode);
    else
        return refuse("unknown command '" + command + "' (see --help)");
    return status == kAskedForHelp ? Print(out, err, Usage(), kBatchOk) : status;
}
