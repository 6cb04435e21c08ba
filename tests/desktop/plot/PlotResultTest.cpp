// The plot after a computed value, inside the real main window, offscreen: the area P
// shaded, the value marked, the true curve for large degrees of freedom, and what the
// shading keeps and loses as the user goes on.

#include "DarkPalette.h"
#include "GuiFixture.h"

#include "desktop/mainwindow/MainDlg.h"
#include "res/Templates.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using namespace zavrilon;

constexpr int kWidth = 300;
constexpr int kHeight = 200;

bool IsWhite(QColor c) {
    return c == QColor(Qt::white);
}
bool IsBlue(QColor c) {
    return c == QColor(0, 0, 255);
}

class PlotResultTest : public GuiTest {
protected:
    // Runs body inside the main window's modal loop with the plot at a fixed client size,
    // showing the settings given.
    void WithPlot(CriterionKind kind, int f1, int f2, const std::function<void()>& body) {
        CMainDlg dialog;
        dlg = &dialog;
        RunModal(dialog, [&] {
            plot().MoveWindow(0, 0, kWidth + 2, kHeight + 2);
            Grab();
            Set(kind, f1, f2, 0.95);
            plot().Rescale(true, true, true);
            body();
            dialog.EndDialog(1);
        });
        dlg = nullptr;
    }
    void Set(CriterionKind kind, int f1, int f2, double p) {
        dlg->m_kind = kind;
        dlg->m_f1 = f1;
        dlg->m_f2 = f2;
        dlg->m_probability = p;
    }
    static PlotResult Result(CriterionKind kind, int f1, int f2, double p, Tail tail, double value,
                             bool failed = false) {
        CriterionRequest request = MakeRequest(kind, f1, f2, p);
        request.tail = tail;
        return {request, value, failed};
    }
    CGView& plot() const { return dlg->m_plot; }
    QImage Grab() { return plot().Widget()->grab().toImage(); }
    // Client pixels (the frame is one pixel wide).
    static QColor At(const QImage& image, int x, int y) { return image.pixelColor(x + 1, y + 1); }
    int AxisRow() const { return kHeight - plot().m_lineHeight; }
    // The y axis as the picture shows it: the first column black in most rows above the x
    // axis (the area and the curve cross it in a few).
    int YAxis(const QImage& image) const {
        for (int x = 0; x < kWidth; ++x) {
            if (2 * CountInColumn(image, x, QColor(Qt::black)) > AxisRow())
                return x;
        }
        return -1;
    }
    // The column of x on the x axis as the picture draws it: 0 at the y axis and the x range
    // at the right edge.
    int Column(const QImage& image, double x) const {
        const int yAxis = YAxis(image);
        return yAxis + static_cast<int>(std::lround(x / plot().m_xRange * (kWidth - yAxis)));
    }
    // Pixels of the colour in column x between the top and the x axis.
    int CountInColumn(const QImage& image, int x, QColor colour) const {
        int n = 0;
        for (int y = 0; y < AxisRow(); ++y)
            n += At(image, x, y) == colour ? 1 : 0;
        return n;
    }
    // The colour that fills most of column x just above the x axis.
    QColor Floor(const QImage& image, int x) const { return At(image, x, AxisRow() - 2); }

    CMainDlg* dlg = nullptr;
};

struct ShadeCase {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    Tail tail;
    double value;
    // Points of the x axis inside and outside the area.
    double inside;
    double outside;
};

const ShadeCase kShadeCases[] = {
    {"StudentTwoSided", Student, 4, 5, Tail::TwoSided, 2.776, 1.0, 4.0},
    {"ChiSquareLower", ChiSquare, 10, 5, Tail::Lower, 18.307, 10.0, 21.0},
    {"FisherLower", Fisher, 4, 5, Tail::Lower, 5.192, 0.5, 5.5},
    {"ChiSquareUpper", ChiSquare, 10, 5, Tail::Upper, 10.0, 15.0, 5.0},
};

void PrintTo(const ShadeCase& c, std::ostream* os) {
    *os << c.name;
}

class PlotShadeTest : public PlotResultTest, public testing::WithParamInterface<ShadeCase> {};

TEST_P(PlotShadeTest, AreaUnderTheCurveOnItsSideOfTheValueAndTheValueMarked) {
    const ShadeCase& c = GetParam();
    WithPlot(c.kind, c.f1, c.f2, [&] {
        plot().ShowResult(Result(c.kind, c.f1, c.f2, 0.95, c.tail, c.value));
        EXPECT_TRUE(plot().HasResult());
        const QImage image = Grab();
        const QColor shade = Floor(image, Column(image, c.inside));
        EXPECT_FALSE(IsWhite(shade));
        EXPECT_FALSE(IsBlue(shade));
        EXPECT_TRUE(IsWhite(Floor(image, Column(image, c.outside))));
        // The value's line from the axis up, in a colour of its own, where the axis puts the
        // value (within a column either side).
        int line = -1;
        QColor mark;
        for (int x = Column(image, c.value) - 1; x <= Column(image, c.value) + 1; ++x) {
            const QColor there = At(image, x, AxisRow() - 5);
            if (!(IsWhite(there) || IsBlue(there) || there == shade) &&
                (line < 0 || CountInColumn(image, x, there) > CountInColumn(image, line, mark))) {
                line = x;
                mark = there;
            }
        }
        ASSERT_GE(line, 0) << "no mark near column " << Column(image, c.value);
        EXPECT_GT(CountInColumn(image, line, mark), AxisRow() / 2);
        // The curve stays on top of the area.
        EXPECT_GT(CountInColumn(image, Column(image, c.inside), QColor(0, 0, 255)), 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotShadeTest, testing::ValuesIn(kShadeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture with no result is the document's own: nothing but white, black and blue.
TEST_F(PlotResultTest, WithoutAResultThePictureHasOnlyItsThreeColours) {
    WithPlot(Student, 4, 5, [&] {
        const QImage image = Grab();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const QColor c = At(image, x, y);
                // Text may be smoothed in greys.
                ASSERT_TRUE(IsBlue(c) || (c.red() == c.green() && c.green() == c.blue()))
                    << x << ", " << y;
            }
    });
}

TEST_F(PlotResultTest, ValueBeyondTheRangeWidensItOrGetsAnArrowAtTheEdge) {
    WithPlot(Student, 1, 5, [&] {
        // 63.657 fits in the widest range the zoom reaches: it is drawn at five sixths.
        plot().ShowResult(Result(Student, 1, 5, 0.99, Tail::TwoSided, 63.657));
        EXPECT_NEAR(plot().m_xRange, 63.657 * 1.2, 1e-9);
        EXPECT_NE(plot().Description().find("between -63.657 and 63.657"), std::string::npos);
        // Home is the view Show and the value gave.
        plot().WidenX();
        plot().RestoreHome();
        EXPECT_NEAR(plot().m_xRange, 63.657 * 1.2, 1e-9);

        // 6366.198 does not: the range stays as the peak gives it, the whole visible part
        // is shaded and the value stands by an arrow at the right edge.
        plot().ShowResult(Result(Student, 1, 5, 0.9999, Tail::TwoSided, 6366.198));
        EXPECT_NEAR(plot().m_xRange, 63.657 * 1.2, 1e-9) << "the same settings keep the zoom";
        plot().Rescale(true, true, true);
        plot().ShowResult(Result(Student, 1, 5, 0.9999, Tail::TwoSided, 6366.198));
        const QImage image = Grab();
        EXPECT_FALSE(IsWhite(Floor(image, kWidth - 20)));
        EXPECT_NE(plot().Description().find("right of the drawn range"), std::string::npos);
        int marked = 0;
        for (int x = kWidth - 14; x < kWidth; ++x)
            for (int y = 0; y < AxisRow() / 2; ++y) {
                const QColor c = At(image, x, y);
                marked += !IsWhite(c) && !IsBlue(c) && c != Floor(image, kWidth - 20) ? 1 : 0;
            }
        EXPECT_GT(marked, 10) << "the arrow";

        // Infinity (P = 1, exact) is an arrow too.
        plot().ShowResult(
            Result(Student, 1, 5, 1, Tail::TwoSided, std::numeric_limits<double>::infinity()));
        EXPECT_NE(plot().Description().find("right of the drawn range"), std::string::npos);
    });
}

TEST_F(PlotResultTest, ShadingFollowsTheSettingsOfItsResult) {
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        // Another test's value draws that test.
        p.ShowResult(Result(ChiSquare, 10, 5, 0.95, Tail::Lower, 18.307));
        EXPECT_EQ(p.m_shown.test->kind, ChiSquare);
        EXPECT_NEAR(p.m_xRange, 24, 1e-12);
        EXPECT_TRUE(p.HasResult());
        // Zoom steps keep it.
        p.WidenX();
        p.NarrowX();
        p.RaiseY();
        EXPECT_TRUE(p.HasResult());
        // Show with the settings of the result keeps it; with others it goes.
        Set(ChiSquare, 10, 5, 0.95);
        p.Rescale(true, true, true);
        EXPECT_TRUE(p.HasResult());
        Set(ChiSquare, 10, 5, 0.99);
        p.Rescale(true, true, true);
        EXPECT_FALSE(p.HasResult());
        const QImage image = Grab();
        EXPECT_TRUE(IsWhite(Floor(image, Column(image, 10))));

        // A failure value of the search draws its settings without an area.
        p.ShowResult(Result(ChiSquare, 1, 5, 0, Tail::Lower, -320000.001, true));
        const QImage failed = Grab();
        EXPECT_TRUE(IsWhite(Floor(failed, Column(failed, 1))));
        EXPECT_NE(p.Description().find("no critical value"), std::string::npos);
    });
}

// Calc in the window: the delivered value reaches the plot, and the description names it.
TEST_F(PlotResultTest, CalcShadesTheDefaultResult) {
    CMainDlg dialog;
    RunModal(dialog, [&] {
        dlg = &dialog;
        Grab();
        qobject_cast<QPushButton*>(dialog.GetDlgItem(kCalcButton)->Widget())->click();
        QElapsedTimer clock;
        clock.start();
        while (dialog.m_busy && clock.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(plot().HasResult());
        EXPECT_NE(plot().Description().find("shaded: P = 0.95 between -2.776 and 2.776"),
                  std::string::npos)
            << plot().Description();
        dialog.EndDialog(1);
    });
}

TEST_F(PlotResultTest, InADarkPaletteTheAreaStaysVisible) {
    const DarkPalette dark;
    WithPlot(Student, 4, 5, [&] {
        plot().ShowResult(Result(Student, 4, 5, 0.95, Tail::TwoSided, 2.776));
        const QImage image = Grab();
        const QColor shade = Floor(image, Column(image, 1));
        EXPECT_FALSE(IsWhite(shade));
        EXPECT_GT(shade.lightness(), 128) << "a light area keeps the curve and axes legible";
    });
}

struct CurveCase {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
};

const CurveCase kLargeDof[] = {
    {"ChiSquare226", ChiSquare, 226, 1},     {"ChiSquare280", ChiSquare, 280, 1},
    {"ChiSquare300", ChiSquare, 300, 1},     {"ChiSquare343", ChiSquare, 343, 1},
    {"ChiSquare1000", ChiSquare, 1000, 1},   {"Fisher500_10", Fisher, 500, 10},
    {"Fisher1000_1000", Fisher, 1000, 1000},
};

void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name;
}

class PlotLargeDofTest : public PlotResultTest, public testing::WithParamInterface<CurveCase> {};

// The true curve: every sample a number within the y range, the peak touching the top,
// and one continuous curve (no vertical line) from the y axis to the right edge.
TEST_P(PlotLargeDofTest, TrueCurveReachesThePeakWithoutJumps) {
    const CurveCase& c = GetParam();
    WithPlot(c.kind, c.f1, c.f2, [&] {
        CGView& p = plot();
        EXPECT_LT(p.m_yRange, 10) << "not the substitute height";
        double highest = 0;
        for (int i = 0; i < p.m_sampleCount; ++i) {
            ASSERT_TRUE(std::isfinite(p.m_samples[i])) << "sample " << i;
            ASSERT_LE(p.m_samples[i], p.m_yRange * (1 + 1e-9)) << "sample " << i;
            highest = std::max(highest, p.m_samples[i]);
        }
        EXPECT_GT(highest, 0.9 * p.m_yRange);
        const QImage image = Grab();
        int previous = -1;
        for (int x = p.m_leftMargin + 1; x < kWidth - p.m_leftMargin; ++x) {
            int blue = 0;
            for (int y = 0; y <= AxisRow(); ++y)
                blue += IsBlue(At(image, x, y)) ? 1 : 0;
            ASSERT_GT(blue, 0) << "column " << x;
            // A column may hold a steep flank, not a line from the axis to the top.
            ASSERT_LT(blue, AxisRow() * 3 / 4) << "column " << x;
            previous = blue;
        }
        EXPECT_GE(previous, 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotLargeDofTest, testing::ValuesIn(kLargeDof),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

class PlotScaleTest : public PlotResultTest, public testing::WithParamInterface<double> {};

// At any scale every line is equally thick along its length (no beads of one and two
// device pixels by turns at fractional scales), and the area stays filled.
TEST_P(PlotScaleTest, LinesAreEvenAndTheAreaFilledAtEveryScale) {
    const double scale = GetParam();
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        p.ShowResult(Result(Student, 4, 5, 0.95, Tail::TwoSided, 2.776));
        QWidget* widget = p.Widget();
        QImage image(widget->size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        widget->render(&image);
        const auto dev = [scale](int v) { return static_cast<int>(std::lround((v + 1) * scale)); };
        const auto count = [&](int x0, int x1, int y0, int y1, QColor colour) {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    n += image.pixelColor(x, y) == colour ? 1 : 0;
            return n;
        };
        const QColor black(Qt::black);
        const QColor blue(0, 0, 255);
        const int margin = p.m_leftMargin;
        const auto column = [&](double x) { return margin + static_cast<int>(x * p.m_xScale); };
        // The y axis, row by row (the ticks leave it to the right).
        const int left = dev(margin) - 2;
        const int right = dev(margin) + 1;
        const int yAxis = count(left, right, dev(4), dev(4) + 1, black);
        ASSERT_GT(yAxis, 0);
        for (int y = dev(4); y < dev(AxisRow() / 3); ++y)
            ASSERT_EQ(count(left, right, y, y + 1, black), yAxis) << "y axis, device row " << y;
        // The x axis, column by column between two ticks, where the curve is above it.
        const int xAxis = count(dev(column(3.0)), dev(column(3.0)) + 1, dev(AxisRow()) - 3,
                                dev(AxisRow()) + 4, black);
        ASSERT_GT(xAxis, 0);
        for (int x = dev(column(3.0)); x < dev(column(3.8)); ++x)
            ASSERT_EQ(count(x, x + 1, dev(AxisRow()) - 3, dev(AxisRow()) + 4, black), xAxis)
                << "x axis, device column " << x;
        // The curve where it is nearly flat, column by column.
        const int curve = count(dev(column(4.2)), dev(column(4.2)) + 1, 0, image.height(), blue);
        ASSERT_GT(curve, 0);
        for (int x = dev(column(4.2)); x < dev(column(5.2)); ++x)
            ASSERT_EQ(count(x, x + 1, 0, image.height(), blue), curve) << "curve, column " << x;
        const QColor shade = image.pixelColor(dev(column(1.0)), dev(AxisRow() - 3));
        EXPECT_FALSE(IsWhite(shade) || IsBlue(shade) || shade == black);
        EXPECT_EQ(image.pixelColor(dev(column(1.0)) + 1, dev(AxisRow() - 10)), shade);
    });
}

INSTANTIATE_TEST_SUITE_P(Scales, PlotScaleTest, testing::Values(1.25, 1.5, 2.0),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param * 100));
                         });

} // namespace
