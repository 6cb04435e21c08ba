#include "core/math/Rounding.h"

#include "core/math/PreciseValue.h"
#include "platform/CText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

using zavrilon::FormatC;

namespace {

// The relative error the exact values stay within, with room to spare.
constexpr double kComputedError = 1e-12;
// Where P (or x) and its smaller tail are this far from the ends, the typed decimal's double
// moves the value by less than this part of it; closer, the shift is measured.
constexpr double kQuickTail = 1e-8;
constexpr double kQuickUncertainty = 1e-7;
// Digits of a 50-digit value past the rounding position that mark an exact tie: a true
// value that is a tie (49999999.5) comes out as ...4999... or ...5000... there.
constexpr std::size_t kTieDigits = 25;
// The relative error of a long double tail (Criterion::longProbability), in units of long
// double's last place, with room to spare: Boost.Math's long double functions and our sums
// stay within a few dozen.
constexpr long double kLongTailUlps = 2048;
// A bound on |density'(x) / density(x)| x, the log slope, for the degrees of freedom the
// program takes, which bounds the error of a linear step from the double to the true value.
constexpr long double kLogSlopeBound = 1e5L;
// The density's relative error, which scales the step only.
constexpr long double kDensityError = 1e-10L;

// A decimal in scientific form as its digits and the power of ten of the first.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zero, unless the value is 0
    int exponent = 0;
};

bool ParseDecimal(const std::string& text, Decimal& d) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        d.negative = text[i++] == '-';
    int pointAt = -1;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            pointAt = static_cast<int>(d.digits.size());
            continue;
        }
        if (text[i] < '0' || text[i] > '9')
            return false;
        d.digits += text[i];
    }
    if (d.digits.empty())
        return false;
    int exponent = i < text.size() ? std::atoi(text.c_str() + i + 1) : 0;
    if (pointAt < 0)
        pointAt = static_cast<int>(d.digits.size());
    // value = 0.digits x 10^pointAt x 10^exponent; the first digit's power is one less.
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits = "0";
        d.exponent = 0;
        return true;
    }
    d.exponent = pointAt - 1 + exponent - static_cast<int>(first);
    d.digits.erase(0, first);
    return true;
}

// Whether the digits from position on round the part before them up: above half, or an
// exact tie (half away from zero).
bool RoundsUp(const std::string& digits, std::size_t position) {
    if (position >= digits.size())
        return false;
    const std::string rest = digits.substr(position);
    const auto all = [&](char c) {
        return rest.size() > kTieDigits &&
               rest.find_first_not_of(c, 1) >= std::min(rest.size(), kTieDigits + 1);
    };
    if (rest[0] == '4' && all('9'))
        return true; // a tie a hair below
    return rest[0] >= '5';
}

// The kept digits (as a whole number's text) plus one.
std::string Increment(std::string digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

// d with decimals decimals, half away from zero.
std::string FixedOfDecimal(const Decimal& d, int decimals) {
    // Digits of the whole number value x 10^decimals: those down to that power.
    const long kept = static_cast<long>(d.exponent) + decimals + 1;
    std::string whole;
    bool up = false;
    if (kept <= 0) {
        whole = "0";
        // The first digit stands right after the last kept place only when kept is 0.
        up = kept == 0 && RoundsUp(d.digits, 0);
    } else {
        whole = d.digits.substr(0, static_cast<std::size_t>(std::min<long>(kept, d.digits.size())));
        whole.append(
            static_cast<std::size_t>(std::max<long>(0, kept - static_cast<long>(whole.size()))),
            '0');
        up = RoundsUp(d.digits, static_cast<std::size_t>(kept));
    }
    if (up)
        whole = Increment(whole);
    if (whole.size() <= static_cast<std::size_t>(decimals))
        whole.insert(0, static_cast<std::size_t>(decimals) + 1 - whole.size(), '0');
    std::string text = whole;
    if (decimals > 0)
        text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
    return WithoutNegativeZero((d.negative ? "-" : "") + text);
}

// d with significant digits in exponent form, as "%.*e" writes it.
std::string ScientificOfDecimal(const Decimal& d, int significant) {
    std::string kept = d.digits.substr(0, std::min<std::size_t>(significant, d.digits.size()));
    kept.append(static_cast<std::size_t>(significant) - kept.size(), '0');
    int exponent = d.exponent;
    if (RoundsUp(d.digits, static_cast<std::size_t>(significant))) {
        kept = Increment(kept);
        if (kept.size() > static_cast<std::size_t>(significant)) {
            kept.pop_back();
            ++exponent;
        }
    }
    std::string text = kept.substr(0, 1);
    if (significant > 1)
        text += "." + kept.substr(1);
    text += FormatC("e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return (d.negative ? "-" : "") + text;
}

// Whether value may lie on the other side of a rounding boundary of the unit than its true
// value: the distance to the nearest boundary (a half unit) is within uncertainty.
bool NearBoundary(double value, long double unit, double uncertainty) {
    if (!(uncertainty > 0))
        return false;
    if (uncertainty >= unit / 2)
        return true;
    const long double scaled = std::fabs(static_cast<long double>(value)) / unit;
    const long double fraction = scaled - std::floor(scaled);
    return std::fabs(fraction - 0.5L) * unit <= uncertainty;
}

// Whether value's rounding to the unit may differ from the true value's.
bool InDoubt(const TrueValue& v, long double unit) {
    return (v.digits || v.nearer) && NearBoundary(v.value, unit, v.uncertainty) &&
           (!v.tighter || NearBoundary(v.value, unit, v.tighter()));
}

// The true value's digits at 50 digits and the double nearest to them, or false. Digits
// farther from the value than its generous uncertainty belong to another value than the one
// given (a search's, or bits a caller made up): the value is then taken as it is, which also
// keeps a text from growing with a 50-digit exponent beyond the double range.
bool TrueDigits(const TrueValue& v, Decimal& d, double& nearest) {
    if (!v.digits)
        return false;
    const double room =
        std::max(2 * v.uncertainty, 4 * std::fabs(std::nextafter(v.value, 0.0) - v.value));
    // The long double tells such a value at the cost of one tail, before the 50 digits.
    long double near = 0;
    long double error = 0;
    if (v.nearer && v.nearer(near, error) && std::fabs(near - v.value) > room + error)
        return false;
    const std::string digits = v.digits();
    if (digits.empty() || digits.find("inf") != std::string::npos || !ParseDecimal(digits, d))
        return false;
    std::size_t end = 0;
    nearest = zavrilon::StrtodC(digits, end);
    return std::isfinite(nearest) && std::fabs(nearest - v.value) <= room;
}

bool TrueDigits(const TrueValue& v, Decimal& d) {
    double nearest = 0;
    return TrueDigits(v, d, nearest);
}

std::string NotFinite(double value) {
    if (std::isnan(value))
        return "nan";
    return value > 0 ? "inf" : "-inf";
}

// The power of ten of value's first significant digit.
int ExponentOf(double value) {
    const std::string text = FormatC("%.16e", value);
    return std::atoi(text.c_str() + text.find('e') + 1);
}

// A decimal text in long double, within two units in its last place (in any locale).
long double LongDecimal(const std::string& text) {
    Decimal d;
    if (!ParseDecimal(text, d))
        return std::numeric_limits<long double>::quiet_NaN();
    // 19 digits fit a 64-bit whole number exactly; the rest lies below long double's last place.
    const std::string kept = d.digits.substr(0, 19);
    const long double whole = static_cast<long double>(std::stoull(kept));
    const int power = d.exponent - static_cast<int>(kept.size()) + 1;
    const long double scaled =
        power < 0 ? whole / std::pow(10.0L, -power) : whole * std::pow(10.0L, power);
    return d.negative ? -scaled : scaled;
}

// The slope of the tail's probability in x: the density (twice for the two-sided tail, of
// |x|), falling for the upper tail.
long double TailSlope(const Criterion& test, double f1, double f2, double x, Tail tail) {
    const double density = test.exactDensity ? test.exactDensity(f1, f2, std::fabs(x)) : 0;
    if (!(density > 0) || !std::isfinite(density))
        return 0;
    switch (tail) {
    case Tail::Lower:
        return density;
    case Tail::Upper:
        return -static_cast<long double>(density);
    case Tail::TwoSided:
        return (x < 0 ? -2.0L : 2.0L) * density;
    }
    return 0;
}

// The error of a linear step of length step from x, where the curve bends at most as
// kLogSlopeBound says, and of the slope's own error.
long double StepError(long double step, double x) {
    if (step == 0)
        return 0;
    const long double curvature =
        x != 0 ? kLogSlopeBound * step * step / std::fabs(static_cast<long double>(x))
               : std::numeric_limits<long double>::infinity();
    return curvature + kDensityError * std::fabs(step);
}

// Whether the long double is the format whose tails' error kLongTailUlps was measured in:
// x87's extended (gcc and MinGW on x86). emscripten's is IEEE quad, whose musl functions
// (expl, logl, powl, lgammal) are the double ones: there the 50 digits decide.
constexpr bool kMeasuredLongDouble = std::numeric_limits<long double>::digits == 64;

// How far a long double tail t may lie from the truth: relative to the smaller of t and its
// complement, which the tails compute themselves, and a few units of 1 minus that.
long double TailError(long double t, long double ulps = kLongTailUlps) {
    const long double eps = std::numeric_limits<long double>::epsilon();
    return ulps * eps * std::min(t, 1 - t) + 4 * eps * t;
}

// The tail at x in long double and the bound of its error in units of the smaller tail's last
// place: the tighter tail where the test has one for x.
long double LongTail(const Criterion& test, double f1, double f2, long double x, Tail tail,
                     long double& ulps) {
    long double p = 0;
    if (test.tightProbability && test.tightProbability(f1, f2, x, tail, p)) {
        ulps = kTightTailUlps;
        return p;
    }
    ulps = kLongTailUlps;
    return test.longProbability(f1, f2, x, tail);
}

// The critical value for the typed decimal P in long double, one linear step from value on
// the long double tail: the digits that tell which double is nearest the true value.
bool NearerQuantile(const Criterion& test, double f1, double f2, double P, Tail tail, double value,
                    long double& near, long double& error) {
    if (!kMeasuredLongDouble || !test.longProbability || !std::isfinite(value))
        return false;
    const long double slope = TailSlope(test, f1, f2, value, tail);
    const long double decimal = LongDecimal(TypedDecimal(P));
    long double ulps = 0;
    const long double t = LongTail(test, f1, f2, value, tail, ulps);
    if (slope == 0 || !std::isfinite(t) || !std::isfinite(decimal))
        return false;
    const long double eps = std::numeric_limits<long double>::epsilon();
    const long double step = (decimal - t) / slope;
    near = value + step;
    error = TailError(t, ulps) / std::fabs(slope) + 2 * eps * decimal / std::fabs(slope) +
            StepError(step, value) + 2 * eps * std::fabs(near);
    return std::isfinite(near) && std::isfinite(error);
}

// The probability at the typed decimal x in long double: the long double tail at x's double,
// one linear step on to the decimal.
bool NearerProbability(const Criterion& test, double f1, double f2, double x, Tail tail,
                       long double& near, long double& error) {
    if (!kMeasuredLongDouble || !test.longProbability || !std::isfinite(x))
        return false;
    long double ulps = 0;
    const long double t = LongTail(test, f1, f2, x, tail, ulps);
    const long double shift = LongDecimal(TypedDecimal(x)) - x;
    if (!std::isfinite(t) || !std::isfinite(shift))
        return false;
    long double step = 0;
    if (shift != 0) {
        const long double slope = TailSlope(test, f1, f2, x, tail);
        if (slope == 0)
            return false;
        step = slope * shift;
        error = std::fabs(slope) * StepError(shift, x);
    } else {
        error = 0;
    }
    const long double eps = std::numeric_limits<long double>::epsilon();
    near = t + step;
    error += TailError(t, ulps) + 2 * eps * std::fabs(near);
    return std::isfinite(near) && std::isfinite(error);
}

// format's text of the true value where the long double settles it: the same for every
// double around the interval the true value lies in; empty otherwise.
template <class Format> std::string Settled(const TrueValue& v, Format format) {
    long double near = 0;
    long double error = 0;
    if (!v.nearer || !v.nearer(near, error))
        return "";
    const double low = std::nextafter(static_cast<double>(near - error), -HUGE_VAL);
    const double high = std::nextafter(static_cast<double>(near + error), HUGE_VAL);
    if (!std::isfinite(low) || !std::isfinite(high))
        return "";
    const std::string text = format(low);
    return text == format(high) ? text : "";
}

// Whether the 50-digit evaluation may be asked for these degrees of freedom: those the test
// takes (a textbook's infinite one saturates at the int range's end). Beyond them its cost
// has no bound (chi-square at 1e9 degrees of freedom sums series for seconds).
bool WithinPreciseReach(const Criterion& test, double f1, double f2) {
    const double f[2] = {f1, f2};
    for (int k = 0; k < test.dofCount; ++k) {
        if (!InDofRange(test, k, f[k]) && !(test.dofs[k].infinite && f[k] >= 2147483647.0))
            return false;
    }
    return true;
}

// The uncertainty of a value from a typed decimal t whose double is typed: the computation's
// own error, and the shift that the double's distance from the decimal makes, through
// density (the slope of the probability in the value).
double Uncertainty(double value, double typed, double density) {
    const long double decimal = LongDecimal(TypedDecimal(typed));
    const long double shift = std::fabs(decimal - static_cast<long double>(typed));
    double u = kComputedError * std::fabs(value);
    if (shift > 0)
        u += static_cast<double>(4 * shift * (density > 0 ? static_cast<long double>(density) : 1));
    return std::max(u, std::numeric_limits<double>::denorm_min());
}

// The fewest significant digits that read back as value, and the power of ten of the first:
// std::to_chars's shortest form where the library has it (not emscripten's), otherwise a
// search over printf's precisions, which gives the same count.
void ShortestDigits(double value, int& digits, int& exponent) {
#if defined(__cpp_lib_to_chars)
    char buffer[64];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string text(buffer, r.ptr);
    const std::size_t e = text.find('e');
    digits = 0;
    for (std::size_t i = 0; i < e; ++i)
        digits += text[i] >= '0' && text[i] <= '9';
    exponent = std::atoi(text.c_str() + e + 1);
#else
    const auto readsBack = [value](int count) {
        std::size_t end = 0;
        return zavrilon::StrtodC(FormatC("%.*e", count - 1, value), end) == value;
    };
    digits = 17;
    if (readsBack(15)) {
        int low = 1;
        int high = 15;
        while (low < high) {
            const int mid = (low + high) / 2;
            if (readsBack(mid))
                high = mid;
            else
                low = mid + 1;
        }
        digits = low;
    } else if (readsBack(16)) {
        digits = 16;
    }
    const std::string text = FormatC("%.*e", digits - 1, value);
    exponent = std::atoi(text.c_str() + text.find('e') + 1);
#endif
}

} // namespace

int ShortestDigitCount(double value) {
    int digits = 0;
    int exponent = 0;
    ShortestDigits(value, digits, exponent);
    return digits;
}

TrueValue AsIs(double value) {
    TrueValue v;
    v.value = value;
    return v;
}

TrueValue TrueQuantile(const Criterion& test, double f1, double f2, double P, Tail tail,
                       double value) {
    TrueValue v = AsIs(value);
    if (!std::isfinite(value) || !(P >= 0 && P <= 1))
        return v;
    const CriterionKind kind = test.kind;
    v.nearer = [&test, f1, f2, P, tail, value](long double& near, long double& error) {
        return NearerQuantile(test, f1, f2, P, tail, value, near, error);
    };
    if (WithinPreciseReach(test, f1, f2))
        v.digits = [kind, f1, f2, P, tail, value] {
            return PreciseQuantile(kind, f1, f2, TypedDecimal(P), tail, value);
        };
    // The shift that the typed decimal's double makes, through the slope of the quantile.
    const auto measured = [&test, f1, f2, P, value] {
        const double density = test.exactDensity ? test.exactDensity(f1, f2, std::fabs(value)) : 0;
        // No slope to go by: let the digits decide near a boundary.
        if (!(density > 0) || !std::isfinite(density))
            return std::max(std::fabs(value), 1.0);
        return Uncertainty(value, P, 1 / density);
    };
    // Away from the ends a generous bound needs no density; near them the shift is measured.
    if (std::min(P, 1 - P) >= kQuickTail) {
        v.uncertainty = std::max(kQuickUncertainty * std::fabs(value),
                                 std::numeric_limits<double>::denorm_min());
        v.tighter = measured;
    } else {
        v.uncertainty = measured();
    }
    return v;
}

TrueValue TrueProbability(const Criterion& test, double f1, double f2, double x, Tail tail,
                          double probability) {
    TrueValue v = AsIs(probability);
    if (!std::isfinite(probability) || !std::isfinite(x))
        return v;
    const CriterionKind kind = test.kind;
    v.nearer = [&test, f1, f2, x, tail](long double& near, long double& error) {
        return NearerProbability(test, f1, f2, x, tail, near, error);
    };
    if (WithinPreciseReach(test, f1, f2))
        v.digits = [kind, f1, f2, x, tail] {
            return PreciseProbability(kind, f1, f2, TypedDecimal(x), tail);
        };
    double density = test.exactDensity ? test.exactDensity(f1, f2, std::fabs(x)) : 0;
    if (!(density >= 0) || !std::isfinite(density))
        density = 1;
    // A two-sided P counts both tails: twice the slope.
    if (tail == Tail::TwoSided)
        density *= 2;
    v.uncertainty = Uncertainty(probability, x, density);
    return v;
}

namespace {

// Twice a decimal text of PreciseValue.h's, in the same form; any other text as it is.
std::string TwiceDecimal(const std::string& text) {
    Decimal d;
    if (text.find_first_of("0123456789") == std::string::npos || !ParseDecimal(text, d))
        return text;
    std::string twice(d.digits.size(), '0');
    int carry = 0;
    for (std::size_t i = d.digits.size(); i-- > 0;) {
        const int digit = 2 * (d.digits[i] - '0') + carry;
        twice[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    int exponent = d.exponent;
    if (carry) {
        twice.insert(0, "1");
        ++exponent;
    }
    return (d.negative ? "-" : "") + twice.substr(0, 1) + "." + twice.substr(1) +
           FormatC("e%+d", exponent);
}

} // namespace

TrueValue Twice(const TrueValue& v) {
    TrueValue t = AsIs(2 * v.value);
    t.uncertainty = 2 * v.uncertainty;
    if (v.tighter)
        t.tighter = [tighter = v.tighter] { return 2 * tighter(); };
    if (v.nearer)
        t.nearer = [nearer = v.nearer](long double& near, long double& error) {
            if (!nearer(near, error))
                return false;
            near *= 2;
            error *= 2;
            return true;
        };
    if (v.digits)
        t.digits = [digits = v.digits] { return TwiceDecimal(digits()); };
    return t;
}

std::string RoundedFixed(const TrueValue& v, int decimals) {
    if (!std::isfinite(v.value))
        return NotFinite(v.value);
    const auto fixed = [decimals](double x) {
        return WithoutNegativeZero(FormatC("%.*f", decimals, x));
    };
    if (!InDoubt(v, std::pow(10.0L, -decimals)))
        return fixed(v.value);
    const std::string settled = Settled(v, fixed);
    if (!settled.empty())
        return settled;
    Decimal d;
    return TrueDigits(v, d) ? FixedOfDecimal(d, decimals) : fixed(v.value);
}

std::string RoundedSignificant(const TrueValue& v, int significant) {
    if (!std::isfinite(v.value))
        return NotFinite(v.value);
    if (v.value == 0)
        return "0";
    // The first significant digit's place, from the rounded value's own text, so that a
    // value that rounds up to the next power of ten keeps the same count of digits.
    const std::string rough = RoundedScientific(v, significant);
    const int exponent = std::atoi(rough.c_str() + rough.find('e') + 1);
    return RoundedFixed(v, std::max(0, significant - 1 - exponent));
}

std::string RoundedScientific(const TrueValue& v, int significant) {
    if (!std::isfinite(v.value))
        return NotFinite(v.value);
    const auto scientific = [significant](double x) { return FormatC("%.*e", significant - 1, x); };
    if (v.value == 0)
        return scientific(0.0);
    if (!InDoubt(v, std::pow(10.0L, ExponentOf(v.value) - (significant - 1))))
        return scientific(v.value);
    const std::string settled = Settled(v, scientific);
    if (!settled.empty())
        return settled;
    Decimal d;
    return TrueDigits(v, d) ? ScientificOfDecimal(d, significant) : scientific(v.value);
}

std::string NearestDoubleText(const TrueValue& v) {
    if (!std::isfinite(v.value))
        return NotFinite(v.value);
    // Where every value the true one may be has the same nearest double, that is the one.
    long double near = 0;
    long double error = 0;
    if (v.nearer && v.nearer(near, error)) {
        const double low = static_cast<double>(near - error);
        if (low == static_cast<double>(near + error))
            return TypedDecimal(low == 0 ? 0.0 : low);
    }
    // Otherwise the 50 digits decide, the double nearest to them.
    Decimal d;
    double nearest = 0;
    if (TrueDigits(v, d, nearest))
        return TypedDecimal(nearest == 0 ? 0.0 : nearest);
    return TypedDecimal(v.value == 0 ? 0.0 : v.value);
}

std::string TypedDecimal(double value) {
    if (!std::isfinite(value))
        return NotFinite(value);
    if (value == 0)
        return "0";
    // The fewest significant digits that read back as value (most values need 15 to 17),
    // then "%g"'s style with them.
    int digits = 0;
    int exponent = 0;
    ShortestDigits(value, digits, exponent);
    // A whole number keeps its digits in fixed form (20, not 2e+01), as "%g" writes it.
    if (exponent >= digits && exponent < 17)
        digits = exponent + 1;
    return FormatC("%.*g", digits, value);
}

std::string WithoutNegativeZero(std::string text) {
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}
