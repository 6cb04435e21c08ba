// zavrilon-cli power's pictures as a script writes them: the real batch tool, the plot
// program beside it, and the files read back as a viewer reads them.

#include "../ScratchFolder.h"
#include "GuiFixture.h"
#include "platform/plot/PlotPicture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CliOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

CliOutcome RunCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(ZAVRILON_CLI), args);
    CliOutcome run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// The columns where a colour fills pixels, and how many it fills.
struct Spread {
    int count = 0;
    int left = 1 << 30;
    int right = -1;
};

Spread SpreadOf(const QImage& image, zavrilon::ColorRef colour, int fromX = 0, int toX = -1) {
    const QColor want(zavrilon::RedOf(colour), zavrilon::GreenOf(colour), zavrilon::BlueOf(colour));
    Spread s;
    if (toX < 0)
        toX = image.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            if (image.pixelColor(x, y) != want)
                continue;
            ++s.count;
            s.left = std::min(s.left, x);
            s.right = std::max(s.right, x);
        }
    }
    return s;
}

struct SideCase {
    const char* name;
    QStringList args;
    Tail tail;
};

void PrintTo(const SideCase& c, std::ostream* os) {
    *os << c.name;
}

class PowerFiles : public testing::Test {
protected:
    void SetUp() override {
        folder = MakeScratchFolder("zavrilon-power-test-");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { fs::remove_all(folder); }
    QString Path(const char* name) const {
        return QString::fromStdString((folder / name).string());
    }
    fs::path folder;
};

class PowerPicture : public PowerFiles, public testing::WithParamInterface<SideCase> {};

// Every pixel of alpha's colour lies on the rejecting side of every pixel of beta's (both
// outer sides for two-sided); the SVG, drawn as a viewer draws it, shows the same.
TEST_P(PowerPicture, AlphaAndBetaAreOnTheirSidesInPngAndSvg) {
    const SideCase& c = GetParam();
    const CliOutcome png =
        RunCli(QStringList{"power"} + c.args + QStringList{"--picture", Path("p.png")});
    ASSERT_EQ(png.status, 0) << png.err;
    const CliOutcome svg =
        RunCli(QStringList{"power"} + c.args + QStringList{"--picture", Path("p.svg")});
    ASSERT_EQ(svg.status, 0) << svg.err;
    QFile file(Path("p.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("shaded: \u03b1 = ")) << "the description for readers";
    QSvgRenderer renderer(text);
    ASSERT_TRUE(renderer.isValid());
    QImage drawn(600, 400, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();

    for (const QImage& image : {QImage(Path("p.png")), drawn}) {
        ASSERT_EQ(image.size(), QSize(600, 400));
        // Under the legend's keys, which show both colours at the left.
        const int plotLeft = 40;
        const Spread beta = SpreadOf(image, PlotBetaColour(), plotLeft);
        ASSERT_GT(beta.count, 500);
        const Spread alpha = SpreadOf(image, PlotAlphaColour(), plotLeft);
        ASSERT_GT(alpha.count, 50);
        switch (c.tail) {
        case Tail::Upper:
            EXPECT_GT(alpha.left, beta.right);
            break;
        case Tail::Lower:
            EXPECT_LT(alpha.right, beta.left);
            break;
        case Tail::TwoSided:
            EXPECT_EQ(SpreadOf(image, PlotAlphaColour(), beta.left, beta.right + 1).count, 0);
            EXPECT_GT(SpreadOf(image, PlotAlphaColour(), plotLeft, beta.left).count, 20);
            EXPECT_GT(SpreadOf(image, PlotAlphaColour(), beta.right + 1).count, 20);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tails, PowerPicture,
    testing::Values(
        SideCase{"t_two_sided",
                 {"--design", "two-sample", "--effect", "0.5", "--n", "64"},
                 Tail::TwoSided},
        SideCase{"t_lower",
                 {"--design", "paired", "--effect", "-0.5", "--n", "20", "--tail", "lower"},
                 Tail::Lower},
        SideCase{"chi_square_df1",
                 {"--design", "goodness-of-fit", "--dof", "1", "--effect", "0.3", "--n", "88"},
                 Tail::Upper},
        SideCase{"f_anova",
                 {"--design", "anova", "--groups", "4", "--effect", "0.25", "--n", "45"},
                 Tail::Upper},
        SideCase{"z_upper",
                 {"--design", "one-proportion", "--effect", "0.3", "--n", "60", "--tail", "upper"},
                 Tail::Upper}),
    [](const auto& info) { return std::string(info.param.name); });

// The curve as a picture at the size asked, and as CSV beside it; a question without an
// answer writes neither.
TEST_F(PowerFiles, CurvePictureAndCsv) {
    const QStringList question = {"power",    "--design", "anova",   "--groups", "3",
                                  "--effect", "0.25",     "--power", "0.8"};
    const CliOutcome picture = RunCli(question + QStringList{"--curve", Path("c.png"), "--width",
                                                             "800", "--height", "300", "--number"});
    ASSERT_EQ(picture.status, 0) << picture.err;
    EXPECT_EQ(picture.out, "53\n");
    const QImage image(Path("c.png"));
    EXPECT_EQ(image.size(), QSize(800, 300));
    // The curve runs across the plot: a bluish pixel in nearly every column.
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        bool blue = false;
        for (int y = 0; y < image.height() && !blue; ++y) {
            const QColor p = image.pixelColor(x, y);
            blue = p.blue() > p.red() + 60 && p.blue() > p.green() + 60;
        }
        columns += blue ? 1 : 0;
    }
    EXPECT_GT(columns, image.width() * 8 / 10) << "the curve";

    const CliOutcome csv =
        RunCli(question + QStringList{"--curve", Path("c.csv"), "--curve-against", "effect",
                                      "--picture", Path("p.svg")});
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::ifstream in(Path("c.csv").toStdString());
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "f,power");
    QFile svg(Path("p.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("F(2, 156)"));

    // The curve on standard output in place of the answer, and the picture beside it.
    const CliOutcome both =
        RunCli(question + QStringList{"--curve", "-", "--picture", Path("b.png")});
    ASSERT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(both.out.rfind("n,power\n2,", 0), 0u) << both.out.substr(0, 30);
    EXPECT_EQ(QImage(Path("b.png")).size(), QSize(600, 400));

    const CliOutcome none =
        RunCli({"power", "--design", "paired", "--effect", "0", "--power", "0.8", "--picture",
                Path("none.png"), "--curve", Path("none.csv")});
    EXPECT_EQ(none.status, 3);
    EXPECT_FALSE(fs::exists(folder / "none.png"));
    EXPECT_FALSE(fs::exists(folder / "none.csv"));
}

} // namespace
