// The density plot as the user sees it, inside the real main window, offscreen: the saved
// picture read back (every tail's area on its side of the marked values, the p-value's
// area beyond the statistic), anti-aliased edges, SVG with fractional coordinates and real
// text, the title clear of the curve, zoom by clicks on the axes, and a resizable plot.

#include "../../ScratchFolder.h"
#include "DarkPalette.h"
#include "GuiFixture.h"

#include "core/math/ExactQuantile.h"
#include "core/result/CriterionText.h"
#include "desktop/mainwindow/MainDlg.h"
#include "res/Templates.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace zavrilon;
namespace fs = std::filesystem;

constexpr int kWidth = 300;
constexpr int kHeight = 200;
constexpr double kInf = std::numeric_limits<double>::infinity();

QColor ToQ(ColorRef c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

void Mouse(Window& w, QEvent::Type type, Point at, Qt::MouseButton button) {
    SendMouse(w.Widget(), type, QPoint(at.x + 1, at.y + 1), button); // past the border
}

void Click(Window& w, Point at, Qt::MouseButton button) {
    Mouse(w, QEvent::MouseButtonPress, at, button);
    Mouse(w, QEvent::MouseButtonRelease, at, button);
}

class PlotTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        folder = MakeScratchFolder("zavrilon-plot-window-");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override {
        fs::remove_all(folder);
        GuiTest::TearDown();
    }
    // Runs body inside the main window's modal loop with the plot at a fixed client size,
    // its first paint done, showing the settings given.
    void WithPlot(CriterionKind kind, int f1, int f2, const std::function<void()>& body) {
        CMainDlg dialog;
        dlg = &dialog;
        RunModal(dialog, [&] {
            plot().MoveWindow(0, 0, kWidth + 2, kHeight + 2);
            plot().Widget()->grab();
            EXPECT_FALSE(plot().m_firstPaint);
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
    CGView& plot() const { return dlg->m_plot; }
    QImage Grab() const { return plot().Widget()->grab().toImage().copy(1, 1, kWidth, kHeight); }
    // The picture as Save picture writes it.
    QImage SavedPng() {
        const std::string path = (folder / "plot.png").string();
        std::string error;
        EXPECT_TRUE(plot().WritePictureFile(path, error)) << error;
        return QImage(QString::fromStdString(path));
    }

    fs::path folder;
    CMainDlg* dlg = nullptr;
};

struct TailCase {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    Tail tail;
    // P for a critical value, or the statistic x for P of x.
    double p;
    bool ofStatistic;
    // The shaded x intervals.
    std::vector<std::pair<double, double>> areas;
};

void PrintTo(const TailCase& c, std::ostream* os) {
    *os << c.name;
}

class PlotTailTest : public PlotTest, public testing::WithParamInterface<TailCase> {};

// Read back from the saved picture (twice the window's pixels): every pixel of the area's
// colour lies in a shaded interval, between the columns of its marked values, and each
// interval holds many of them.
TEST_P(PlotTailTest, ShadedPixelsOfTheSavedPictureLieOnTheTailsSides) {
    const TailCase& c = GetParam();
    WithPlot(c.kind, c.f1, c.f2, [&] {
        PlotSettings s = MakeRequest(c.kind, c.f1, c.f2, c.p);
        s.tail = c.tail;
        PlotResult result{s, 0, false, c.ofStatistic};
        if (c.ofStatistic) {
            s.statistic = c.p;
            s.probability = CriterionProbability(s);
            result = {s, c.p, false, true};
        } else {
            result.value = ExactQuantile(c.kind, c.f1, c.f2, c.p, c.tail);
        }
        plot().ShowResult(result);
        const QImage image = SavedPng();
        ASSERT_EQ(image.size(), QSize(2 * kWidth, 2 * kHeight));
        const QColor shade = ToQ(PlotShadeColour());
        std::vector<std::pair<double, double>> columns;
        for (const auto& [from, to] : c.areas)
            columns.push_back({2 * plot().Column(std::max(from, plot().m_xMin)),
                               2 * plot().Column(std::min(to, plot().m_xMax))});
        std::vector<int> inside(columns.size(), 0);
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != shade)
                    continue;
                bool found = false;
                for (std::size_t i = 0; i < columns.size(); ++i) {
                    if (x + 0.5 >= columns[i].first && x + 0.5 <= columns[i].second) {
                        ++inside[i];
                        found = true;
                    }
                }
                outside += found ? 0 : 1;
            }
        }
        EXPECT_EQ(outside, 0);
        for (int n : inside)
            EXPECT_GT(n, 50);
    });
}

const TailCase kTails[] = {
    {"student_two_sided",
     Student,
     10,
     0,
     Tail::TwoSided,
     0.95,
     false,
     {{-2.2281388519649385, 2.2281388519649385}}},
    {"student_lower", Student, 10, 0, Tail::Lower, 0.05, false, {{-kInf, -1.8124611228107335}}},
    {"student_upper", Student, 10, 0, Tail::Upper, 0.05, false, {{1.8124611228107335, kInf}}},
    {"normal_two_sided",
     Normal,
     0,
     0,
     Tail::TwoSided,
     0.9,
     false,
     {{-1.6448536269514722, 1.6448536269514722}}},
    {"normal_lower", Normal, 0, 0, Tail::Lower, 0.95, false, {{-kInf, 1.6448536269514722}}},
    {"normal_upper", Normal, 0, 0, Tail::Upper, 0.025, false, {{1.959963984540054, kInf}}},
    {"chi_square_lower", ChiSquare, 4, 0, Tail::Lower, 0.95, false, {{-kInf, 9.487729036781154}}},
    {"chi_square_upper", ChiSquare, 4, 0, Tail::Upper, 0.5, false, {{3.356693980033322, kInf}}},
    {"fisher_lower", Fisher, 4, 5, Tail::Lower, 0.5, false, {{-kInf, 1.0616904076331}}},
    {"fisher_upper", Fisher, 4, 5, Tail::Upper, 0.05, false, {{5.192167772803601, kInf}}},
    {"p_value_student_two_sided",
     Student,
     4,
     0,
     Tail::TwoSided,
     2.9,
     true,
     {{-kInf, -2.9}, {2.9, kInf}}},
    {"p_value_normal_lower", Normal, 0, 0, Tail::Lower, -1, true, {{-kInf, -1}}},
    {"p_value_chi_square_upper", ChiSquare, 4, 0, Tail::Upper, 6, true, {{6, kInf}}},
    {"p_value_fisher_upper", Fisher, 4, 5, Tail::Upper, 2, true, {{2, kInf}}},
};

INSTANTIATE_TEST_SUITE_P(Tails, PlotTailTest, testing::ValuesIn(kTails),
                         [](const auto& info) { return std::string(info.param.name); });

// Colours between the curve's blue and the white ground: the edges are anti-aliased, in
// the window and in the PNG.
TEST_F(PlotTest, CurveAndTextAreAntiAliasedInTheWindowAndInThePng) {
    WithPlot(Student, 4, 0, [&] {
        const auto blended = [](const QImage& image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor q = image.pixelColor(x, y);
                    n += q.blue() > q.red() + 30 && q.red() > 20 && q.red() < 235 ? 1 : 0;
                }
            }
            return n;
        };
        EXPECT_GT(blended(Grab()), 50);
        EXPECT_GT(blended(SavedPng()), 100);
    });
}

TEST_F(PlotTest, SvgHasFractionalCoordinatesAndRealText) {
    WithPlot(Student, 4, 0, [&] {
        plot().ShowResult({MakeRequest(Student, 4, 0, 0.95), 2.7764451051977987, false, false});
        const std::string path = (folder / "plot.svg").string();
        std::string error;
        ASSERT_TRUE(plot().WritePictureFile(path, error)) << error;
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(svg.contains(">2.776<"));
        EXPECT_TRUE(svg.contains(QString::fromUtf8("P = 0.95 between \u22122.776 and 2.776")));
        EXPECT_TRUE(svg.contains("<text"));
        // Path coordinates with decimals that are not halves: the curve is not rounded.
        const QRegularExpression fractional(R"(\d+\.\d*[1-46-9]\d*[ ,])");
        EXPECT_TRUE(fractional.match(svg).hasMatch());
    });
}

// Qt's SVG writer ignores the painter's clip: an infinite density (chi-square and F with one
// degree of freedom) must still not run out of the plot area, over the texts above it.
TEST_F(PlotTest, SvgShapesStayInsideThePlotArea) {
    for (CriterionKind kind : {ChiSquare, Fisher}) {
        WithPlot(kind, 1, 1, [&] {
            plot().ShowResult(
                {MakeRequest(kind, 1, 1, 0.95), kind == ChiSquare ? 3.841 : 161.4, false, false});
            const std::string path = (folder / "plot.svg").string();
            std::string error;
            ASSERT_TRUE(plot().WritePictureFile(path, error)) << error;
            QFile file(QString::fromStdString(path));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString svg = QString::fromUtf8(file.readAll());
            const PlotScene& scene = plot().Scene();
            ASSERT_TRUE(scene.usable);
            // Every point of a path or a line: x,y pairs after M, L or in points="...".
            const QRegularExpression pair(R"re((-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?))re");
            const QRegularExpression shape(R"re((?:\bd|\bpoints)="([^"]*)")re");
            int points = 0;
            for (auto m = shape.globalMatch(svg); m.hasNext();) {
                const QString coordinates = m.next().captured(1);
                for (auto p = pair.globalMatch(coordinates); p.hasNext();) {
                    const auto q = p.next();
                    const double y = q.captured(2).toDouble();
                    ++points;
                    EXPECT_GE(y, scene.plotArea.top - 0.5) << q.captured(0).toStdString();
                }
            }
            EXPECT_GT(points, 100);
        });
    }
}

// The title's box and the labels over the plot hold no pixel of the curve.
TEST_F(PlotTest, TitleAndLabelsNeverCoverTheCurve) {
    for (CriterionKind kind : {Student, ChiSquare, Fisher, Normal}) {
        WithPlot(kind, 1, 1, [&] {
            const QImage image = Grab();
            const PlotScene& scene = plot().Scene();
            ASSERT_TRUE(scene.usable);
            for (const PlotText& text : scene.texts) {
                if (text.at.y > scene.origin.y)
                    continue; // the labels under the axis
                for (int y = static_cast<int>(text.at.y);
                     y < std::min(static_cast<double>(scene.plotArea.top), text.at.y + 12); ++y) {
                    for (int x = std::max(0, static_cast<int>(text.at.x)); x < kWidth; ++x) {
                        const QColor q = image.pixelColor(x, y);
                        ASSERT_FALSE(q.blue() > 200 && q.red() < 100 && q.green() < 100)
                            << text.text << " at " << x << ", " << y;
                    }
                }
            }
            // Nothing of the curve above the plot area.
            for (int y = 0; y < scene.plotArea.top; ++y)
                for (int x = 0; x < kWidth; ++x)
                    ASSERT_NE(image.pixelColor(x, y), QColor(0, 0, 255)) << x << ", " << y;
        });
    }
}

// Clicks on the axes' strips zoom by the steps at the range's scale; elsewhere nothing.
TEST_F(PlotTest, ClicksOnTheAxesZoomAndDoubleClicksAreTwoSteps) {
    WithPlot(Student, 4, 0, [&] {
        CGView& p = plot();
        const double span = p.m_xMax - p.m_xMin;
        const double top = p.m_yMax;
        const PlotRect x = p.m_xAxisArea;
        const PlotRect y = p.m_yAxisArea;
        Click(p, {(x.left + x.right) / 2, x.bottom - 2}, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(p.m_xMax - p.m_xMin, span + p.m_xStep);
        Click(p, {(x.left + x.right) / 2, x.bottom - 2}, Qt::RightButton);
        EXPECT_DOUBLE_EQ(p.m_xMax - p.m_xMin, span);
        Click(p, {y.left + 1, (y.top + y.bottom) / 2}, Qt::LeftButton);
        EXPECT_NEAR(p.m_yMax, top + p.m_yStep, 1e-12);
        Click(p, {y.left + 1, (y.top + y.bottom) / 2}, Qt::RightButton);
        EXPECT_NEAR(p.m_yMax, top, 1e-12);
        // Inside the plot: no step.
        Click(p, {kWidth / 2, kHeight / 2}, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(p.m_xMax - p.m_xMin, span);
        // A double click arrives as two presses.
        const Point at{(x.left + x.right) / 2, x.bottom - 2};
        Mouse(p, QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(p, QEvent::MouseButtonRelease, at, Qt::LeftButton);
        Mouse(p, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        Mouse(p, QEvent::MouseButtonRelease, at, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(p.m_xMax - p.m_xMin, span + 2 * p.m_xStep);
    });
}

TEST_F(PlotTest, ANewSizeLaysThePictureOutAgainAndKeepsTheZoom) {
    WithPlot(ChiSquare, 10, 0, [&] {
        CGView& p = plot();
        p.WidenX();
        const double xMax = p.m_xMax;
        p.MoveWindow(0, 0, 402, 252);
        EXPECT_EQ(p.Scene().width, 400);
        EXPECT_EQ(p.Scene().height, 250);
        EXPECT_EQ(p.m_xMax, xMax);
        EXPECT_GT(p.Scene().curve.back().x, 390);
    });
}

// Save picture's size: the same view laid out again at that size, PNG at twice its pixels.
TEST_F(PlotTest, APictureOfAnotherSizeIsLaidOutAtThatSize) {
    WithPlot(Student, 4, 0, [&] {
        plot().ShowResult({MakeRequest(Student, 4, 0, 0.95), 2.7764451051977987, false, false});
        const std::string path = (folder / "big.png").string();
        std::string error;
        ASSERT_TRUE(plot().WritePictureFile(path, error, 500, 300)) << error;
        const QImage image(QString::fromStdString(path));
        ASSERT_EQ(image.size(), QSize(1000, 600));
        const QColor shade = ToQ(PlotShadeColour());
        int right = 0;
        int shaded = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor q = image.pixelColor(x, y);
                if (q.blue() > q.red() + 60)
                    right = std::max(right, x);
                shaded += q == shade ? 1 : 0;
            }
        }
        EXPECT_GT(right, 960) << "the curve reaches across the wider picture";
        EXPECT_GT(shaded, 1000 * 600 / 10);
        EXPECT_EQ(plot().Scene().width, kWidth) << "the window keeps its own layout";
    });
}

TEST_F(PlotTest, ShadingFollowsTheSettingsOfItsResult) {
    WithPlot(Student, 4, 5, [&] {
        CGView& p = plot();
        // Another test's value draws that test.
        PlotSettings chi = MakeRequest(ChiSquare, 10, 5, 0.95);
        p.ShowResult({chi, 18.307038053275146, false, false});
        EXPECT_EQ(p.m_shown.test->kind, ChiSquare);
        EXPECT_TRUE(p.HasResult());
        p.WidenX();
        p.RaiseY();
        EXPECT_TRUE(p.HasResult());
        // Show with the settings of the result keeps it; with others it goes.
        Set(ChiSquare, 10, 5, 0.95);
        p.Rescale(true, true, true);
        EXPECT_TRUE(p.HasResult());
        Set(ChiSquare, 10, 5, 0.99);
        p.Rescale(true, true, true);
        EXPECT_FALSE(p.HasResult());
        EXPECT_TRUE(p.Scene().areas.empty());
    });
}

// Calc and P of x in the window: the delivered answer reaches the plot, and the
// description names the tail and the area.
TEST_F(PlotTest, CalcAndPOfXShadeTheirAreas) {
    CMainDlg dialog;
    RunModal(dialog, [&] {
        dlg = &dialog;
        plot().Widget()->grab();
        const auto wait = [&] {
            QElapsedTimer clock;
            clock.start();
            while (dialog.m_busy && clock.elapsed() < 20000)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
        };
        qobject_cast<QPushButton*>(dialog.GetDlgItem(kCalcButton)->Widget())->click();
        wait();
        EXPECT_TRUE(plot().HasResult());
        EXPECT_NE(
            plot().Description().find("shaded (two-sided): P = 0.95 between \u22122.776 and 2.776"),
            std::string::npos)
            << plot().Description();

        qobject_cast<QLineEdit*>(dialog.GetDlgItem(kStatisticEdit)->Widget())->setText("2.9");
        qobject_cast<QPushButton*>(dialog.GetDlgItem(kProbabilityButton)->Widget())->click();
        wait();
        ASSERT_EQ(plot().Scene().areas.size(), 2u);
        EXPECT_EQ(plot().Scene().areas[0].kind, PlotAreaKind::PValue);
        EXPECT_NE(plot().Description().find("p = 0.044, two-sided, the area beyond \u00b12.9"),
                  std::string::npos)
            << plot().Description();
        dialog.EndDialog(1);
    });
    dlg = nullptr;
}

TEST_F(PlotTest, InADarkPaletteTheAreaStaysLight) {
    const DarkPalette dark;
    WithPlot(Student, 4, 5, [&] {
        const QColor shade = ToQ(PlotShadeColour());
        EXPECT_NE(shade, QColor(Qt::white));
        EXPECT_GT(shade.lightness(), 128) << "a light area keeps the curve and axes legible";
    });
}

TEST_F(PlotTest, UnusableSettingsDrawNothing) {
    WithPlot(Student, 0, 0, [&] {
        plot().Rescale(true, true, true);
        EXPECT_FALSE(plot().Scene().usable);
        const QImage image = Grab();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        EXPECT_LT(ink, 4 * kWidth) << "at most the focus mark";
    });
}

} // namespace
