// zavrilon-cli plot as a script runs it: the real batch tool, which hands the drawing to
// the plot program beside it; the pictures read back as a viewer reads them.

#include "../ScratchFolder.h"
#include "GuiFixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct CliRun {
    int status = -1;
    std::string err;
};

CliRun RunCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(ZAVRILON_CLI), args);
    CliRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// The area's colour: the commonest that is neither white, grey nor bluish (the curve's
// blue and its anti-aliased edges); black when there is none.
QColor ShadeOf(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool grey = c.red() == c.green() && c.green() == c.blue();
            if (!grey && c.blue() < c.red() + 120)
                ++counts[c.rgb()];
        }
    }
    QRgb best = qRgb(0, 0, 0);
    int most = 0;
    for (const auto& [rgb, n] : counts) {
        if (n > most) {
            most = n;
            best = rgb;
        }
    }
    return most > 200 ? QColor(best) : QColor(Qt::black);
}

// Shade pixels in the columns from left to right (fractions of the width).
int Shaded(const QImage& image, double left, double right, QColor shade = QColor()) {
    if (!shade.isValid())
        shade = ShadeOf(image);
    if (shade == QColor(Qt::black))
        return 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = static_cast<int>(left * image.width());
             x < static_cast<int>(right * image.width()); ++x)
            n += image.pixelColor(x, y) == shade ? 1 : 0;
    return n;
}

class PlotProgramTest : public testing::Test {
protected:
    void SetUp() override {
        folder = MakeScratchFolder("zavrilon-plot-test-");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { fs::remove_all(folder); }
    QString Path(const char* name) const {
        return QString::fromStdString((folder / name).string());
    }
    fs::path folder;
};

// The acceptance run: a 600 by 400 PNG with the area between -2.776 and 2.776 filled in the
// middle of the whole curve, and an SVG with a filled path and the value as text.
TEST_F(PlotProgramTest, StudentWithPShadesTheAreaInPngAndSvg) {
    const QStringList settings = {"plot", "--test", "student", "--f1", "4", "--p", "0.95"};
    const CliRun png = RunCli(
        settings + QStringList{"--output", Path("t.png"), "--width", "600", "--height", "400"});
    ASSERT_EQ(png.status, 0) << png.err;
    const QImage image(Path("t.png"));
    ASSERT_EQ(image.size(), QSize(600, 400));
    // The values stand at about a sixth of the width from either edge.
    EXPECT_GT(Shaded(image, 0.3, 0.7), 600 * 400 / 20);
    EXPECT_EQ(Shaded(image, 0, 0.12), 0);
    EXPECT_EQ(Shaded(image, 0.88, 1), 0);

    const CliRun svg = RunCli(settings + QStringList{"--output", Path("t.svg")});
    ASSERT_EQ(svg.status, 0) << svg.err;
    QFile file(Path("t.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains(">2.776<"));
    EXPECT_TRUE(text.contains("<path"));
    EXPECT_TRUE(text.contains("between \u22122.776 and 2.776")) << "the description for readers";
    QSvgRenderer renderer(text);
    ASSERT_TRUE(renderer.isValid());
    QImage drawn(600, 400, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    EXPECT_GT(Shaded(drawn, 0.3, 0.7), 600 * 400 / 20);
}

// --x: the p-value's area beyond the statistic, both tails for two-sided, and its label.
TEST_F(PlotProgramTest, StatisticShadesThePValuesArea) {
    const CliRun png =
        RunCli({"plot", "--test", "student", "--f1", "4", "--x", "2.9", "--output", Path("p.png")});
    ASSERT_EQ(png.status, 0) << png.err;
    const QImage image(Path("p.png"));
    const QColor shade = ShadeOf(image);
    // At 600 pixels t(4)'s range is about -3.9 to 3.9: the tails beyond 2.9 are the outer
    // eighths.
    EXPECT_GT(Shaded(image, 0, 0.14, shade), 30);
    EXPECT_GT(Shaded(image, 0.86, 1, shade), 30);
    EXPECT_EQ(Shaded(image, 0.2, 0.8, shade), 0);

    const CliRun svg = RunCli({"plot", "--test", "chi-square", "--f1", "4", "--tail", "upper",
                               "--x", "9", "--output", Path("p.svg")});
    ASSERT_EQ(svg.status, 0) << svg.err;
    QFile file(Path("p.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("p = 0.061, upper tail"));
    EXPECT_TRUE(text.contains(">9.000<"));
}

TEST_F(PlotProgramTest, WithoutPTheDensityAloneAndFailureValuesAreStatus3) {
    const CliRun plain =
        RunCli({"plot", "--test", "chi-square", "--f1", "300", "--output", Path("c.png")});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const QImage image(Path("c.png"));
    EXPECT_EQ(Shaded(image, 0, 1), 0);
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue += c.blue() > c.red() + 60 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 500) << "the true curve";

    // The value command's failure value (of the search alone): the picture is written,
    // unshaded.
    const CliRun failed = RunCli({"plot", "--test", "chi-square", "--f1", "1", "--p", "0",
                                  "--method", "search", "--output", Path("f.png")});
    EXPECT_EQ(failed.status, 3) << failed.err;
    EXPECT_EQ(Shaded(QImage(Path("f.png")), 0, 1), 0);
}

// Another tail shades its own area; a lower tail's negative value is a value, not a
// failure.
TEST_F(PlotProgramTest, AnotherTailShadesItsOwnArea) {
    struct Case {
        const char* test;
        const char* tail;
        const char* p;
        const char* words;
    };
    for (const Case& c : {Case{"chi-square", "upper", "0.05", "P = 0.05 above 18.307"},
                          Case{"student", "lower", "0.05", "P = 0.05 below \u22122.132"}}) {
        SCOPED_TRACE(c.test);
        const CliRun run = RunCli({"plot", "--test", c.test, "--f1", c.test[0] == 's' ? "4" : "10",
                                   "--tail", c.tail, "--p", c.p, "--output", Path("t.svg")});
        ASSERT_EQ(run.status, 0) << run.err;
        QFile file(Path("t.svg"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(c.words));
    }
}

struct Refused {
    const char* name;
    std::vector<const char*> args;
    int status;
    const char* message;
};

// The case's name, so that a test's name reads the same at every run (not its bytes).
void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

const Refused kRefused[] = {
    {"Dof", {"--test", "student", "--f1", "0", "--output", "@t.png"}, 2, "--f1 must be"},
    {"F2",
     {"--test", "fisher", "--f1", "4", "--output", "@t.png"},
     2,
     "--f2 of the fisher test must be"},
    {"P",
     {"--test", "student", "--f1", "4", "--p", "2", "--output", "@t.png"},
     2,
     "--p must be a probability"},
    {"NoOutput", {"--test", "student", "--f1", "4"}, 2, "--output is required"},
    {"Extension", {"--test", "student", "--f1", "4", "--output", "@t.gif"}, 2, ".png or .svg"},
    {"Width",
     {"--test", "student", "--f1", "4", "--output", "@t.png", "--width", "99"},
     2,
     "--width must be"},
    {"Tail",
     {"--test", "chi-square", "--f1", "4", "--tail", "two-sided", "--p", "0.9", "--output",
      "@t.png"},
     2,
     "--tail two-sided is not one of"},
    {"ExactWithoutP",
     {"--test", "student", "--f1", "4", "--exact", "--output", "@t.png"},
     2,
     "--exact is for --p"},
    {"PAndX",
     {"--test", "student", "--f1", "4", "--p", "0.9", "--x", "2", "--output", "@t.png"},
     2,
     "give one of them"},
    {"XNotANumber",
     {"--test", "student", "--f1", "4", "--x", "two", "--output", "@t.png"},
     2,
     "--x must be"},
    {"Unwritable",
     {"--test", "student", "--f1", "4", "--output", "@missing/t.png"},
     1,
     "can't write"},
    {"EscapedPath",
     {"--test", "student", "--f1", "4", "--output", "@missing\x1b[31m/t.png"},
     1,
     "missing\\033[31m/t.png: No such file or directory"},
};

class PlotRefusalTest : public PlotProgramTest, public testing::WithParamInterface<Refused> {};

TEST_P(PlotRefusalTest, BadInputIsRefusedAndNothingIsWritten) {
    const Refused& c = GetParam();
    QStringList args = {"plot"};
    for (const char* arg : c.args)
        args << (arg[0] == '@' ? Path(arg + 1) : QString::fromUtf8(arg));
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(folder)) << "nothing written";
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotRefusalTest, testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// The processes whose parent is parent, as the system lists them.
std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // pid (name) state ppid ...: the name may hold blanks and parentheses.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        char state = 0;
        long ppid = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &ppid) == 2 &&
            ppid == parent && state != 'Z')
            children.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return children;
}

bool Alive(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && line.size() > close + 2 && line[close + 2] != 'Z';
}

struct KillCase {
    const char* name;
    int signal;
};

// The case's name, so that a test's name reads the same at every run (not its bytes).
void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class PlotHelperTest : public PlotProgramTest, public testing::WithParamInterface<KillCase> {};

// The batch tool ended while the plot program draws a large picture: the plot program ends
// too, and no picture appears, neither then nor later.
TEST_P(PlotHelperTest, EndsWithTheBatchToolAndWritesNothing) {
    const std::string picture = (folder / "big.png").string();
    const pid_t cli = fork();
    if (cli == 0) {
        execl(ZAVRILON_CLI, ZAVRILON_CLI, "plot", "--test", "student", "--f1", "4", "--p", "0.95",
              "--width", "8000", "--height", "8000", "--output", picture.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    pid_t helper = 0;
    for (int i = 0; i < 5000 && helper == 0; ++i) {
        const std::vector<pid_t> children = ChildrenOf(cli);
        if (!children.empty())
            helper = children.front();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(cli, GetParam().signal);
    int status = 0;
    ASSERT_EQ(waitpid(cli, &status, 0), cli);
    ASSERT_NE(helper, 0) << "the plot program was not seen";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam().signal) << status;
    bool ended = false;
    for (int i = 0; i < 500 && !ended; ++i) {
        ended = !Alive(helper);
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ended) << "the plot program outlived the batch tool";
    if (!ended)
        kill(helper, SIGKILL);
    // Longer than the drawing takes: a plot program that went on would have written by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_FALSE(fs::exists(picture));
    if (GetParam().signal != SIGKILL) {
        EXPECT_TRUE(fs::is_empty(folder)) << "a temporary file stayed";
    }
}

INSTANTIATE_TEST_SUITE_P(Signal, PlotHelperTest,
                         testing::Values(KillCase{"Term", SIGTERM}, KillCase{"Kill", SIGKILL},
                                         KillCase{"Interrupt", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
