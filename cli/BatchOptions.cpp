#include "cli/BatchOptions.h"

#include "cli/BatchTool.h"
#include "core/request/RequestParser.h"
#include "core/tables/NumberLists.h"
#include "core/tables/TableLayout.h"
#include "platform/CText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ostream>

namespace batch {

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

bool IsHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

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
    // Numbers take blanks around them at both ends alike, as a list's items do.
    const auto isNumber = [](const std::string& name) {
        for (const char* number : {"--f1", "--f2", "--p", "--alpha", "--x", "--digits", "--threads",
                                   "--width", "--height"})
            if (name == number)
                return true;
        return false;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        if (name.rfind("--", 0) != 0 || name.size() == 2) {
            status = refuse(name.size() > 1 && name[0] == '-'
                                ? "unknown option '" + name + "' (see --help)"
                                : "unexpected argument '" + name + "' (see --help)");
            return false;
        }
        const std::size_t equals = name.find('=');
        if (equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.erase(equals);
            if (isFlag(name)) {
                status = refuse(name + " takes no value, not '" + value + "'");
                return false;
            }
        }
        if (!isFlag(name) && !takesValue(name)) {
            status = refuse("unknown option '" + name + "' (see --help)");
            return false;
        }
        if (takesValue(name) && equals == std::string::npos) {
            if (i + 1 >= args.size()) {
                status = refuse("missing value for " + name + " (see --help)");
                return false;
            }
            value = args[++i];
        }
        if (isNumber(name))
            value = TrimmedItem(value);
        if (options.count(name)) {
            status = refuse(name + " is given twice: give it once (see --help)");
            return false;
        }
        options[name] = value;
    }
    return true;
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

// allowAll lets --digits all through (as kTableDefaultDigits).
bool ParseDigits(Options& options, int& digits, const Refusal& refuse, int& status, bool allowAll) {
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

// digits decimals, or (--digits all) the shortest text that reads back as the same double.
std::string Number(double value, int digits) {
    return TableNumber(value, digits);
}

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

// --method, and --exact as its short form; the default when neither is given.
bool ParseMethod(Options& options, CriterionRequest& request, const Refusal& refuse, int& status) {
    request.method = Method::Default;
    const bool exact = options.count("--exact") > 0;
    if (options.count("--method")) {
        const std::string& name = options["--method"];
        std::string message;
        if (!ParseMethodName("--method", name, request.method, message)) {
            status = refuse(message);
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

// The request of the options as the core reads it (test, tail, degrees of freedom, and p or
// x as asked); false after a refusal.
bool ParseRequestOptions(const Options& options, RequestAsks asks, CriterionRequest& request,
                         const Refusal& refuse, int& status) {
    std::string message;
    if (ParseRequest(options, "--", asks, request, message))
        return true;
    status = refuse(message);
    return false;
}

bool ParseTestOptions(const Options& options, CriterionRequest& request, const Refusal& refuse,
                      int& status) {
    std::string message;
    const auto test = options.find("--test");
    if (test == options.end())
        message = "--test is required: " + TestNames(", ", " or ");
    else if (ParseTestName("--test", test->second, request, message)) {
        const auto tail = options.find("--tail");
        if (tail == options.end() || ParseTailName("--tail", tail->second, request, message))
            return true;
    }
    status = refuse(message);
    return false;
}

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

bool EndsWithNoCase(const std::string& text, const char* tail) {
    const std::size_t n = std::strlen(tail);
    if (text.size() < n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != tail[i])
            return false;
    return true;
}

} // namespace batch
