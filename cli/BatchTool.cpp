#include "cli/BatchTool.h"

#include "app/CriterionText.h"
#include "platform/CText.h"
#include "tables/DefaultLists.h"
#include "tables/NumberLists.h"
#include "tables/TableJob.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <unistd.h>

namespace {

constexpr const char* kUsage =
    "Usage: zavrilon-cli value --test student|chi-square|fisher --f1 N [--f2 N] --p P\n"
    "       zavrilon-cli table --test student|chi-square|fisher [--dof LIST] [--p LIST]\n"
    "                          --output PATH [--threads N]\n"
    "\n"
    "value prints the critical value of a test as the main window shows it.\n"
    "table writes the HTML table of critical values that the table generator writes.\n"
    "\n"
    "  --test   student     Student's t; P is the two-sided probability\n"
    "           chi-square  chi-square; P is the lower-tail probability\n"
    "           fisher      Fisher's F; P is the lower-tail probability\n"
    "  --f1 N   degrees of freedom (f1 for Fisher), a whole number from 1 to 1000\n"
    "  --f2 N   second degrees of freedom, fisher only, a whole number from 1 to 1000\n"
    "  --p P    probability from 0 to 1, a plain decimal number with a full stop\n"
    "\n"
    "\n"
    "  table:\n"
    "  --dof LIST    degrees of freedom separated by semicolons, each truncated to a whole\n"
    "                number (default 1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120)\n"
    "  --p LIST      probabilities separated by semicolons (default 0.99;0.95;0.90;0.50;0.10)\n"
    "  --output PATH the page to write, or - for standard output; an existing file keeps\n"
    "                its owner, mode and links, and a link is followed to its target\n"
    "  --threads N   threads computing the cells (default: one per core)\n"
    "\n"
    "Examples: zavrilon-cli value --test fisher --f1 4 --f2 5 --p 0.95\n"
    "          zavrilon-cli table --test fisher --output fisher.html\n"
    "Exit status: 0 on success, 1 when the output cannot be written, 2 when an input is\n"
    "refused.\n";

constexpr int kMinDof = 1;
constexpr int kMaxDof = 1000;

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

class Refusal {
public:
    explicit Refusal(std::ostream& err) : m_err(err) {}
    int operator()(const std::string& message) const {
        m_err << "zavrilon-cli: " << message << "\n";
        return kBatchRefused;
    }

private:
    std::ostream& m_err;
};

using Options = std::map<std::string, std::string>;

// "--name value" or "--name=value" pairs, of the names allowed; false after a refusal.
bool ParseOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                  Options& options, const Refusal& refuse, int& status) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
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
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
            status = refuse("unknown option '" + name + "' (see --help)");
            return false;
        }
        options[name] = value;
    }
    return true;
}

bool ParseTest(Options& options, CriterionKind& kind, const Refusal& refuse, int& status) {
    if (!options.count("--test")) {
        status = refuse("--test is required: student, chi-square or fisher");
        return false;
    }
    const std::string& test = options["--test"];
    if (test == "student")
        kind = Student;
    else if (test == "chi-square")
        kind = ChiSquare;
    else if (test == "fisher")
        kind = Fisher;
    else {
        status = refuse("--test must be student, chi-square or fisher, not '" + test + "'");
        return false;
    }
    return true;
}

int RunValue(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const Refusal& refuse) {
    const auto OutputLost = [&err](int code) {
        err << "zavrilon-cli: can't write to standard output"
            << (code != 0 ? std::string(": ") + std::strerror(code) : std::string()) << "\n";
        return kBatchFailed;
    };
    Options options;
    int status = kBatchOk;
    if (!ParseOptions(args, {"--test", "--f1", "--f2", "--p"}, options, refuse, status))
        return status;
    CriterionKind kind;
    if (!ParseTest(options, kind, refuse, status))
        return status;

    const auto dof = [&](const std::string& name, int& result) -> bool {
        const auto it = options.find(name);
        if (it == options.end())
            return false;
        const std::optional<long long> value = ParseWhole(it->second);
        if (!value || *value < kMinDof || *value > kMaxDof)
            return false;
        result = static_cast<int>(*value);
        return true;
    };
    int f1 = 0;
    if (!dof("--f1", f1))
        return refuse("--f1 must be a whole number from 1 to 1000");
    int f2 = 0;
    if (kind == Fisher && !dof("--f2", f2))
        return refuse("--f2 must be a whole number from 1 to 1000 for the fisher test");

    if (!options.count("--p"))
        return refuse("--p is required: a probability from 0 to 1");
    double p = 0;
    if (!ParseDouble(p, options["--p"]))
        return refuse("--p must be a plain decimal number with a full stop, not '" +
                      options["--p"] + "'");
    if (p < 0 || p > 1)
        return refuse("--p must be a probability from 0 to 1, not '" + options["--p"] + "'");

    errno = 0;
    out << CalculateCriterion(kind, f1, f2, p) << "\n" << std::flush;
    if (!out)
        return OutputLost(errno);
    return kBatchOk;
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

int RunTable(const std::vector<std::string>& args, std::ostream& err, const Refusal& refuse) {
    Options options;
    int status = kBatchOk;
    if (!ParseOptions(args, {"--test", "--dof", "--p", "--output", "--threads"}, options, refuse,
                      status))
        return status;
    CriterionKind kind;
    if (!ParseTest(options, kind, refuse, status))
        return status;

    TableJobInput input;
    input.kind = kind;
    // The lists are checked as the table generator checks them, in the same order.
    const struct {
        const char* option;
        const char* fallback;
        std::vector<double>& values;
    } lists[] = {{"--dof", kDefaultDofList, input.dofValues},
                 {"--p", kDefaultProbabilityList, input.probabilityValues}};
    for (const auto& list : lists) {
        const auto it = options.find(list.option);
        const std::string text = it == options.end() ? list.fallback : it->second;
        int count = 0;
        const int bad = CountListItems(text, count);
        if (bad != -1)
            return refuse(std::string(list.option) + ": " +
                          zavrilon::FormatC("Error in %d value", bad + 1));
        ParseList(text, count, list.values);
    }
    if (!options.count("--output"))
        return refuse("--output is required: the path of the page to write");
    input.outputFile = options["--output"];
    if (input.outputFile.empty())
        return refuse("--output: Parameter is empty");
    if (options.count("--threads")) {
        const std::optional<long long> threads = ParseWhole(options["--threads"]);
        if (!threads || *threads < 1 || *threads > 1024)
            return refuse("--threads must be a whole number from 1 to 1024");
        input.threads = static_cast<int>(*threads);
    }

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
    const TableJobOutcome outcome = RunTableJob(input, actions, nullptr);
    if (showProgress)
        progress.Finish();
    switch (outcome) {
    case TableJobOutcome::Completed:
        return kBatchOk;
    case TableJobOutcome::TooLarge:
        return refuse(failure);
    default:
        err << "zavrilon-cli: " << failure << "\n";
        return kBatchFailed;
    }
}

} // namespace

int RunBatchTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Refusal refuse(err);
    if (args.empty())
        return refuse("no command given (see --help)");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out << kUsage;
        return kBatchOk;
    }
    if (args[0] == "value" || args[0] == "table") {
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        for (const std::string& arg : rest) {
            if (arg == "--help" || arg == "-h") {
                out << kUsage;
                return kBatchOk;
            }
        }
        return args[0] == "value" ? RunValue(rest, out, err, refuse) : RunTable(rest, err, refuse);
    }
    return refuse("unknown command '" + args[0] + "' (see --help)");
}
