#include "cli/BatchTool.h"

#include "app/CriterionText.h"
#include "tables/NumberLists.h"

#include <map>
#include <optional>
#include <ostream>

namespace {

constexpr const char* kUsage =
    "Usage: zavrilon-cli value --test student|chi-square|fisher --f1 N [--f2 N] --p P\n"
    "\n"
    "Prints the critical value of a test as the main window shows it.\n"
    "\n"
    "  --test   student     Student's t; P is the two-sided probability\n"
    "           chi-square  chi-square; P is the lower-tail probability\n"
    "           fisher      Fisher's F; P is the lower-tail probability\n"
    "  --f1 N   degrees of freedom (f1 for Fisher), a whole number from 1 to 1000\n"
    "  --f2 N   second degrees of freedom, fisher only, a whole number from 1 to 1000\n"
    "  --p P    probability from 0 to 1, a plain decimal number with a full stop\n"
    "\n"
    "Example: zavrilon-cli value --test fisher --f1 4 --f2 5 --p 0.95\n"
    "Exit status: 0 on success, 2 when an input is refused.\n";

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

int RunValue(const std::vector<std::string>& args, std::ostream& out, const Refusal& refuse) {
    std::map<std::string, std::string> options;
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
            return refuse("missing value for " + name + " (see --help)");
        }
        if (name != "--test" && name != "--f1" && name != "--f2" && name != "--p")
            return refuse("unknown option '" + name + "' (see --help)");
        options[name] = value;
    }

    if (!options.count("--test"))
        return refuse("--test is required: student, chi-square or fisher");
    const std::string& test = options["--test"];
    CriterionKind kind;
    if (test == "student")
        kind = Student;
    else if (test == "chi-square")
        kind = ChiSquare;
    else if (test == "fisher")
        kind = Fisher;
    else
        return refuse("--test must be student, chi-square or fisher, not '" + test + "'");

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

    out << CalculateCriterion(kind, f1, f2, p) << "\n";
    return kBatchOk;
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
    if (args[0] == "value") {
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        for (const std::string& arg : rest) {
            if (arg == "--help" || arg == "-h") {
                out << kUsage;
                return kBatchOk;
            }
        }
        return RunValue(rest, out, refuse);
    }
    return refuse("unknown command '" + args[0] + "' (see --help)");
}
