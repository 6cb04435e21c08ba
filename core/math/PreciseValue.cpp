#include "core/math/PreciseValue.h"

#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/PreciseForm.h"

#include <cmath>
#include <sstream>

namespace {

std::string Text(const Fifty& value) {
    if (boost::multiprecision::isnan(value))
        return "";
    if (boost::multiprecision::isinf(value))
        return value > 0 ? "inf" : "-inf";
    std::ostringstream out;
    out.precision(45);
    out << std::scientific << value;
    return out.str();
}

bool Parse(const std::string& text, Fifty& value) {
    if (text == "inf" || text == "+inf") {
        value = std::numeric_limits<double>::infinity();
        return true;
    }
    if (text == "-inf") {
        value = -std::numeric_limits<double>::infinity();
        return true;
    }
    try {
        value = Fifty(text);
    } catch (...) {
        return false;
    }
    return true;
}

const PreciseForm* FormOf(CriterionKind kind) {
    const Criterion* test = FindCriterion(kind);
    return test ? test->precise : nullptr;
}

// Newton's steps on tail(x) = P from near; false where they do not settle in a few (a start
// more than a percent off, a flat density). Each step's error is of the order of the square
// of the one before, so one below 1e-24 of x leaves the 45 digits right.
bool Newton(const PreciseForm& form, double f1, double f2, const Fifty& P, Tail tail, double near,
            Fifty& x) {
    if (!std::isfinite(near) || (tail == Tail::TwoSided && near < 0))
        return false;
    x = near;
    for (int step = 0; step < 10; ++step) {
        const Fifty t = form.probability(f1, f2, x, tail);
        Fifty slope = form.density(f1, f2, boost::multiprecision::abs(x));
        if (tail == Tail::TwoSided)
            slope *= 2;
        if (tail == Tail::Upper)
            slope = -slope;
        if (boost::multiprecision::isnan(t) || !(slope != 0) ||
            !boost::multiprecision::isfinite(slope))
            return false;
        const Fifty move = (P - t) / slope;
        x += move;
        if (boost::multiprecision::abs(move) <= boost::multiprecision::abs(x) * Fifty(1e-24))
            return boost::multiprecision::isfinite(x);
        // A start this far off is no start.
        if (boost::multiprecision::abs(move) > boost::multiprecision::abs(x) * Fifty(1e-2))
            return false;
    }
    return false;
}

} // namespace

std::string PreciseQuantile(CriterionKind kind, double f1, double f2, const std::string& P,
                            Tail tail, double near) {
    const PreciseForm* form = FormOf(kind);
    Fifty p;
    if (!form || !Parse(P, p) || p < 0 || p > 1)
        return "";
    // From a start, only its steps: a start they cannot finish is no value of this P (made-up
    // bits), and the inverse's cost at 50 digits has no useful bound (many milliseconds at P
    // near the smallest double).
    Fifty x;
    if (std::isnan(near) || p == 0 || p == 1)
        return Text(form->quantile(f1, f2, p, tail));
    return Newton(*form, f1, f2, p, tail, near, x) ? Text(x) : "";
}

std::string PreciseProbability(CriterionKind kind, double f1, double f2, const std::string& x,
                               Tail tail) {
    const PreciseForm* form = FormOf(kind);
    Fifty v;
    if (!form || !Parse(x, v))
        return "";
    return Text(form->probability(f1, f2, v, tail));
}
