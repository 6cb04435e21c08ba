/*
 * Computes and formats the printed grids of standard normal areas. Row and column become a signed
 * z in whole hundredths, NormalGridValue turns that into an area, and ComputeNormalGrid collects
 * the areas into blocks. Formatting is separate, so the blocks keep full doubles.
 */
#include "core/tables/NormalTables.h"

#include "core/math/BoostMath.h"
#include "core/math/Criterion.h"
#include "platform/CText.h"
#include "platform/ManualResetEvent.h"

#include <boost/math/special_functions/erf.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

TableLayoutKind TextbookLayoutOf(const Criterion& test) {
    return HasProbabilityTables(test) ? TableLayoutKind::NormalCdf : TableLayoutKind::Textbook;
}

bool HasProbabilityTables(const Criterion& test) {
    return test.textbook && test.textbook->probabilityTable;
}

int NormalGridRows(TableLayoutKind kind) {
    return kind == TableLayoutKind::NormalUpper ? 40 : 35;
}

int NormalGridRowTenths(TableLayoutKind kind, bool negative, int row) {
    return negative ? -(NormalGridRows(kind) - 1 - row) : row;
}

int NormalGridHundredths(TableLayoutKind kind, bool negative, int row, int column) {
    // The column moves z away from zero in both blocks, so the sign goes on last: cumulative row
    // 0, column 9 of a negative block is -(34 * 10 + 9) = -349.
    const int magnitude = std::abs(NormalGridRowTenths(kind, negative, row)) * 10 + column;
    return negative ? -magnitude : magnitude;
}

double NormalGridValue(TableLayoutKind kind, int hundredths) {
    // The area at the decimal z, not at the double nearest it, and in long double, so that
    // the result is the double nearest the true value (the CSV's), not one a bit off.
    const long double z = hundredths / 100.0L;
    const long double sqrtHalf = 0.707106781186547524400844362104849039L;
    // erfc(x / sqrt 2) / 2 is the area above x; by symmetry the area below z is the area above -z,
    // which avoids the digits lost in 1 - area.
    const long double x = kind == TableLayoutKind::NormalUpper ? z : -z;
    return static_cast<double>(boost::math::erfc(x * sqrtHalf) / 2);
}

std::string NormalGridNumber(TableLayoutKind kind, double p) {
    int decimals = 4;
    if (kind == TableLayoutKind::NormalUpper && p > 0 && p < 0.01) {
        // The first significant digit's place from the rounded text itself.
        const std::string rough = zavrilon::FormatC("%.2e", p);
        // Rounding can carry into the next decade: 0.009999 gives 1.00e-02, hence four decimals,
        // while 0.00135 gives exponent -3 and five.
        const int exponent = std::atoi(rough.c_str() + rough.find('e') + 1);
        decimals = std::max(decimals, 2 - exponent);
    }
    std::string text = zavrilon::FormatC("%.*f", decimals, p);
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    return text;
}

bool ComputeNormalGrid(TableLayoutKind kind, bool negative,
                       const zavrilon::ManualResetEvent* cancel, TableBlocks& blocks) {
    const int rows = NormalGridRows(kind);
    blocks.clear();
    for (const bool half : {true, false}) {
        if (half && !negative)
            continue;
        std::vector<double> block;
        block.reserve(static_cast<std::size_t>(rows * kNormalGridColumns));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < kNormalGridColumns; ++c)
                block.push_back(NormalGridValue(kind, NormalGridHundredths(kind, half, r, c)));
            // Tested once per row; on cancel the unfinished block is dropped, but a finished
            // negative block stays in blocks.
            if (cancel && cancel->IsSet())
                return false;
        }
        blocks.push_back(std::move(block));
    }
    return true;
}
