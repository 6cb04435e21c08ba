#include "core/math/FiniteSums.h"

#include <cmath>
#include <cstddef>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(_WIN32) &&        \
    !defined(__EMSCRIPTEN__)
// Not on Windows: its ABI keeps the stack 16-byte aligned, and GCC's 32-byte spills there fault.
#define ZAVRILON_SERIES_AVX2 1
#include <immintrin.h>
#endif

namespace {

using zavrilon::exact::DoubleDouble;
using zavrilon::exact::kLargestBetaSeries;
using zavrilon::exact::kLargestSeriesDof;

// a * b - p exactly, for p the rounded a * b: by FMA where the caller runs with it, otherwise
// by Dekker's splitting, which gives the same number. The helpers that take it are inlined,
// so that FMA callers get the instruction rather than a call.
template <bool kFma = false> double ProductError(double a, double b, double p) {
    if constexpr (kFma) {
        return std::fma(a, b, -p);
    } else {
        constexpr double kSplitter = 134217729.0; // 2^27 + 1
        const double ca = kSplitter * a;
        const double aHi = ca - (ca - a);
        const double aLo = a - aHi;
        const double cb = kSplitter * b;
        const double bHi = cb - (cb - b);
        const double bLo = b - bHi;
        return ((aHi * bHi - p) + aHi * bLo + aLo * bHi) + aLo * bLo;
    }
}

DoubleDouble Normalised(double s, double e) {
    const double hi = s + e;
    return {hi, e - (hi - s)};
}

DoubleDouble Add(DoubleDouble a, DoubleDouble b) {
    const double s = a.hi + b.hi;
    const double bb = s - a.hi;
    const double e = (a.hi - (s - bb)) + (b.hi - bb);
    return Normalised(s, e + (a.lo + b.lo));
}

template <bool kFma = false>
[[gnu::always_inline]] inline DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
    const double p = a.hi * b.hi;
    return Normalised(p, ProductError<kFma>(a.hi, b.hi, p) + (a.hi * b.lo + a.lo * b.hi));
}

template <bool kFma = false> [[gnu::always_inline]] inline DoubleDouble SquareRoot(DoubleDouble a) {
    const double r = std::sqrt(a.hi);
    const double p = r * r;
    return Normalised(r, (((a.hi - p) - ProductError<kFma>(r, r, p)) + a.lo) / (2 * r));
}

template <bool kFma = false>
[[gnu::always_inline]] inline DoubleDouble Divide(DoubleDouble a, DoubleDouble b) {
    const double q = a.hi / b.hi;
    const double p = q * b.hi;
    // a - q b: a.hi - p is exact, the two lie within a unit of each other.
    const double r = (((a.hi - p) - ProductError<kFma>(q, b.hi, p)) + a.lo) - q * b.lo;
    return Normalised(q, r / b.hi);
}

constexpr int kTerms = kLargestSeriesDof / 2 + 1;

// The a_k of even and odd f, each a product of k ratios in double-double; four more places
// so that the last block of four reads no further than the array.
struct SeriesCoefficients {
    double hi[2][kTerms + 4];
    double lo[2][kTerms + 4];
};

const SeriesCoefficients& Coefficients() {
    static const SeriesCoefficients coefficients = [] {
        SeriesCoefficients r{};
        for (int odd = 0; odd < 2; ++odd) {
            DoubleDouble a{1, 0};
            for (int k = 1; k < kTerms; ++k) {
                const double top = odd ? 2 * k : 2 * k - 1;
                a = Multiply(a, Divide({top, 0}, {top + 1, 0}));
                r.hi[odd][k] = a.hi;
                r.lo[odd][k] = a.lo;
            }
        }
        return r;
    }();
    return coefficients;
}

// What the loop over the terms starts from: c2^1 .. c2^4 in the four lanes, each lane's
// step c2^4, and the term below which the rest cannot reach the sum.
struct Series {
    const double* hi;
    const double* lo;
    int last;
    double wHi[4];
    double wLo[4];
    DoubleDouble step;
    double drop;
};

// The sum of the four lanes' sums, the same way on every path.
DoubleDouble Lanes(const double* sumHi, const double* sumLo) {
    DoubleDouble r{0, 0};
    for (int j = 0; j < 4; ++j)
        r = Add(r, {sumHi[j], sumLo[j]});
    return r;
}

// Per lane: term = a_k w in double-double, added to the lane's sum (where the terms fall the
// sum is the larger: Fast2Sum; otherwise 2Sum), then w times its fourth power. The last lane's
// term decides the end.
template <bool kFalling> DoubleDouble PortableLoop(const Series& s) {
    double wHi[4], wLo[4], sumHi[4] = {0, 0, 0, 0}, sumLo[4] = {0, 0, 0, 0};
    for (int j = 0; j < 4; ++j) {
        wHi[j] = s.wHi[j];
        wLo[j] = s.wLo[j];
    }
    for (int k = 1; k <= s.last; k += 4) {
        double lastTerm = 0;
        for (int j = 0; j < 4; ++j) {
            const bool in = k + j <= s.last;
            const double a = in ? s.hi[k + j] : 0;
            const double aLo = in ? s.lo[k + j] : 0;
            const double tHi = a * wHi[j];
            const double tLo = ProductError(a, wHi[j], tHi) + (a * wLo[j] + aLo * wHi[j]);
            const double sum = sumHi[j] + tHi;
            double e = 0;
            if constexpr (kFalling) {
                e = tHi - (sum - sumHi[j]);
            } else {
                const double back = sum - sumHi[j];
                e = (sumHi[j] - (sum - back)) + (tHi - back);
            }
            sumHi[j] = sum;
            sumLo[j] = sumLo[j] + (e + tLo);
            const double p = wHi[j] * s.step.hi;
            wLo[j] = ProductError(wHi[j], s.step.hi, p) + (wHi[j] * s.step.lo + wLo[j] * s.step.hi);
            wHi[j] = p;
            lastTerm = tHi;
        }
        if (lastTerm < s.drop)
            break;
    }
    return Lanes(sumHi, sumLo);
}

#ifdef ZAVRILON_SERIES_AVX2
// PortableLoop's operations in the same order, four lanes at once; the FMA's product error is
// exact as Dekker's is, so the bits are the same.
template <bool kFalling>
__attribute__((target("avx2,fma"))) DoubleDouble Avx2Loop(const Series& s) {
    __m256d wHi = _mm256_loadu_pd(s.wHi);
    __m256d wLo = _mm256_loadu_pd(s.wLo);
    __m256d sumHi = _mm256_setzero_pd();
    __m256d sumLo = _mm256_setzero_pd();
    const __m256d stepHi = _mm256_set1_pd(s.step.hi);
    const __m256d stepLo = _mm256_set1_pd(s.step.lo);
    const __m256d lanes = _mm256_set_pd(3, 2, 1, 0);
    const __m256d last = _mm256_set1_pd(s.last);
    for (int k = 1; k <= s.last; k += 4) {
        __m256d a = _mm256_loadu_pd(s.hi + k);
        __m256d aLo = _mm256_loadu_pd(s.lo + k);
        if (k + 3 > s.last) {
            const __m256d in =
                _mm256_cmp_pd(_mm256_add_pd(_mm256_set1_pd(k), lanes), last, _CMP_LE_OQ);
            a = _mm256_and_pd(a, in);
            aLo = _mm256_and_pd(aLo, in);
        }
        const __m256d tHi = _mm256_mul_pd(a, wHi);
        const __m256d tLo =
            _mm256_add_pd(_mm256_fmsub_pd(a, wHi, tHi),
                          _mm256_add_pd(_mm256_mul_pd(a, wLo), _mm256_mul_pd(aLo, wHi)));
        const __m256d sum = _mm256_add_pd(sumHi, tHi);
        __m256d e;
        if constexpr (kFalling) {
            e = _mm256_sub_pd(tHi, _mm256_sub_pd(sum, sumHi));
        } else {
            const __m256d back = _mm256_sub_pd(sum, sumHi);
            e = _mm256_add_pd(_mm256_sub_pd(sumHi, _mm256_sub_pd(sum, back)),
                              _mm256_sub_pd(tHi, back));
        }
        sumHi = sum;
        sumLo = _mm256_add_pd(sumLo, _mm256_add_pd(e, tLo));
        const __m256d p = _mm256_mul_pd(wHi, stepHi);
        wLo = _mm256_add_pd(_mm256_fmsub_pd(wHi, stepHi, p),
                            _mm256_add_pd(_mm256_mul_pd(wHi, stepLo), _mm256_mul_pd(wLo, stepHi)));
        wHi = p;
        const double lastTerm = _mm256_cvtsd_f64(_mm256_permute4x64_pd(tHi, 3));
        if (lastTerm < s.drop)
            break;
    }
    double hi[4], lo[4];
    _mm256_storeu_pd(hi, sumHi);
    _mm256_storeu_pd(lo, sumLo);
    // Clean upper halves: the caller's SSE code would otherwise pay for every instruction.
    _mm256_zeroupper();
    return Lanes(hi, lo);
}

bool HasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    }();
    return has;
}
#endif

// Beyond this t, c2 is below 1e-190 and the sum cannot reach 1 + sum's last digit.
constexpr double kNoSeries = 1e100;

// t^2 from the exact square of t's high part.
template <bool kFma = false> DoubleDouble Square(double tHi, double tLo) {
    const double square = tHi * tHi;
    return Normalised(square, ProductError<kFma>(tHi, tHi, square) + 2 * tHi * tLo);
}

// The lanes' start w^1 .. w^4 and their step w^4.
template <bool kFma = false> void Powers(DoubleDouble w, Series& s) {
    const DoubleDouble w2 = Multiply<kFma>(w, w);
    const DoubleDouble powers[4] = {w, w2, Multiply<kFma>(w2, w), Multiply<kFma>(w2, w2)};
    for (int j = 0; j < 4; ++j) {
        s.wHi[j] = powers[j].hi;
        s.wLo[j] = powers[j].lo;
    }
    s.step = powers[3];
}

template <bool kFalling> DoubleDouble SumOf(const Series& s) {
#ifdef ZAVRILON_SERIES_AVX2
    if (HasAvx2())
        return Avx2Loop<kFalling>(s);
#endif
    return PortableLoop<kFalling>(s);
}

template <bool kFma = false> bool Prepare(int f, double tHi, double tLo, Series& s) {
    if (!(tHi < kNoSeries))
        return false;
    const bool odd = f % 2 == 1;
    s.last = odd ? (f - 3) / 2 : (f - 2) / 2;
    if (s.last < 1)
        return false;
    const SeriesCoefficients& c = Coefficients();
    s.hi = c.hi[odd];
    s.lo = c.lo[odd];
    const DoubleDouble fd{static_cast<double>(f), 0};
    const DoubleDouble c2 = Divide<kFma>(fd, Add(fd, Square<kFma>(tHi, tLo)));
    Powers<kFma>(c2, s);
    // Past term k the rest is below term k c2 / (1 - c2): the sum to about 32 digits, so that
    // 1 - s (1 + sum) keeps its own far out.
    s.drop = 1e-32 * (1 - c2.hi);
    return true;
}

// (p)_k / k! for k up to a count, in double-double, for the last two p asked on this thread: a
// table's row asks for one or two p many times. Zeros after the last, for the last block.
struct BetaCoefficients {
    double p = -1;
    std::vector<double> hi, lo;
};

const BetaCoefficients& BetaCoefficientsOf(double p, int count) {
    thread_local BetaCoefficients kept[2];
    thread_local int next = 0;
    for (BetaCoefficients& c : kept)
        if (c.p == p && static_cast<int>(c.hi.size()) >= count + 4)
            return c;
    BetaCoefficients& c = kept[next];
    next = 1 - next;
    c.p = p;
    c.hi.assign(static_cast<std::size_t>(count) + 4, 0);
    c.lo.assign(static_cast<std::size_t>(count) + 4, 0);
    DoubleDouble a{1, 0};
    for (int k = 1; k < count; ++k) {
        a = Multiply(
            a, Divide(Add({p, 0}, {static_cast<double>(k - 1), 0}), {static_cast<double>(k), 0}));
        c.hi[static_cast<std::size_t>(k)] = a.hi;
        c.lo[static_cast<std::size_t>(k)] = a.lo;
    }
    return c;
}

// s (1 + sum), s = t / sqrt(f + t^2); far out 1 - f / (2 t^2), where t^2 is no double. t over
// the root rather than the root of t^2 / (f + t^2): t^2 may be no normal number.
template <bool kFma>
DoubleDouble EvenCentral(int f, double tHi, double tLo, const DoubleDouble& sum) {
    if (!(tHi < kNoSeries))
        return {1, -0.5 * f / tHi / tHi};
    const DoubleDouble s =
        Divide<kFma>(Normalised(tHi, tLo),
                     SquareRoot<kFma>(Add({static_cast<double>(f), 0}, Square<kFma>(tHi, tLo))));
    return Multiply<kFma>(s, Add({1, 0}, sum));
}

#ifdef ZAVRILON_SERIES_AVX2
// The same with the setup's exact products by FMA too: the same bits, fewer operations.
__attribute__((target("avx2,fma"))) DoubleDouble Avx2StudentSeriesSum(int f, double tHi,
                                                                      double tLo) {
    Series s{};
    if (!Prepare<true>(f, tHi, tLo, s))
        return {};
    return Avx2Loop<true>(s);
}

__attribute__((target("avx2,fma"))) DoubleDouble Avx2StudentEvenCentral(int f, double tHi,
                                                                        double tLo) {
    return EvenCentral<true>(f, tHi, tLo, Avx2StudentSeriesSum(f, tHi, tLo));
}
#endif

template <bool kFma>
void Ratios(double f1, double f2, double xHi, double xLo, DoubleDouble& z, DoubleDouble& w) {
    const double product = f1 * xHi;
    const DoubleDouble f1x = Normalised(product, ProductError<kFma>(f1, xHi, product) + f1 * xLo);
    const DoubleDouble sum = Add(f1x, {f2, 0});
    z = Divide<kFma>(f1x, sum);
    w = Divide<kFma>({f2, 0}, sum);
}

// u^p (1 + sum) for a p that is a whole number or a half: u^p by squaring, and its root for a
// half, since p ln u would lose the digits of a large p.
template <bool kFma> DoubleDouble TimesPower(DoubleDouble u, double p, const DoubleDouble& sum) {
    DoubleDouble power{1, 0};
    DoubleDouble base = u;
    for (long e = static_cast<long>(p); e > 0; e >>= 1) {
        if (e & 1)
            power = Multiply<kFma>(power, base);
        if (e > 1)
            base = Multiply<kFma>(base, base);
    }
    if (2 * p != 2 * std::floor(p))
        power = Multiply<kFma>(power, SquareRoot<kFma>(u));
    return Multiply<kFma>(power, Add({1, 0}, sum));
}

#ifdef ZAVRILON_SERIES_AVX2
__attribute__((target("avx2,fma"))) void
Avx2FisherRatios(double f1, double f2, double xHi, double xLo, DoubleDouble& z, DoubleDouble& w) {
    Ratios<true>(f1, f2, xHi, xLo, z, w);
}

__attribute__((target("avx2,fma"))) DoubleDouble Avx2TimesPower(DoubleDouble u, double p,
                                                                const DoubleDouble& sum) {
    return TimesPower<true>(u, p, sum);
}
#endif

} // namespace

namespace zavrilon::exact {

DoubleDouble StudentSeriesSum(int f, double tHi, double tLo) {
#ifdef ZAVRILON_SERIES_AVX2
    if (HasAvx2())
        return Avx2StudentSeriesSum(f, tHi, tLo);
#endif
    return StudentSeriesSumPortable(f, tHi, tLo);
}

DoubleDouble StudentSeriesSumPortable(int f, double tHi, double tLo) {
    Series s{};
    if (!Prepare(f, tHi, tLo, s))
        return {};
    return PortableLoop<true>(s);
}

DoubleDouble BetaSeriesSum(double p, int n, double wHi, double wLo, bool portable) {
    if (n < 2 || !(p > 0) || p + n > kLargestBetaSeries)
        return {};
    Series s{};
    const BetaCoefficients& c = BetaCoefficientsOf(p, n);
    s.hi = c.hi.data();
    s.lo = c.lo.data();
    s.last = n - 1;
    Powers(Normalised(wHi, wLo), s);
    s.drop = -1; // the terms may rise first: every one is summed
    return portable ? PortableLoop<false>(s) : SumOf<false>(s);
}

DoubleDouble StudentEvenCentral(int f, double tHi, double tLo) {
#ifdef ZAVRILON_SERIES_AVX2
    if (HasAvx2())
        return Avx2StudentEvenCentral(f, tHi, tLo);
#endif
    return EvenCentral<false>(f, tHi, tLo, StudentSeriesSumPortable(f, tHi, tLo));
}

void FisherRatios(double f1, double f2, double xHi, double xLo, DoubleDouble& z, DoubleDouble& w) {
#ifdef ZAVRILON_SERIES_AVX2
    if (HasAvx2())
        return Avx2FisherRatios(f1, f2, xHi, xLo, z, w);
#endif
    Ratios<false>(f1, f2, xHi, xLo, z, w);
}

bool SummedBeta(double p, int n, DoubleDouble u, DoubleDouble w, DoubleDouble& value) {
    // Below this u^p (and its double-double's low part) would leave the normal doubles; above
    // it 1 + sum, below u^-p, stays a double.
    const double twice = 2 * p;
    if (!(p > 0) || twice != std::floor(twice) || p + n > kLargestBetaSeries || !(u.hi > 0) ||
        p * std::log(u.hi) < -660)
        return false;
    const DoubleDouble sum = BetaSeriesSum(p, n, w.hi, w.lo);
#ifdef ZAVRILON_SERIES_AVX2
    if (HasAvx2()) {
        value = Avx2TimesPower(u, p, sum);
        return true;
    }
#endif
    value = TimesPower<false>(u, p, sum);
    return true;
}

} // namespace zavrilon::exact
