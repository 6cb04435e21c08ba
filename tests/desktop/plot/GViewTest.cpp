// The density plot as the user sees it: each test renders the main window's plot at a fixed
// client size and checks its pixels. Expected positions come from the metrics of the fonts
// actually found, and expected texts from the layer's own rendering of them.

#include "GuiFixture.h"

#include "core/math/Criterion.h"
#include "desktop/mainwindow/MainDlg.h"
#include "platform/CText.h"
#include "res/Templates.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <QWidget>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace zavrilon;

constexpr int kWidth = 300;
constexpr int kHeight = 200;

bool IsWhite(QColor c) {
    return c == QColor(Qt::white);
}
bool IsBlack(QColor c) {
    return c == QColor(Qt::black);
}
bool IsBlue(QColor c) {
    return c == QColor(0, 0, 255);
}

// The client area of a window as grabbed; a bordered window's client starts one pixel in.
class Picture {
public:
    Picture(Window& window, int inset)
        : m_image(window.Widget()->grab().toImage()), m_inset(inset) {}
    QColor At(int x, int y) const { return m_image.pixelColor(x + m_inset, y + m_inset); }
    int Width() const { return m_image.width() - 2 * m_inset; }
    int Height() const { return m_image.height() - 2 * m_inset; }
    int Count(const Rect& r, bool (*test)(QColor)) const {
        int n = 0;
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, Height()); ++y)
            for (int x = std::max(r.left, 0); x < std::min(r.right, Width()); ++x)
                n += test(At(x, y)) ? 1 : 0;
        return n;
    }

private:
    QImage m_image;
    int m_inset;
};

// A plain top-level window to hold reference drawings.
class Host : public Window {
public:
    Host() {
        auto* widget = new QWidget;
        widget->resize(600, 100);
        Attach(widget, true);
    }
};

class TextCanvas : public ChildWindow {
public:
    TextCanvas(Font* font, std::string text) : m_font(font), m_text(std::move(text)) {}

protected:
    void OnPaint() override {
        PaintDC dc(*this);
        dc.SelectObject(m_font);
        dc.TextOut(0, 0, m_text);
    }

private:
    Font* m_font;
    std::string m_text;
};

// A text as the layer draws it at (0, 0) in a font, with its extent.
struct Rendered {
    Size extent;
    std::vector<std::vector<QColor>> pixels; // [y][x] over the extent
};

Rendered Render(Font* font, const std::string& text) {
    Host host;
    TextCanvas canvas(font, text);
    const std::string cls = RegisterWindowClass(0, Cursor{}, BackgroundBrush::White);
    EXPECT_TRUE(canvas.Create(cls, "reference", kWsChild | kWsVisible, {0, 0, 600, 100}, &host, 0));
    Rendered r;
    {
        ClientDC dc(canvas);
        dc.SelectObject(font);
        r.extent = dc.GetTextExtent(text);
    }
    const Picture picture(canvas, 0);
    r.pixels.assign(r.extent.cy, std::vector<QColor>(r.extent.cx));
    for (int y = 0; y < r.extent.cy; ++y)
        for (int x = 0; x < r.extent.cx; ++x)
            r.pixels[y][x] = picture.At(x, y);
    return r;
}

// The plot shows exactly the reference text with its top-left corner at (x, y), within
// the client area and left of column maxRight.
testing::AssertionResult ShowsText(const Picture& p, int x, int y, const Rendered& text,
                                   int maxRight = INT_MAX) {
    int ink = 0;
    for (int dy = 0; dy < text.extent.cy; ++dy) {
        for (int dx = 0; dx < text.extent.cx; ++dx) {
            const int px = x + dx;
            const int py = y + dy;
            if (px < 0 || py < 0 || px >= p.Width() || py >= p.Height() || px >= maxRight)
                continue;
            const QColor want = text.pixels[dy][dx];
            ink += IsWhite(want) ? 0 : 1;
            if (p.At(px, py) != want)
                return testing::AssertionFailure()
                       << "at (" << px << ", " << py << ") " << p.At(px, py).name().toStdString()
                       << " instead of " << want.name().toStdString();
        }
    }
    if (ink == 0)
        return testing::AssertionFailure() << "no ink to compare";
    return testing::AssertionSuccess();
}

// Metrics the plot measures on its first paint: the text "X" in a fresh context's font.
struct Metrics {
    int charWidth;
    int lineHeight;
};

Metrics MeasureX(CGView& plot) {
    ClientDC dc(plot);
    const Size x = dc.GetTextExtent("X");
    return {x.cx, x.cy + 2};
}

void Mouse(Window& w, QEvent::Type type, Point at, Qt::MouseButton button) {
    SendMouse(w.Widget(), type, QPoint(at.x + 1, at.y + 1), button); // past the border
}

void Click(Window& w, Point at, Qt::MouseButton button) {
    Mouse(w, QEvent::MouseButtonPress, at, button);
    Mouse(w, QEvent::MouseButtonRelease, at, button);
}

// The picture read as a user reads it. The y axis is the first column drawn from the top
// down to the x axis, mostly black (where the curve starts on it, blue).
int FindYAxis(const Picture& p, int axisRow) {
    for (int x = 0; x < p.Width(); ++x) {
        const int black = p.Count({x, 0, x + 1, axisRow}, IsBlack);
        if (2 * black >= axisRow && black + p.Count({x, 0, x + 1, axisRow}, IsBlue) == axisRow)
            return x;
    }
    return -1;
}

// The columns of the tick marks on the x axis, left to right.
std::vector<int> FindXTicks(const Picture& p, int yAxis, int axisRow) {
    std::vector<int> ticks;
    for (int x = yAxis + 1; x < p.Width(); ++x) {
        if (IsBlack(p.At(x, axisRow - 1)) && IsBlack(p.At(x, axisRow - 2)))
            ticks.push_back(x);
    }
    return ticks;
}

// The rows of the tick marks on the y axis, bottom to top.
std::vector<int> FindYTicks(const Picture& p, int yAxis, int axisRow) {
    std::vector<int> ticks;
    for (int y = axisRow - 1; y >= 0; --y) {
        if (IsBlack(p.At(yAxis + 1, y)) && IsBlack(p.At(yAxis + 2, y)))
            ticks.push_back(y);
    }
    return ticks;
}

// Rows a unit of density takes, as the y tick marks (yTick apart from the x axis up) say;
// 0 when there are too few to read. The curve may hide some ticks: the step is the
// smallest gap between two found, and the highest tick is counted in such steps.
double RowsPerUnit(const Picture& p, int yAxis, int axisRow, double yTick) {
    const std::vector<int> ticks = FindYTicks(p, yAxis, axisRow);
    if (yAxis < 0 || ticks.size() < 2)
        return 0;
    int gap = axisRow;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        gap = std::min(gap, ticks[i - 1] - ticks[i]);
    const double steps = std::round(static_cast<double>(axisRow - ticks.back()) / gap);
    return (axisRow - ticks.back()) / (steps * yTick);
}

// The curve stands where the axes say the test's density is: the x axis runs from 0 at the
// y axis to xRange at the right edge, and the y ticks stand yTick apart. Checked every few
// columns, within two pixels.
testing::AssertionResult CurveFollowsDensity(const Picture& p, int axisRow, CriterionKind kind,
                                             int f1, int f2, double xRange, double yTick) {
    const int yAxis = FindYAxis(p, axisRow);
    const double rowsPerUnit = RowsPerUnit(p, yAxis, axisRow, yTick);
    if (rowsPerUnit == 0)
        return testing::AssertionFailure() << "no axes to read";
    const Criterion& test = *FindCriterion(kind);
    const double norm = test.prepare(f1, f2);
    int checked = 0;
    // The curve's corners: a sample every second column from the y axis.
    for (int x = yAxis + 4; x < p.Width() - 1; x += 8) {
        const double at = (x - yAxis) * xRange / (p.Width() - yAxis);
        const double row = axisRow - test.density(at, f1, f2, norm) * rowsPerUnit;
        if (row < 3 || row > axisRow - 3)
            continue; // where the curve leaves the top or lies along the axis
        const int near = static_cast<int>(std::lround(row));
        if (p.Count({x, near - 2, x + 1, near + 3}, IsBlue) == 0)
            return testing::AssertionFailure()
                   << "column " << x << " (x = " << at << "): no curve near row " << row;
        ++checked;
    }
    if (checked < 10)
        return testing::AssertionFailure() << "only " << checked << " columns to check";
    return testing::AssertionSuccess();
}

// The row of the curve at a column: its topmost blue pixel, -1 for none.
int CurveRow(const Picture& p, int x) {
    for (int y = 0; y < p.Height(); ++y) {
        if (IsBlue(p.At(x, y)))
            return y;
    }
    return -1;
}

class PlotTest : public GuiTest {
protected:
    // Runs body inside the main window's modal loop with the plot at a fixed client size,
    // its first paint done, showing the settings given.
    void WithPlot(CriterionKind kind, int f1, int f2, const std::function<void()>& body) {
        CMainDlg dialog;
        dlg = &dialog;
        RunModal(dialog, [&] {
            plot().MoveWindow(0, 0, kWidth + 2, kHeight + 2);
            Picture first(plot(), 1);
            EXPECT_FALSE(plot().m_firstPaint);
            dialog.m_kind = kind;
            dialog.m_f1 = f1;
            dialog.m_f2 = f2;
            dialog.m_probability = 0.95;
            plot().Rescale(true, true, true);
            metrics = MeasureX(plot());
            axisRow = kHeight - metrics.lineHeight;
            body();
            dialog.EndDialog(1);
        });
        dlg = nullptr;
    }

    CGView& plot() { return dlg->m_plot; }
    Picture Grab() { return Picture(plot(), 1); }

    CMainDlg* dlg = nullptr;
    Metrics metrics{};
    int axisRow = 0;
};

struct AxisCase {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    double xRange;
    double xTick;
    double yTick;
    std::vector<const char*> xLabels;
    std::vector<const char*> yLabels;
    const char* title;
    const char* degrees;
};

const AxisCase kAxisCases[] = {
    {"Student4",
     Student,
     4,
     5,
     6,
     13 * 0.1,
     0.09,
     {"1.3", "2.6", "3.9", "5.2"},
     {"0.09", "0.18", "0.27", "0.36"},
     "1/2 Student criterion",
     "f=4"},
    {"ChiSquare1",
     ChiSquare,
     1,
     5,
     6,
     13 * 0.1,
     2.5,
     {"1.3", "2.6", "3.9", "5.2"},
     {"2.5", "5", "7.5"},
     "X2 criterion",
     "f=1"},
    {"ChiSquare10",
     ChiSquare,
     10,
     5,
     24,
     53 * 0.1,
     0.02,
     {"5.3", "10.6", "15.9", "21.2"},
     {"0.02", "0.04", "0.06", "0.08"},
     "X2 criterion",
     "f=10"},
    // The x tick step is 0: one label 0, at the origin.
    {"Fisher3_1",
     Fisher,
     3,
     1,
     1.0 / 3,
     0,
     0.1,
     {"0"},
     {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"},
     "Fisher criterion",
     "f1=3, f2=1"},
    {"Fisher4_5",
     Fisher,
     4,
     5,
     3 * (1 / 0.8 / 3.5),
     2 * 0.1,
     0.1,
     {"0.2", "0.4", "0.6", "0.8", "1"},
     {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"},
     "Fisher criterion",
     "f1=4, f2=5"},
};

void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << c.name;
}

class PlotAxesTest : public PlotTest, public testing::WithParamInterface<AxisCase> {};

TEST_P(PlotAxesTest, RangesTicksLabelsAndTitle) {
    const AxisCase& c = GetParam();
    WithPlot(c.kind, c.f1, c.f2, [&] {
        CGView& p = plot();
        // Without a curve in the way: all samples 0 put it on the x axis.
        std::fill(p.m_samples.begin(), p.m_samples.end(), 0.0);
        const Picture pic = Grab();
        const int b = axisRow;
        const int margin = FindYAxis(pic, b);
        ASSERT_GT(margin, 0);
        for (int y = 0; y < b; ++y)
            ASSERT_TRUE(IsBlack(pic.At(margin, y))) << "y axis, row " << y;
        EXPECT_TRUE(IsBlue(pic.At(margin, b))) << "the zero curve over the x axis";
        EXPECT_TRUE(IsBlue(pic.At(kWidth - 2, b)));

        // Each x label under its tick, the tick at the label's place on an axis from 0 to
        // the x range; a step of 0 has no tick.
        Font* font = p.m_font.get();
        const std::vector<int> xTicks = FindXTicks(pic, margin, b);
        ASSERT_EQ(xTicks.size(), c.xTick > 0 ? c.xLabels.size() : 0u);
        double v = c.xTick;
        int lastPx = margin;
        for (std::size_t i = 0; i < c.xLabels.size(); ++i, v += c.xTick) {
            SCOPED_TRACE(c.xLabels[i]);
            const int px = c.xTick > 0 ? xTicks[i] : margin;
            EXPECT_NEAR(px, margin + v / c.xRange * (kWidth - margin), 1);
            if (c.xTick > 0) {
                EXPECT_FALSE(IsBlack(pic.At(px, b - 3))) << "3 pixels from the axis";
            }
            const Rendered text = Render(font, c.xLabels[i]);
            EXPECT_TRUE(ShowsText(pic, px - text.extent.cx / 2, b + 2, text));
            lastPx = px;
        }
        // Nothing more under the axis than the labels listed: the strip right of the last
        // one, and near the origin when the step is not 0, is blank.
        const Rendered last = Render(font, c.xLabels.back());
        EXPECT_EQ(pic.Count({lastPx - last.extent.cx / 2 + last.extent.cx, b + 1, kWidth, kHeight},
                            [](QColor q) { return !IsWhite(q); }),
                  0);
        if (c.xTick > 0) {
            EXPECT_EQ(pic.Count({0, b + 1, margin + 2 * metrics.charWidth, kHeight},
                                [](QColor q) { return !IsWhite(q); }),
                      0)
                << "no label at the origin";
        }

        // Each y label left of the axis beside its tick, the ticks evenly spaced from the x
        // axis up, and no tick more than the labels listed.
        const std::vector<int> yTicks = FindYTicks(pic, margin, b);
        ASSERT_EQ(yTicks.size(), c.yLabels.size());
        for (std::size_t i = 0; i < c.yLabels.size(); ++i) {
            SCOPED_TRACE(c.yLabels[i]);
            const int py = yTicks[i];
            EXPECT_NEAR(b - py, static_cast<double>(i + 1) * (b - yTicks[0]), i + 1.0);
            EXPECT_FALSE(IsBlack(pic.At(margin + 3, py)));
            const Rendered text = Render(font, c.yLabels[i]);
            EXPECT_TRUE(ShowsText(pic, 0, py - text.extent.cy / 2, text, margin));
        }

        const Rendered title = Render(font, c.title);
        const Rendered degrees = Render(font, c.degrees);
        EXPECT_TRUE(ShowsText(pic, kWidth - title.extent.cx - 5, 0, title));
        EXPECT_TRUE(ShowsText(pic, kWidth - degrees.extent.cx - 5, title.extent.cy, degrees));
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotAxesTest, testing::ValuesIn(kAxisCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The curve as a user reads it against the axes: for each setting its density, in blue,
// from the y axis to the right edge and never below the x axis. Chi-square with one
// degree of freedom climbs the y axis itself and hides its ticks; its ceiling is tested
// apart.
class PlotCurveTest : public PlotAxesTest {};

std::vector<AxisCase> CurveCases() {
    std::vector<AxisCase> cases;
    for (const AxisCase& c : kAxisCases) {
        if (!(c.kind == ChiSquare && c.f1 == 1))
            cases.push_back(c);
    }
    return cases;
}

TEST_P(PlotCurveTest, CurveIsTheDensityAsTheAxesReadIt) {
    const AxisCase& c = GetParam();
    WithPlot(c.kind, c.f1, c.f2, [&] {
        const Picture pic = Grab();
        EXPECT_TRUE(CurveFollowsDensity(pic, axisRow, c.kind, c.f1, c.f2, c.xRange, c.yTick));
        const int margin = FindYAxis(pic, axisRow);
        EXPECT_EQ(pic.Count({0, 0, margin, kHeight}, IsBlue), 0);
        EXPECT_EQ(pic.Count({0, axisRow + 1, kWidth, kHeight}, IsBlue), 0);
        EXPECT_GE(CurveRow(pic, kWidth - 1), 0) << "the curve reaches the right edge";
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotCurveTest, testing::ValuesIn(CurveCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlotTest, UnboundedDensitiesAreStoredAndDrawnAtTheCeiling) {
    for (const auto& [k, dof2] : {std::pair{ChiSquare, 5}, std::pair{Fisher, 5}}) {
        // C++17 lambdas cannot capture structured bindings.
        const auto kind = k;
        const int f2 = dof2;
        WithPlot(kind, 1, f2, [&] {
            SCOPED_TRACE(kind);
            CGView& p = plot();
            EXPECT_EQ(p.m_samples[0], 1000.0);
            EXPECT_LT(p.m_samples[1], 1000.0);
            // The first segment climbs out through the top edge next to the y axis.
            const Picture pic = Grab();
            EXPECT_GT(pic.Count({p.m_leftMargin, 0, p.m_leftMargin + 3, 1}, IsBlue), 0);
        });
    }
}

TEST_F(PlotTest, SamplesThatAreNotFiniteStayInTheVisibleRange) {
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        const double inf = std::numeric_limits<double>::infinity();
        std::fill(p.m_samples.begin(), p.m_samples.end(), 0.1);
        p.m_samples[10] = inf;
        p.m_samples[20] = std::nan("");
        p.m_samples[30] = -inf;
        p.m_samples[40] = 1e300;
        p.m_samples[50] = -1e300;
        p.m_samples[60] = std::numeric_limits<double>::max();
        const Picture pic = Grab();
        const int m = p.m_leftMargin;
        EXPECT_GT(pic.Count({m + 20, 0, m + 21, 2}, IsBlue), 0) << "infinity at the top";
        EXPECT_TRUE(IsBlue(pic.At(m + 40, axisRow))) << "not a number on the axis";
        EXPECT_TRUE(IsBlue(pic.At(m + 60, axisRow))) << "minus infinity on the axis";
        // The rest as usual: 0.1 is a level line just above the tick of 0.09.
        const int row = CurveRow(pic, m + 140);
        EXPECT_EQ(CurveRow(pic, m + 200), row);
        const std::vector<int> ticks = FindYTicks(pic, m, axisRow);
        ASSERT_GE(ticks.size(), 2u);
        EXPECT_LT(row, ticks[0]);
        EXPECT_GT(row, ticks[1]);
    });
}

struct Usability {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    double probability;
    bool usable;
};

const Usability kUsability[] = {
    {"f1Zero", Student, 0, 5, 0.95, false},
    {"f2ZeroWithFisher", Fisher, 4, 0, 0.95, false},
    // f2 is Fisher's alone.
    {"f2ZeroWithTheTTest", Student, 4, 0, 0.95, true},
    {"f2ZeroWithChiSquare", ChiSquare, 4, 0, 0.95, true},
    {"ProbabilityBelowZero", Student, 4, 5, -0.001, false},
    {"ProbabilityAbove9999", Student, 4, 5, 99.995, false},
    {"ProbabilityZero", Student, 4, 5, 0, true},
    {"Probability9999", Student, 4, 5, 99.99, true},
};

// The window refuses such settings before the plot takes them; should any reach it, it
// draws nothing rather than a curve that means nothing.
TEST_F(PlotTest, UnusableSettingsDrawNothing) {
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        for (const Usability& u : kUsability) {
            SCOPED_TRACE(u.name);
            dlg->m_kind = u.kind;
            dlg->m_f1 = u.f1;
            dlg->m_f2 = u.f2;
            dlg->m_probability = u.probability;
            p.Rescale(true, false, true);
            const std::vector<double> samples = p.m_samples;
            const Picture pic = Grab();
            // Bit for bit, so that the samples that are not numbers compare too.
            EXPECT_EQ(
                std::memcmp(p.m_samples.data(), samples.data(), samples.size() * sizeof(double)), 0)
                << "painting changes no sample";
            if (u.usable) {
                EXPECT_GT(FindYAxis(pic, axisRow), 0);
                EXPECT_GT(pic.Count({0, 0, kWidth, kHeight}, IsBlue), 100);
            } else {
                EXPECT_EQ(pic.Count({0, 0, kWidth, kHeight}, IsWhite), kWidth * kHeight);
            }
        }
    });
}

// Settings that only a failed exchange or a zoom can bring: no hang, no undefined
// conversion (the sanitizer build checks), and a picture that still has its axes.
TEST_F(PlotTest, ExtremeSettingsStillGiveDefinedPictures) {
    struct Extreme {
        CriterionKind kind;
        int f1;
        int f2;
    };
    const Extreme extremes[] = {
        {Student, INT_MAX, 5}, {ChiSquare, INT_MAX, 5},    {Fisher, 1, INT_MAX},
        {Fisher, INT_MAX, 1},  {Fisher, INT_MAX, INT_MAX},
    };
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        for (const Extreme& e : extremes) {
            SCOPED_TRACE(std::to_string(e.kind) + " " + std::to_string(e.f1) + " " +
                         std::to_string(e.f2));
            dlg->m_kind = e.kind;
            dlg->m_f1 = e.f1;
            dlg->m_f2 = e.f2;
            p.Rescale(true, true, true);
            for (int i = 0; i < 3; ++i)
                Click(p, {kWidth - 1, kHeight - 1}, i == 0 ? Qt::LeftButton : Qt::RightButton);
            Click(p, {0, 0}, Qt::RightButton);
            const Picture pic = Grab();
            EXPECT_TRUE(IsBlack(pic.At(p.m_leftMargin, 1))) << "y axis";
        }
        // A kind that is none of the three tests is no usable setting either.
        dlg->m_kind = static_cast<CriterionKind>(7);
        dlg->m_f1 = 4;
        p.Rescale(true, true, true);
        const Picture pic = Grab();
        EXPECT_EQ(pic.Count({0, 0, kWidth, kHeight}, IsBlue), 0);
        EXPECT_FALSE(IsBlack(pic.At(p.m_leftMargin, 1)));
    });
}

TEST_F(PlotTest, WithoutSettingsSourceNothingIsDrawnOrDerived) {
    Host host;
    CGView lone;
    ASSERT_TRUE(lone.Create(RegisterWindowClass(0, Cursor{}, BackgroundBrush::White), "plot",
                            kWsChild | kWsBorder | kWsVisible, {0, 0, 102, 82}, &host, 0));
    EXPECT_EQ(lone.m_settingsSource, nullptr);
    lone.Rescale(true, true, true);
    const Picture pic(lone, 1);
    EXPECT_EQ(pic.Count({0, 0, 100, 80}, IsWhite), 100 * 80);
    EXPECT_FALSE(lone.m_firstPaint);
    EXPECT_EQ(lone.m_xRange, 2.2);
    EXPECT_EQ(lone.m_yRange, 0.53);
}

// What a refused exchange or a pick of the criterion leaves in the dialog reaches neither
// the title nor the curve; both keep showing the settings the samples were made from, and
// so does a zoom step, until Show takes settings that passed.
TEST_F(PlotTest, SettingsChangedWithoutRescaleLeaveTheTitleWithItsCurve) {
    struct Stored {
        const char* name;
        CriterionKind kind;
        int f1;
        int f2;
        double probability;
    };
    const Stored cases[] = {
        {"F1Refused", Student, 2000, 5, 0.95},
        {"FisherPicked", Fisher, 5, 120, 0.95},
        {"F2ZeroLeftHidden", Student, 4, 0, 0.95},
        {"ProbabilityRefused", Student, 4, 5, 150},
    };
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        const std::vector<double> samples = p.m_samples;
        const Rendered title = Render(p.m_font.get(), "1/2 Student criterion");
        const Rendered degrees = Render(p.m_font.get(), "f=4");
        for (const Stored& c : cases) {
            SCOPED_TRACE(c.name);
            dlg->m_kind = c.kind;
            dlg->m_f1 = c.f1;
            dlg->m_f2 = c.f2;
            dlg->m_probability = c.probability;
            Picture pic = Grab();
            EXPECT_TRUE(ShowsText(pic, kWidth - title.extent.cx - 5, 0, title));
            EXPECT_TRUE(ShowsText(pic, kWidth - degrees.extent.cx - 5, title.extent.cy, degrees));
            EXPECT_TRUE(IsBlack(pic.At(p.m_leftMargin, 1))) << "a picture";
            EXPECT_EQ(p.m_samples, samples);

            Click(p, {kWidth - 1, kHeight - 1}, Qt::RightButton);
            ASSERT_EQ(p.m_xRange, 5.0);
            pic = Grab();
            EXPECT_TRUE(CurveFollowsDensity(pic, axisRow, Student, 4, 5, 5.0, 0.09))
                << "resampled for f=4";
            EXPECT_TRUE(ShowsText(pic, kWidth - degrees.extent.cx - 5, title.extent.cy, degrees));

            dlg->m_kind = Student;
            dlg->m_f1 = 4;
            dlg->m_f2 = 5;
            dlg->m_probability = 0.95;
            p.Rescale(true, true, true);
        }
        // Show with settings that passed takes them.
        dlg->m_kind = Fisher;
        p.Rescale(true, true, true);
        const Rendered fisher = Render(p.m_font.get(), "f1=4, f2=5");
        const Picture pic = Grab();
        EXPECT_TRUE(ShowsText(pic, kWidth - fisher.extent.cx - 5, title.extent.cy, fisher));
    });
}

enum class Area { X, Y, None };

struct ClickCase {
    const char* name;
    Point (*at)(int margin, int axisRow);
    Area area;
};

const ClickCase kClicks[] = {
    {"RowOfTheXAxis",
     [](int m, int b) {
         return Point{m, b};
     },
     Area::X},
    {"BottomRight",
     [](int, int) {
         return Point{kWidth - 1, kHeight - 1};
     },
     Area::X},
    {"LeftOfTheYAxisAboveRowB",
     [](int m, int b) {
         return Point{m - 1, b - 1};
     },
     Area::Y},
    {"TopLeft",
     [](int, int) {
         return Point{0, 0};
     },
     Area::Y},
    {"YAxisColumnAboveRowB",
     [](int m, int b) {
         return Point{m, b - 1};
     },
     Area::None},
    {"BottomLeftCornerTop",
     [](int m, int b) {
         return Point{m - 1, b};
     },
     Area::None},
    {"BottomLeftCornerBottom",
     [](int, int) {
         return Point{0, kHeight - 1};
     },
     Area::None},
    {"InsideThePlot",
     [](int m, int) {
         return Point{m + 20, 20};
     },
     Area::None},
};

TEST_F(PlotTest, ClickAreasAndTheirBoundaries) {
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        for (const ClickCase& c : kClicks) {
            for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
                SCOPED_TRACE(std::string(c.name) + (button == Qt::LeftButton ? " left" : " right"));
                p.Rescale(true, false, true);
                const double x = p.m_xRange;
                const double y = p.m_yRange;
                Click(p, c.at(p.m_leftMargin, axisRow), button);
                const double sign = button == Qt::LeftButton ? 1 : -1;
                EXPECT_DOUBLE_EQ(p.m_xRange, c.area == Area::X ? x + sign : x);
                EXPECT_DOUBLE_EQ(p.m_yRange, c.area == Area::Y ? y + sign * 0.2 : y);
            }
        }
    });
}

struct ZoomCase {
    const char* name;
    Qt::MouseButton button;
    bool xAxis;
    double start;
    std::vector<double> after;
};

const ZoomCase kZooms[] = {
    {"XNarrowsDownTo1", Qt::RightButton, true, 6, {5, 4, 3, 2, 1, 1}},
    {"XNarrowsFrom1_2", Qt::RightButton, true, 1.2, {0.2, 0.2}},
    {"YNarrowsDownTo0_13", Qt::RightButton, false, 0.53, {0.33, 0.13, 0.13}},
    {"XWidensPast1000Once", Qt::LeftButton, true, 999.5, {1000.5, 1000.5}},
    {"YWidensPast10Once", Qt::LeftButton, false, 9.9, {10.1, 10.1}},
};

TEST_F(PlotTest, ZoomSequencesStopAtTheirBounds) {
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        for (const ZoomCase& z : kZooms) {
            SCOPED_TRACE(z.name);
            p.Rescale(true, false, true);
            (z.xAxis ? p.m_xRange : p.m_yRange) = z.start;
            for (double expected : z.after) {
                // These two points stay in their areas whatever the margin becomes.
                Click(p, z.xAxis ? Point{kWidth - 1, kHeight - 1} : Point{0, 0}, z.button);
                EXPECT_NEAR(z.xAxis ? p.m_xRange : p.m_yRange, expected, 1e-9);
            }
        }
    });
}

TEST_F(PlotTest, DoubleClickIsTwoZoomSteps) {
    WithPlot(Student, 4, 5, [&] {
        const Point at{kWidth - 1, kHeight - 1};
        Mouse(plot(), QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(plot(), QEvent::MouseButtonRelease, at, Qt::LeftButton);
        Mouse(plot(), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        Mouse(plot(), QEvent::MouseButtonRelease, at, Qt::LeftButton);
        EXPECT_EQ(plot().m_xRange, 8.0);
    });
}

TEST_F(PlotTest, VerticalStepResamplesOnlyWhenTheAxisMovesHorizontalStepResamples) {
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        Font* font = p.m_font.get();
        const int before = FindYAxis(Grab(), axisRow);
        Click(p, {0, 0}, Qt::LeftButton);
        // 0.375 + 0.2: the step 0.1 has a shorter label, so the y axis moves left and the x
        // scale changes; the curve is made again for the axis now drawn.
        Picture pic = Grab();
        const int margin = FindYAxis(pic, axisRow);
        EXPECT_LT(margin, before);
        const std::vector<int> yTicks = FindYTicks(pic, margin, axisRow);
        ASSERT_EQ(yTicks.size(), 5u);
        const Rendered first = Render(font, "0.1");
        EXPECT_TRUE(ShowsText(pic, 0, yTicks[0] - first.extent.cy / 2, first, margin));
        EXPECT_TRUE(CurveFollowsDensity(pic, axisRow, Student, 4, 5, 6.0, 0.1));
        const Rendered x13 = Render(font, "1.3");
        const int tick13 = FindXTicks(pic, margin, axisRow).at(0);
        EXPECT_TRUE(ShowsText(pic, tick13 - x13.extent.cx / 2, axisRow + 2, x13));

        // 0.575 + 0.2 keeps the step 0.1 and the axis: the stored samples are drawn again.
        std::fill(p.m_samples.begin(), p.m_samples.end(), 0.2);
        Click(p, {0, 0}, Qt::LeftButton);
        EXPECT_EQ(p.m_samples, std::vector<double>(kWidth / 2, 0.2));
        pic = Grab();
        EXPECT_EQ(FindYAxis(pic, axisRow), margin);
        const int row = CurveRow(pic, margin + 100);
        EXPECT_NEAR(row, axisRow - 0.2 * RowsPerUnit(pic, margin, axisRow, 0.1), 1.5)
            << "0.2 where the axis puts it";
        EXPECT_TRUE(IsBlue(pic.At(margin, row))) << "the stored samples from the margin";
        EXPECT_FALSE(IsBlue(pic.At(margin - 1, row)));

        Click(p, {kWidth - 1, kHeight - 1}, Qt::RightButton);
        pic = Grab();
        EXPECT_TRUE(CurveFollowsDensity(pic, axisRow, Student, 4, 5, 5.0, 0.1)) << "resampled";
        const Rendered x11 = Render(font, "1.1");
        const int tick11 = FindXTicks(pic, margin, axisRow).at(0);
        EXPECT_TRUE(ShowsText(pic, tick11 - x11.extent.cx / 2, axisRow + 2, x11));
    });
}

TEST_F(PlotTest, LaterSizeChangeRefitsSamplesAndKeepsTheZoom) {
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        Click(p, {kWidth - 1, kHeight - 1}, Qt::LeftButton);
        ASSERT_EQ(p.m_xRange, 7.0);
        p.MoveWindow(0, 0, 291 + 2, 150 + 2);
        const int row = 150 - metrics.lineHeight;
        const Picture pic = Grab();
        ASSERT_EQ(pic.Width(), 291);
        EXPECT_TRUE(CurveFollowsDensity(pic, row, Student, 4, 5, 7.0, 0.09));
        EXPECT_GE(CurveRow(pic, 289), 0) << "the curve reaches the new right edge";
        const int margin = FindYAxis(pic, row);
        const Rendered x15 = Render(p.m_font.get(), "1.5");
        const int tick15 = FindXTicks(pic, margin, row).at(0);
        EXPECT_TRUE(ShowsText(pic, tick15 - x15.extent.cx / 2, row + 2, x15)) << "the zoom kept";
        EXPECT_EQ(p.m_xAxisArea.right, 291);
        EXPECT_EQ(p.m_yAxisArea.bottom, row);
    });
}

} // namespace

namespace {

// The plot's client area rendered at a device pixel ratio, in device pixels.
QImage RenderAt(zavrilon::Window& window, qreal ratio) {
    QWidget* widget = window.Widget();
    QImage image(widget->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget->render(&image);
    return image;
}

TEST_F(PlotTest, AtDoubleScaleAxesCurveAndFrameAreUnbrokenLines) {
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        const QImage image = RenderAt(p, 2);
        ASSERT_EQ(image.width(), 2 * (kWidth + 2));
        auto at = [&](int x, int y) { return image.pixelColor(x, y); };
        // Client pixel (x, y) covers device pixels 2 (x + 1) and 2 (x + 1) + 1: the frame is
        // one pixel wide.
        auto device = [](int v) { return 2 * (v + 1); };
        const int margin = p.m_leftMargin;
        for (int x = device(margin); x < device(kWidth); ++x)
            for (int y : {device(axisRow), device(axisRow) + 1})
                ASSERT_FALSE(IsWhite(at(x, y))) << "x axis, device column " << x;
        for (int y = device(0); y < device(axisRow); ++y)
            for (int x : {device(margin), device(margin) + 1})
                ASSERT_FALSE(IsWhite(at(x, y))) << "y axis, device row " << y;
        for (int i = 0; i < image.width(); ++i) {
            ASSERT_TRUE(IsBlack(at(i, 0)) && IsBlack(at(i, 1))) << "top frame " << i;
            ASSERT_TRUE(IsBlack(at(0, i % image.height())) && IsBlack(at(1, i % image.height())))
                << "left frame";
        }

        // The curve: from the y axis to the right edge every device column holds blue, and
        // the blue of neighbouring columns touches.
        int lastTop = -1;
        int lastBottom = -1;
        for (int x = device(margin); x < device(kWidth); ++x) {
            int top = -1;
            int bottom = -1;
            for (int y = device(0); y < device(axisRow) + 2; ++y) {
                if (IsBlue(at(x, y))) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
            }
            ASSERT_GE(top, 0) << "no curve in device column " << x;
            if (lastTop >= 0) {
                ASSERT_TRUE(top <= lastBottom + 1 && bottom >= lastTop - 1)
                    << "curve broken at device column " << x;
            }
            lastTop = top;
            lastBottom = bottom;
        }
    });
}

// The same through the window's own controls: refused entries, and a criterion picked
// after them, leave the title over the curve it belongs to.
TEST_F(PlotTest, RefusedEntriesInTheWindowLeaveTitleAndCurveTogether) {
    struct Entry {
        const char* name;
        int kind;
        const char* f1;
        const char* f2;
        const char* probability;
        int pickedAfter; // -1: none
    };
    const Entry entries[] = {
        {"F1Is2000", Student, "2000", "5", "0.95", -1},
        {"FisherWithABadProbability", Fisher, "5", "120", "abc", -1},
        {"FisherF2ZeroThenStudent", Fisher, "4", "0", "0.95", Student},
    };
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        auto* criterion = qobject_cast<QComboBox*>(dlg->GetDlgItem(kCriterionCombo)->Widget());
        auto* probability = qobject_cast<QComboBox*>(dlg->GetDlgItem(kProbabilityCombo)->Widget());
        auto* f1 = qobject_cast<QLineEdit*>(dlg->GetDlgItem(kF1Edit)->Widget());
        auto* f2 = qobject_cast<QLineEdit*>(dlg->GetDlgItem(kF2Edit)->Widget());
        auto pick = [&](int kind) {
            criterion->setCurrentIndex(kind);
            criterion->activated(kind);
        };
        auto enter = [&](const char* a, const char* b, const char* probabilityText) {
            f1->setText(a);
            f2->setText(b);
            probability->setEditText(probabilityText);
            qobject_cast<QPushButton*>(dlg->GetDlgItem(kPlotButton)->Widget())->click();
        };
        const std::vector<double> samples = p.m_samples;
        const Rendered title = Render(p.m_font.get(), "1/2 Student criterion");
        const Rendered degrees = Render(p.m_font.get(), "f=4");
        for (const Entry& e : entries) {
            SCOPED_TRACE(e.name);
            messages.clear();
            pick(e.kind);
            enter(e.f1, e.f2, e.probability);
            EXPECT_EQ(messages.size(), 1u) << "refused";
            if (e.pickedAfter >= 0)
                pick(e.pickedAfter);
            const Picture pic = Grab();
            EXPECT_TRUE(ShowsText(pic, kWidth - title.extent.cx - 5, 0, title));
            EXPECT_TRUE(ShowsText(pic, kWidth - degrees.extent.cx - 5, title.extent.cy, degrees));
            EXPECT_TRUE(IsBlack(pic.At(p.m_leftMargin, 1))) << "a picture";
            EXPECT_EQ(p.m_samples, samples);

            pick(Student);
            enter("4", "5", "0.95");
            ASSERT_EQ(p.m_samples, samples);
        }
    });
}

TEST_F(PlotTest, TheClickAreasSayWhatTheClicksDo) {
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        struct Tip {
            const char* name;
            Point at;
            const char* text; // empty: no hint
        };
        const Tip tips[] = {
            {"XArea",
             {kWidth - 1, kHeight - 1},
             "Left click widens the x range by 1, right click narrows it"},
            {"YArea",
             {0, 0},
             "Left click raises the top of the density axis by 0.2, right click lowers it"},
            {"InsideThePlot", {p.m_leftMargin + 20, 20}, ""},
            {"BottomLeftCorner", {0, kHeight - 1}, ""},
        };
        for (const Tip& t : tips) {
            SCOPED_TRACE(t.name);
            // A hint goes away after a short delay.
            QToolTip::hideText();
            QElapsedTimer clock;
            clock.start();
            while (QToolTip::isVisible() && clock.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            const QPoint at(t.at.x + 1, t.at.y + 1); // past the border
            QHelpEvent help(QEvent::ToolTip, at, p.Widget()->mapToGlobal(at));
            QApplication::sendEvent(p.Widget(), &help);
            EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text().toStdString() : "", t.text);
        }
        QToolTip::hideText();
    });
}

} // namespace
