#pragma once

#include "cli/BatchTool.h"
#include "core/math/CriterionRequest.h"
#include "core/request/RequestParser.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The batch tool's options and its ways of answering: the option walk, refusals, results
// written to standard output, and the numbers that are the tool's own (digits, threads).
namespace batch {

// A double carries 17 significant digits; more decimals would show only noise.
constexpr int kMaxDigits = 17;

// The status of a command that met --help among its options: the usage is shown instead.
constexpr int kAskedForHelp = -1;

using Options = std::map<std::string, std::string>;

// A whole number with an optional sign, and nothing else.
std::optional<long long> ParseWhole(const std::string& text);

// A text as a terminal may show it: control characters, and bytes that are no UTF-8,
// escaped as `ls -b` escapes them.
std::string Escaped(const std::string& text);

// Writes a refusal as one line on err (escaped) and gives its status.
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

bool IsHelp(const std::string& arg);

// "--name value" or "--name=value" pairs of the names allowed, and the flags (names alone,
// stored with an empty value); false after a refusal. A value is taken as it is, also when
// it starts with a dash ("--output -h" names a file). An option given twice is refused, as
// is one the command does not take. --help or -h where an option may stand asks for the
// usage (status kAskedForHelp), whatever else is given.
bool ParseOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                  const std::vector<std::string>& flags, Options& options, const Refusal& refuse,
                  int& status);

// Standard output that cannot take the result is a failure of its own.
int OutputLost(std::ostream& err, int code);

// Writes a result and returns status, or the failure to write it.
int Print(std::ostream& out, std::ostream& err, const std::string& text, int status);

// --digits (3 when not given); allowAll lets --digits all through (as kTableDefaultDigits).
bool ParseDigits(Options& options, int& digits, const Refusal& refuse, int& status,
                 bool allowAll = false);

// digits decimals, or (--digits all) the shortest text that reads back as the same double.
std::string Number(double value, int digits);

// --width or --height of a picture, from 100 to 8000; size stays as it is when not given.
bool ParseSize(Options& options, const std::string& name, int& size, const Refusal& refuse,
               int& status);

// The text ends in tail (lower case), in any case: a file name's extension.
bool EndsWithNoCase(const std::string& text, const char* tail);

// --threads: 0 (one per core) when not given.
bool ParseThreads(Options& options, int& threads, const Refusal& refuse, int& status);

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

// --method, and --exact as its short form; the checked default when neither is given.
bool ParseMethod(Options& options, CriterionRequest& request, const Refusal& refuse, int& status);

// The request of the options as the core reads it (test, tail, degrees of freedom, and p or
// x as asked); false after a refusal.
bool ParseRequestOptions(const Options& options, RequestAsks asks, CriterionRequest& request,
                         const Refusal& refuse, int& status);

// --test and --tail alone (a table's request); false after a refusal.
bool ParseTestOptions(const Options& options, CriterionRequest& request, const Refusal& refuse,
                      int& status);

} // namespace batch
