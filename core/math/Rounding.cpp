#include "core/math/Rounding.h"

#include "core/math/PreciseValue.h"
#include "platform/CText.h"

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

// The true digits where they decide, or false.
bool Decide(const TrueValue& v, long double unit, Decimal& d) {
    if (!v.digits || !NearBoundary(v.value, unit, v.uncertainty) ||
        (v.tighter && !NearBoundary(v.value, unit, v.tighter())))
        return false;
    const std::string digits = v.digits();
    return !digits.empty() && digits.find("inf") == std::string::npos && ParseDecimal(digits, d);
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

// The uncertainty of a value from a typed decimal t whose double is typed: the computation's
// own error, and the shift that the double's distance from the decimal makes, through
// density (the slope of the probability in the value).
double Uncertainty(double value, double typed, double density) {
    const long double decimal = std::strtold(TypedDecimal(typed).c_str(), nullptr);
    const long double shift = std::fabs(decimal - static_cast<long double>(typed));
    double u = kComputedError * std::fabs(value);
    if (shift > 0)
        u += static_cast<double>(4 * shift * (density > 0 ? static_cast<long double>(density) : 1));
    return std::max(u, std::numeric_limits<double>::denorm_min());
}

} // namespace

TrueValue AsIs(double value) {
    return {value, 0, {}, {}};
}

TrueValue TrueQuantile(const Criterion& test, double f1, double f2, double P, Tail tail,
                       double value) {
    TrueValue v{value, 0, {}, {}};
    if (!std::isfinite(value) || !(P >= 0 && P <= 1))
        return v;
    const CriterionKind kind = test.kind;
    v.digits = [kind, f1, f2, P, tail] {
        return PreciseQuantile(kind, f1, f2, TypedDecimal(P), tail);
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
    TrueValue v{probability, 0, {}, {}};
    if (!std::isfinite(probability) || !std::isfinite(x))
        return v;
    const CriterionKind kind = test.kind;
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

std::string RoundedFixed(const TrueValue& v, int decimals) {
    if (!std::isfinite(v.value))
        return NotFinite(v.value);
    Decimal d;
    if (Decide(v, std::pow(10.0L, -decimals), d))
        return FixedOfDecimal(d, decimals);
    return WithoutNegativeZero(FormatC("%.*f", decimals, v.value));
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
    if (v.value == 0)
        return FormatC("%.*e", significant - 1, 0.0);
    const int exponent = ExponentOf(v.value);
    Decimal d;
    if (Decide(v, std::pow(10.0L, exponent - (significant - 1)), d))
        return ScientificOfDecimal(d, significant);
    return FormatC("%.*e", significant - 1, v.value);
}

std::string NearestDoubleText(const TrueValue& v) {
    if (!std::isfinite(v.value))
        return NotFinite(v.value);
    double value = v.value == 0 ? 0.0 : v.value;
    const std::string shortest = TypedDecimal(value);
    // A true value that is a short decimal (49.5) the double result may miss by a unit in its
    // last place or two: then its shortest text is long, and the true value decides.
    if (v.digits && v.uncertainty > 0 &&
        shortest.find_first_of("0123456789") != std::string::npos) {
        const std::string near = FormatC("%.12g", value);
        std::size_t end = 0;
        const double candidate = zavrilon::StrtodC(near, end);
        if (candidate != value &&
            std::fabs(candidate - value) <= 8 * std::fabs(std::nextafter(value, 0.0) - value)) {
            const std::string digits = v.digits();
            if (!digits.empty() && digits.find("inf") == std::string::npos) {
                const double nearest = zavrilon::StrtodC(digits, end);
                if (std::isfinite(nearest))
                    value = nearest;
            }
        }
    }
    return TypedDecimal(value);
}

std::string TypedDecimal(double value) {
    if (!std::isfinite(value))
        return NotFinite(value);
    if (value == 0)
        return "0";
    // The fewest significant digits that read back as value (most values need 15 to 17),
    // then "%g"'s style with them.
    const auto readsBack = [value](int digits) {
        std::size_t end = 0;
        return zavrilon::StrtodC(FormatC("%.*e", digits - 1, value), end) == value;
    };
    int digits = 17;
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
    const std::size_t e = text.find('e');
    // A whole number keeps its digits in fixed form (20, not 2e+01), as "%g" writes it.
    const int exponent = std::atoi(text.c_str() + e + 1);
    if (exponent >= digits && exponent < 17)
        digits = exponent + 1;
    return FormatC("%.*g", digits, value);
}

std::string WithoutNegativeZero(std::string text) {
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}
