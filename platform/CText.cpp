#include "platform/CText.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <vector>

namespace zavrilon {

namespace {

#if defined(_WIN32)

// The C library of Windows has no locale objects for printf and strtod; a thread can
// have a locale of its own instead. Nothing is switched while the decimal point is
// already the full stop, which is the usual case.
class ThreadCLocale {
public:
    ThreadCLocale() {
        const char* point = std::localeconv()->decimal_point;
        if (point && std::strcmp(point, ".") == 0)
            return;
        m_switched = true;
        m_previousMode = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
        if (const char* name = std::setlocale(LC_NUMERIC, nullptr))
            m_previousName = name;
        std::setlocale(LC_NUMERIC, "C");
    }
    ~ThreadCLocale() {
        if (!m_switched)
            return;
        std::setlocale(LC_NUMERIC, m_previousName.c_str());
        _configthreadlocale(m_previousMode);
    }
    ThreadCLocale(const ThreadCLocale&) = delete;
    ThreadCLocale& operator=(const ThreadCLocale&) = delete;

private:
    bool m_switched = false;
    int m_previousMode = 0;
    std::string m_previousName;
};

double ParseInCLocale(const char* begin, char** end) {
    ThreadCLocale cLocale;
    return std::strtod(begin, end);
}

#else

locale_t CLocale() {
    // Created once, thread-safely, and kept for the life of the process.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Switches the calling thread to the C locale for the lifetime of the object.
class ThreadCLocale {
public:
    ThreadCLocale() : m_previous(uselocale(CLocale())) {}
    ~ThreadCLocale() { uselocale(m_previous); }
    ThreadCLocale(const ThreadCLocale&) = delete;
    ThreadCLocale& operator=(const ThreadCLocale&) = delete;

private:
    locale_t m_previous;
};

double ParseInCLocale(const char* begin, char** end) {
    return strtod_l(begin, end, CLocale());
}

#endif

} // namespace

std::string FormatC(const char* format, ...) {
    ThreadCLocale cLocale;
    char small[256];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string result;
    if (length < 0) {
        va_end(copy);
        return result;
    }
    if (static_cast<std::size_t>(length) < sizeof small) {
        result.assign(small, static_cast<std::size_t>(length));
    } else {
        std::vector<char> large(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(large.data(), large.size(), format, copy);
        result.assign(large.data(), static_cast<std::size_t>(length));
    }
    va_end(copy);
    return result;
}

double StrtodC(const std::string& text, std::size_t& endIndex) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = ParseInCLocale(begin, &end);
    endIndex = static_cast<std::size_t>(end - begin);
    return value;
}

} // namespace zavrilon
