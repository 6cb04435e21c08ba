/*
 * Builds the long help text by filling markers in one fixed string. A single pass over the tests'
 * descriptions gathers two blocks, one line per test and the textbooks' default lists, and the
 * finished blocks then take the markers' places. Nothing is kept between calls, so the text is
 * built anew each time. Only the marked places follow the descriptions: ranges, defaults, failure
 * values and exit statuses are plain words in the string, and have to be edited by hand when the
 * code they describe changes.
 */
#include "cli/BatchUsage.h"

#include "core/math/CriterionRegistry.h"
#include "core/request/RequestParser.h"
#include "platform/CText.h"

namespace {

// The usage text; @TESTS@ stands for the tests' names and @TEST-LINES@ for their lines.
constexpr const char* kUsage =
    "Usage: zavrilon-cli value --test @TESTS@ [--f1 N [--f2 N]] --p P [--tail T]\n"
    "                          [--method default|search|exact | --exact]\n"
    "                          [--number [--digits N|all]]\n"
    "       zavrilon-cli probability --test @TESTS@ [--f1 N [--f2 N]] --x X\n"
    "                          [--tail T] [--digits N|all]\n"
    "       zavrilon-cli table --test @TESTS@ [--tail T] [--dof LIST] [--p LIST]\n"
    "                          --output PATH [--threads N]\n"
    "                          [--method default|search|exact | --exact]\n"
    "                          [--layout document|textbook|critical|cdf|upper]\n"
    "                          [--f1-dof LIST] [--negative] [--note method|none]\n"
    "                          [--format html|html5|latex|csv|markdown [--digits N]]\n"
    "                          [--standalone]\n"
    "       zavrilon-cli accuracy [--format markdown|html] [--threads N]\n"
    "       zavrilon-cli plot --test @TESTS@ --f1 N [--f2 N]\n"
    "                          [--p P [--tail T] [--method default|search|exact | --exact]]\n"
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
    "default lists and a wide grid, as the README and the help file show it.\n"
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
    "           default: the exact value, every printed digit the correct rounding of\n"
    "           the true value; what the window shows. P = 1 gives inf. checked, the\n"
    "           name of an earlier default, is this default too\n"
    "           search: the search alone, as earlier versions printed and wrote it,\n"
    "           failure values included; the window menu's \"Numerical search\"\n"
    "           exact: the default's value, in texts that say it is exact\n"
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
    "                as error; default and exact pages print every value\n"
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
    "the exit status is 3. The default shows the exact value in its place:\n"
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
    "  other     fisher with f1 2 at P 1: the rounding of its closed form (default: inf)\n"
    "The search alone can be off in the second or third decimal, most of all for fisher\n"
    "with many degrees of freedom: `zavrilon-cli accuracy` says how often.\n"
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
    "of the page (which is still written), is a failure value (--method search only), 4\n"
    "when there is not enough memory (nothing is written).\n";

// Works on its own copy of the text, so a caller's string stays as it was and the result of one
// call can be handed straight to the next. A marker that does not occur leaves the text unchanged,
// and an empty replacement just removes the marker. The searched text must not be empty: find
// would match at every position and the loop would not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The next search starts behind the inserted text, not at its beginning, so a replacement that
    // holds the marker itself is not expanded again and the loop ends. With "a@T@b@T@", marker
    // "@T@" and replacement "x|y", the first match at 1 gives "ax|yb@T@"; the search goes on from
    // 4, matches at 5 and gives "ax|ybx|y"; from 8, the end, nothing is found.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    // A parameter taken by value is moved out on return, so chained calls hand one string along
    // without copying the whole help text at each step.
    return text;
}

} // namespace

// Collects first and substitutes last, since both blocks have to be complete before they go into
// the text. A test added to AllCriteria gets its line under --test, and its default lists if it
// has a textbook convention, without a change here; the sentences of the fixed text that speak of
// single tests do not follow by themselves.
std::string BatchUsage() {
    // Besides holding the block for @TEST-LINES@, its being empty tells the loop that it is at the
    // first test. The marker has no line break after it in the usage text, so what is gathered
    // here must end in one, or the --f1 entry would run on in the last test's line.
    std::string lines;
    // Stays empty when no test has a textbook convention; its marker then vanishes, and the
    // "critical" entry follows "Default lists:" directly. Like the other block it must end in a
    // line break, because the marker brings none.
    std::string textbook;
    // The order of the registry is the order in which the help shows the tests, in both blocks.
    // The pointers are used without a check, so the registry must hold no null entry.
    for (const Criterion* test : AllCriteria()) {
        // Only the first line carries the --test label; the others get blanks of the same width,
        // so the names stand under each other. %-12s pads a name to 12 columns: "student" gets 5
        // blanks, "fisher" 6. A name of 12 or more characters is not cut but leaves no gap before
        // its help. The padding reaches the first line alone, so a help text of several lines has
        // to bring its own indentation.
        lines += zavrilon::FormatC("%s%-12s%s\n", lines.empty() ? "  --test   " : "           ",
                                   test->option, test->optionHelp);
        // A null convention means that the test has no textbook defaults to show; it keeps its
        // line under --test and is left out of the lists.
        if (const TextbookConvention* convention = test->textbook) {
            // The test's name and its areas are printed for every convention, even if the list of
            // areas is empty, because this line heads the lines of degrees of freedom below it.
            textbook += zavrilon::FormatC("                  %s --p %s\n", test->option,
                                          convention->alphaList);
            // An empty string, not a null pointer, says that there is no such list: the first
            // character is read without a null check. Areas "0.05;0.01" with degrees of freedom
            // "1;2" and an empty column list give two lines, --p and --dof.
            if (*convention->dofList)
                textbook +=
                    zavrilon::FormatC("                    --dof %s\n", convention->dofList);
            // Tested apart from the row list, so either may be there without the other. The same
            // rule holds: empty leaves the line out, and null is not allowed.
            if (*convention->columnDofList)
                textbook += zavrilon::FormatC("                    --f1-dof %s\n",
                                              convention->columnDofList);
        }
    }
    // The innermost call runs first, so @TESTS@ is filled in all four synopses before the blocks
    // go in, and a later pass also searches what an earlier one inserted. A description holding
    // "@TEXTBOOK-LISTS@" would thus be expanded, while one holding "@TESTS@" would be shown as it
    // is. The closing @ keeps "@TESTS@" from matching within "@TEST-LINES@". The usage text is
    // never used as a format, so a percent sign in it needs no doubling.
    return Replaced(
        Replaced(Replaced(kUsage, "@TESTS@", TestNames("|", "|")), "@TEST-LINES@", lines),
        "@TEXTBOOK-LISTS@", textbook);
}
