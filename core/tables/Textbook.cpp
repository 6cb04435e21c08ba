#include "core/tables/Textbook.h"

#include "core/math/BoostMath.h"
#include "core/math/Criterion.h"
#include "core/math/ExactQuantile.h"
#include "core/tables/TableWorkers.h"
#include "platform/CText.h"
#include "platform/ManualResetEvent.h"

#include <boost/math/distributions/normal.hpp>

#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

constexpr const char* kDof1To30 = "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;"
                                  "24;25;26;27;28;29;30";

const std::string kStudentDofs = std::string(kDof1To30) + ";40;60;80;100;120;inf";
const std::string kChiSquareDofs = std::string(kDof1To30) + ";40;50;60;70;80;90;100";
const std::string kFisherRowDofs = std::string(kDof1To30) + ";40;60;120;inf";

const TextbookConvention kStudent{kStudentDofs.c_str(),
                                  "",
                                  "0.10;0.05;0.025;0.01;0.005;0.001;0.0005",
                                  "Critical values of Student's t distribution",
                                  3,
                                  3};
const TextbookConvention kChiSquare{kChiSquareDofs.c_str(),
                                    "",
                                    "0.995;0.99;0.975;0.95;0.90;0.10;0.05;0.025;0.01;0.005",
                                    "Critical values of the chi-square distribution",
                                    3,
                                    3};
const TextbookConvention kFisher{kFisherRowDofs.c_str(),
                                 "1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120;inf",
                                 "0.10;0.05;0.025;0.01;0.005;0.001",
                                 "Critical values of the F distribution",
                                 -1,
                                 4};

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

double UpperChiSquare(int f, double alpha) {
    return ExactQuantile(ChiSquare, f, 0, alpha, Tail::Upper);
}

} // namespace

const TextbookConvention* FindTextbook(CriterionKind kind) {
    switch (kind) {
    case Student:
        return &kStudent;
    case ChiSquare:
        return &kChiSquare;
    case Fisher:
        return &kFisher;
    case Normal: // a t table's infinite row
        break;
    }
    return nullptr;
}

double TextbookValue(CriterionKind kind, int f1, int f2, double alpha) {
    const Criterion* test = FindCriterion(kind);
    if (!test || f1 < 1 || (test->HasSecondDof() && f2 < 1) || !(alpha > 0 && alpha < 1))
        return kNotANumber;
    const bool infinite1 = f1 == kInfiniteDof;
    const bool infinite2 = f2 == kInfiniteDof;
    switch (kind) {
    case Student:
        // Straight from the complement, so that a small alpha keeps its digits.
        return infinite1
                   ? boost::math::quantile(boost::math::complement(boost::math::normal(), alpha))
                   : ExactQuantile(kind, f1, f2, alpha, Tail::Upper);
    case ChiSquare:
        return infinite1 ? kInfinity : UpperChiSquare(f1, alpha);
    case Fisher:
        if (infinite1 && infinite2)
            return 1;
        if (infinite2)
            return UpperChiSquare(f1, alpha) / f1;
        if (infinite1)
            return f2 / ExactQuantile(ChiSquare, f2, 0, alpha, Tail::Lower);
        return ExactQuantile(kind, f1, f2, alpha, Tail::Upper);
    case Normal:
        break;
    }
    return kNotANumber;
}

std::string TextbookNumber(CriterionKind kind, double value) {
    const TextbookConvention* convention = FindTextbook(kind);
    if (!convention || !std::isfinite(value) || value == 0)
        return zavrilon::FormatC("%g", value);
    if (convention->decimals >= 0 && std::fabs(value) >= 1)
        return zavrilon::FormatC("%.*f", convention->decimals, value);
    // The first significant digit's place, from the rounded value's own text, so that a
    // value that rounds up to the next power of ten keeps the same count of digits.
    const std::string rough = zavrilon::FormatC("%.*e", convention->significant - 1, value);
    const int exponent = std::atoi(rough.c_str() + rough.find('e') + 1);
    const int decimals = std::max(0, convention->significant - 1 - exponent);
    return zavrilon::FormatC("%.*f", decimals, value);
}

std::string TextbookAlpha(double alpha) {
    std::string text = TableNumber(alpha, kTableDefaultDigits);
    if (text.find('e') != std::string::npos || text.find('n') != std::string::npos)
        return text;
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        text += ".00";
    else if (text.size() - point < 3)
        text += "0";
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

bool ComputeTextbookTable(const Criterion& test, const std::vector<int>& rowDofs,
                          const std::vector<int>& columnDofs, const std::vector<double>& alphas,
                          const zavrilon::ManualResetEvent* cancel,
                          const std::function<void(const std::string&)>& setProgressText,
                          TableBlocks& blocks, int threads) {
    const bool pairs = test.HasSecondDof();
    const std::size_t rows = rowDofs.size();
    const std::size_t units = pairs ? rows * columnDofs.size() : rows;
    const auto dofsOfUnit = [&](long long unit) {
        const std::size_t u = static_cast<std::size_t>(unit);
        return UnitDofs{pairs ? columnDofs[u / rows] : rowDofs[u], pairs ? rowDofs[u % rows] : 0};
    };
    return ComputeCells(
        test, static_cast<long long>(units), dofsOfUnit, alphas,
        [&](const UnitDofs& f, double alpha) {
            return TextbookValue(test.kind, f.f1, f.f2, alpha);
        },
        cancel, threads, setProgressText, blocks);
}
