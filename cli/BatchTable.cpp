#include "cli/BatchTable.h"

#include "core/math/Criterion.h"
#include "core/request/RequestParser.h"
#include "core/tables/NormalTables.h"
#include "core/tables/NumberLists.h"
#include "core/tables/TableJob.h"
#include "core/tables/Textbook.h"
#include "platform/CText.h"
#include "platform/FileSink.h"

#include <iostream>
#include <unistd.h>

namespace batch {

namespace {

// --layout of table, and --negative and --note, which go with it.
bool ParseTableLayout(Options& options, TableJobInput& input, const Refusal& refuse, int& status) {
    input.layout = TableLayoutKind::Classic;
    const bool normal = HasProbabilityTables(*input.request.test);
    // document is the classic layout's name of earlier versions, kept for scripts.
    std::string name = options.count("--layout") ? options["--layout"] : "classic";
    if (name == "document")
        name = "classic";
    if (name == "textbook") {
        // The normal table most printed is Phi(z).
        input.layout = TextbookLayoutOf(*input.request.test);
    } else if (name == "critical") {
        input.layout = TableLayoutKind::Textbook;
    } else if (name == "cdf" || name == "upper") {
        if (!normal) {
            status = refuse("--layout " + name + " is for --test normal: the table of " +
                            (name == "cdf" ? "Phi(z)" : "1 - Phi(z)"));
            return false;
        }
        input.layout = name == "cdf" ? TableLayoutKind::NormalCdf : TableLayoutKind::NormalUpper;
    } else if (name != "classic") {
        status = refuse("--layout must be classic, textbook, critical, cdf or upper, not '" + name +
                        "'");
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

// --format and --digits of table; a textbook has no classic page.
bool ParseTableFormat(Options& options, TableJobInput& input, const Refusal& refuse, int& status) {
    const bool textbook = input.layout != TableLayoutKind::Classic;
    input.format = textbook ? TableFormat::Html5 : TableFormat::Html;
    if (options.count("--format")) {
        std::string message;
        if (!ParseFormatName("--format", options["--format"], input.format, message)) {
            status = refuse(message);
            return false;
        }
        if (textbook && input.format == TableFormat::Html) {
            status = refuse("--format html is the classic page: a textbook is html5, latex, "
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

// The options that the layout or the test has no use for; false after a refusal.
bool RefuseMisplacedOptions(Options& options, const TableJobInput& input, const Refusal& refuse,
                            int& status) {
    const bool textbook = input.layout == TableLayoutKind::Textbook;
    const bool grid =
        input.layout == TableLayoutKind::NormalCdf || input.layout == TableLayoutKind::NormalUpper;
    const Criterion& test = *input.request.test;
    if (grid) {
        // The rows and columns are z: no list, tail or method of their own.
        for (const char* option : {"--dof", "--p", "--alpha", "--f1-dof", "--tail", "--exact"}) {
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
        status = refuse("--exact is for the classic layout: a textbook has exact values");
        return false;
    }
    if (options.count("--tail") && textbook) {
        status = refuse("--tail is for the classic layout: a textbook has its own areas");
        return false;
    }
    if (test.dofCount == 0 && options.count("--dof")) {
        status = refuse(std::string("--dof is not for the ") + test.option +
                        " test: it has no degrees of freedom");
        return false;
    }
    if (textbook && !test.textbook) {
        status = refuse(std::string("--layout textbook: textbooks print no table of the ") +
                        test.option + " test of its own");
        return false;
    }
    return true;
}

// The options of table into the job's input and the path of its page, checked in the order of
// their messages; false after a refusal.
bool ParseTableRequest(Options& options, TableJobInput& input, std::string& output,
                       const Refusal& refuse, int& status) {
    if (!ParseTestOptions(options, input.request, refuse, status) ||
        !ParseTableLayout(options, input, refuse, status) ||
        !ParseTableFormat(options, input, refuse, status))
        return false;
    const bool textbook = input.layout == TableLayoutKind::Textbook;
    // --alpha is a list of levels: a textbook's areas already are, and elsewhere they hold
    // where the test rejects, unless --tail says where.
    const bool levels = options.count("--alpha") > 0;
    if (levels && options.count("--p")) {
        status = refuse("--p and --alpha are two ways to say the areas: give one of them");
        return false;
    }
    if (levels && !textbook && !options.count("--tail"))
        input.request.tail = LevelTail(*input.request.test);
    if (!RefuseMisplacedOptions(options, input, refuse, status))
        return false;
    const bool grid =
        input.layout == TableLayoutKind::NormalCdf || input.layout == TableLayoutKind::NormalUpper;
    const Criterion& test = *input.request.test;
    const TextbookConvention* convention = test.textbook;
    if (grid) {
        if (!options.count("--output")) {
            status = refuse("--output is required: the path of the page to write");
            return false;
        }
        output = options["--output"];
        if (output.empty()) {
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
                 {levels ? "--alpha" : "--p",
                  textbook ? convention->alphaList : test.probabilityList,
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
    // A two-sided level is the area outside: the page's P is the area between.
    if (levels && !textbook && input.request.tail == Tail::TwoSided) {
        for (double& P : input.probabilityValues)
            P = 1 - P;
    }
    if (!options.count("--output")) {
        status = refuse("--output is required: the path of the page to write");
        return false;
    }
    output = options["--output"];
    if (!ParseMethod(options, input.request, refuse, status))
        return false;
    if (output.empty()) {
        status = refuse("--output: Parameter is empty");
        return false;
    }
    return ParseThreads(options, input.threads, refuse, status);
}

// Runs the job of input into the file output ("-" standard output) and says how it went.
int RunTableRequest(const TableJobInput& input, const std::string& output, std::ostream& err,
                    const Refusal& refuse) {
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
    zavrilon::FileSink page(output);
    const TableJobOutcome outcome = RunTableJob(input, page, actions, nullptr);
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
        // Fewer threads need less memory only where more than one computes.
        err << "zavrilon-cli: not enough memory for the table: shorten the lists"
            << (TableThreadCount(input.threads) > 1 ? ", or compute it with fewer --threads" : "")
            << "\n";
        return kBatchOutOfMemory;
    case TableJobOutcome::WriteFailed:
    case TableJobOutcome::Cancelled: // no cancel event: never
    case TableJobOutcome::NoTable:   // the test was parsed: never
        break;
    }
    err << "zavrilon-cli: " << Escaped(failure) << "\n";
    return kBatchFailed;
}

} // namespace

int RunTable(const std::vector<std::string>& args, std::ostream& err, const Refusal& refuse,
             const BatchToolMode& mode) {
    Options options;
    TableJobInput input;
    std::string output;
    int status = kBatchOk;
    if (!ParseOptions(args,
                      {"--test", "--tail", "--dof", "--p", "--alpha", "--output", "--threads",
                       "--format", "--digits", "--layout", "--f1-dof", "--method", "--note"},
                      {"--exact", "--negative", "--standalone"}, options, refuse, status) ||
        !ParseTableRequest(options, input, output, refuse, status))
        return status;
    if (mode.parseOnly)
        return kBatchOk;
    return RunTableRequest(input, output, err, refuse);
}

} // namespace batch
