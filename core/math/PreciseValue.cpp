#include "core/math/PreciseValue.h"

#include "core/math/BoostMath.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cmath>
#include <sstream>

namespace {

using Real = boost::multiprecision::cpp_bin_float_50;

bool Infinite(double f) {
    // A textbook's infinite degrees of freedom saturate at the int range's end.
    return std::isinf(f) || f >= 2147483647.0;
}

std::string Text(const Real& value) {
    if (boost::multiprecision::isnan(value))
        return "";
    if (boost::multiprecision::isinf(value))
        return value > 0 ? "inf" : "-inf";
    std::ostringstream out;
    out.precision(45);
    out << std::scientific << value;
    return out.str();
}

// The quantile of the distribution d whose lower tail (lower true) or upper tail holds q,
// the smaller of the two computed itself.
template <class Distribution> Real OneSided(const Distribution& d, const Real& q, bool lower) {
    if (lower)
        return q <= 0.5 ? boost::math::quantile(d, q)
                        : boost::math::quantile(boost::math::complement(d, Real(1) - q));
    return q <= 0.5 ? boost::math::quantile(boost::math::complement(d, q))
                    : boost::math::quantile(d, Real(1) - q);
}

template <class Distribution> Real Quantile(const Distribution& d, const Real& P, Tail tail) {
    switch (tail) {
    case Tail::TwoSided:
        // Between -x and x: the upper tail above x holds (1 - P) / 2.
        return OneSided(d, (Real(1) - P) / 2, false);
    case Tail::Lower:
        return OneSided(d, P, true);
    case Tail::Upper:
        return OneSided(d, P, false);
    }
    return Real(std::numeric_limits<double>::quiet_NaN());
}

template <class Distribution>
Real Probability(const Distribution& d, const Real& x, Tail tail, Real low) {
    if (x <= low)
        return tail == Tail::Lower ? Real(0) : Real(1);
    switch (tail) {
    case Tail::TwoSided: {
        const Real above =
            boost::math::cdf(boost::math::complement(d, boost::multiprecision::abs(x)));
        return Real(1) - 2 * above;
    }
    case Tail::Lower:
        return boost::math::cdf(d, x);
    case Tail::Upper:
        return boost::math::cdf(boost::math::complement(d, x));
    }
    return Real(std::numeric_limits<double>::quiet_NaN());
}

Tail Opposite(Tail tail) {
    return tail == Tail::Lower ? Tail::Upper : tail == Tail::Upper ? Tail::Lower : tail;
}

Real QuantileOf(CriterionKind kind, double f1, double f2, const Real& P, Tail tail) {
    if (P < 0 || P > 1)
        return Real(std::numeric_limits<double>::quiet_NaN());
    switch (kind) {
    case Student:
        if (Infinite(f1))
            return Quantile(boost::math::normal_distribution<Real>(), P, tail);
        return Quantile(boost::math::students_t_distribution<Real>(Real(f1)), P, tail);
    case Normal:
        return Quantile(boost::math::normal_distribution<Real>(), P, tail);
    case ChiSquare:
        if (Infinite(f1))
            return Real(std::numeric_limits<double>::infinity());
        return Quantile(boost::math::chi_squared_distribution<Real>(Real(f1)), P, tail);
    case Fisher:
        if (Infinite(f1) && Infinite(f2))
            return Real(1);
        // The limits: chi-square(f1) / f1 as f2 grows, f2 / chi-square(f2) as f1 does.
        if (Infinite(f2))
            return Quantile(boost::math::chi_squared_distribution<Real>(Real(f1)), P, tail) / f1;
        if (Infinite(f1))
            return Real(f2) / Quantile(boost::math::chi_squared_distribution<Real>(Real(f2)), P,
                                       Opposite(tail));
        return Quantile(boost::math::fisher_f_distribution<Real>(Real(f1), Real(f2)), P, tail);
    }
    return Real(std::numeric_limits<double>::quiet_NaN());
}

Real ProbabilityOf(CriterionKind kind, double f1, double f2, const Real& x, Tail tail) {
    const Real none = -std::numeric_limits<double>::infinity();
    switch (kind) {
    case Student:
        if (Infinite(f1))
            return Probability(boost::math::normal_distribution<Real>(), x, tail, none);
        return Probability(boost::math::students_t_distribution<Real>(Real(f1)), x, tail, none);
    case Normal:
        return Probability(boost::math::normal_distribution<Real>(), x, tail, none);
    case ChiSquare:
        return Probability(boost::math::chi_squared_distribution<Real>(Real(f1)), x, tail, Real(0));
    case Fisher:
        if (Infinite(f1) || Infinite(f2))
            return Real(std::numeric_limits<double>::quiet_NaN());
        return Probability(boost::math::fisher_f_distribution<Real>(Real(f1), Real(f2)), x, tail,
                           Real(0));
    }
    return Real(std::numeric_limits<double>::quiet_NaN());
}

bool Parse(const std::string& text, Real& value) {
    if (text == "inf" || text == "+inf") {
        value = std::numeric_limits<double>::infinity();
        return true;
    }
    if (text == "-inf") {
        value = -std::numeric_limits<double>::infinity();
        return true;
    }
    try {
        value = Real(text);
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace

std::string PreciseQuantile(CriterionKind kind, double f1, double f2, const std::string& P,
                            Tail tail) {
    Real p;
    if (!Parse(P, p))
        return "";
    return Text(QuantileOf(kind, f1, f2, p, tail));
}

std::string PreciseProbability(CriterionKind kind, double f1, double f2, const std::string& x,
                               Tail tail) {
    Real v;
    if (!Parse(x, v))
        return "";
    return Text(ProbabilityOf(kind, f1, f2, v, tail));
}
