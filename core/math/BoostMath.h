#pragma once

// Boost.Math as this program uses it: every error policy returns a value, so no exception
// can cross our code. The policies are set for the whole build (math/CMakeLists.txt gives
// every target that links zavrilon_math the same definitions); a policy on a distribution
// alone is not enough, since some inner paths use the default policy. Include Boost.Math
// only through this header.

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/non_central_f.hpp>
#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>

namespace zavrilon::boost_math_check {
namespace policies = boost::math::policies;
using Defaults = policies::policy<>;
template <class Error> constexpr bool kIgnored = Error::value == policies::ignore_error;
static_assert(kIgnored<Defaults::domain_error_type> && kIgnored<Defaults::pole_error_type> &&
                  kIgnored<Defaults::overflow_error_type> &&
                  kIgnored<Defaults::evaluation_error_type> &&
                  kIgnored<Defaults::rounding_error_type> &&
                  kIgnored<Defaults::indeterminate_result_error_type>,
              "Boost.Math must be built with error policies that return a value: link the "
              "target to zavrilon_math (or zavrilon_boost_math)");
} // namespace zavrilon::boost_math_check
