/*
 * Tests child windows by painting them into an image and reading back pixels, and by sending them
 * synthetic mouse events. Canvas is the window under test: a test assigns its draw function, Grab
 * renders the widget, which runs OnPaint and so draw, and the test then checks the colours at
 * chosen points. Size and mouse handlers append to a log that is compared with the expected
 * sequence. The font tests measure text through a ClientDC, without painting.
 */
#include "GuiFixture.h"

#include "platform/gui/ChildWindow.h"
#include "platform/gui/DeviceContext.h"
#include "platform/gui/QtAccess.h"

#include <QFontInfo>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <vector>

namespace {

using namespace zavrilon;

// A plain top-level window to hold the child windows under test.
class Host : public Window {
public:
    Host() {
        auto* widget = new QWidget;
        widget->resize(300, 200);
        Attach(widget, true);
    }
};

class Canvas : public ChildWindow {
public:
    // Called by OnPaint on each repaint, so whatever a lambda captures by reference has to be
    // alive whenever the window can still paint.
    std::function<void(PaintDC&)> draw;
    // Handler names in order of arrival. Size entries add nothing to points, so the indexes of the
    // two vectors agree only once the size entries have been cleared.
    std::vector<std::string> calls;
    std::vector<Point> points;

protected:
    void OnPaint() override {
        PaintDC dc(*this);
        if (draw)
            draw(dc);
    }
    void OnSize(int, int cx, int cy) override {
        calls.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    void OnLButtonDown(unsigned, Point p) override { Record("left", p); }
    void OnRButtonDown(unsigned, Point p) override { Record("right", p); }
    void OnLButtonDblClk(unsigned, Point p) override { Record("double", p); }
    void OnMouseMove(unsigned, Point p) override { Record("move", p); }

private:
    void Record(const std::string& what, Point p) {
        calls.push_back(what);
        points.push_back(p);
    }
};

// QWidget::grab renders through the paint event at once, without waiting for the event loop, so
// OnPaint has run when the image is returned.
QImage Grab(Window& w) {
    return w.Widget()->grab().toImage();
}

bool IsColour(const QImage& image, int x, int y, QColor colour) {
    return image.pixelColor(x, y) == colour;
}

// The position is in the widget's own coordinates, frame included; the handlers of a bordered
// window receive it less the frame's width.
void Mouse(Window& w, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    SendMouse(w.Widget(), type, at, button);
}

using ChildWindowTest = GuiTest;

TEST_F(ChildWindowTest, LinesLeaveOutTheirEndPoint) {
    Host host;
    Canvas canvas;
    const std::string cls = RegisterWindowClass(0, Cursor{}, BackgroundBrush::White);
    ASSERT_FALSE(cls.empty());
    ASSERT_TRUE(canvas.Create(cls, "canvas", kWsChild | kWsVisible, {10, 10, 110, 90}, &host, 0));
    Pen blue(PenStyle::Solid, 1, Rgb(0, 0, 255));
    canvas.draw = [&](PaintDC& dc) {
        dc.MoveTo(2, 2);
        dc.LineTo(10, 2); // horizontal, default black pen
        dc.MoveTo(20, 5);
        dc.LineTo(20, 1); // upward
        // SelectObject returns the pen selected before, here the default one. It is kept and put
        // back after the diagonal, which also ends the use of the local pen.
        Pen* old = dc.SelectObject(&blue);
        EXPECT_NE(old, &blue);
        dc.MoveTo(30, 30);
        dc.LineTo(36, 36); // diagonal
        EXPECT_EQ(dc.SelectObject(old), &blue);
        dc.LineTo(40, 36); // from the last end point, black again
    };
    const QImage image = Grab(canvas);
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    EXPECT_TRUE(IsColour(image, 2, 2, black));
    EXPECT_TRUE(IsColour(image, 9, 2, black));
    EXPECT_TRUE(IsColour(image, 10, 2, white));
    EXPECT_TRUE(IsColour(image, 20, 5, black));
    // Going upward from y = 5 to 1, the line covers 5, 4, 3 and 2, so the pixel left out is the
    // topmost one.
    EXPECT_TRUE(IsColour(image, 20, 2, black));
    EXPECT_TRUE(IsColour(image, 20, 1, white)) << "a tick of 4 - 1 pixels";
    // The blue diagonal ends at (35, 35). Its end point (36, 36) is painted by the black line that
    // starts there, since LineTo moves the current position even though it leaves that pixel out.
    EXPECT_TRUE(IsColour(image, 35, 35, QColor(0, 0, 255)));
    EXPECT_TRUE(IsColour(image, 36, 36, black)) << "start of the next line";
    EXPECT_TRUE(IsColour(image, 39, 36, black));
    EXPECT_TRUE(IsColour(image, 40, 36, white));
}

TEST_F(ChildWindowTest, TextStandsAtItsTopLeftOnAnOpaqueBackgroundUnlessTransparent) {
    Host host;
    Canvas canvas;
    const std::string cls = RegisterWindowClass(0, Cursor{}, BackgroundBrush::White);
    ASSERT_TRUE(canvas.Create(cls, "canvas", kWsChild | kWsVisible, {0, 0, 200, 100}, &host, 0));
    Size extent;
    Pen red(PenStyle::Solid, 1, Rgb(255, 0, 0));
    canvas.draw = [&](PaintDC& dc) {
        // Measured during the paint with the font the text is drawn in, and read after Grab to
        // find the two text boxes in the image.
        extent = dc.GetTextExtent("WWW");
        dc.SelectObject(&red);
        // A red line crosses each text box at half its height, so the red pixels left inside a box
        // show whether the text's background covered it.
        for (int y : {10, 60}) {
            dc.MoveTo(0, y + extent.cy / 2);
            dc.LineTo(200, y + extent.cy / 2);
        }
        dc.TextOut(20, 10, "WWW");
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextColor(Rgb(0, 0, 255));
        dc.TextOut(20, 60, "WWW");
    };
    const QImage image = Grab(canvas);
    ASSERT_GT(extent.cx, 0);
    // 1000 lies outside the 200 by 100 image, so if no dark pixel is found, the upper limits
    // tested below fail.
    int top = 1000;
    int left = 1000;
    int redInsideOpaque = 0;
    int redInsideTransparent = 0;
    int blue = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Dark pixels belong to the black text at (20, 10). Blue text and red lines each have
            // one channel that is too bright to be counted here.
            if (c.red() < 100 && c.green() < 100 && c.blue() < 100) {
                top = std::min(top, y);
                left = std::min(left, x);
            }
            // This bool hides the Pen of the same name inside the loop.
            const bool red = c.red() > 200 && c.green() < 60 && c.blue() < 60;
            if (red && x >= 20 && x < 20 + extent.cx && y >= 10 && y < 10 + extent.cy)
                ++redInsideOpaque;
            if (red && x >= 20 && x < 20 + extent.cx && y >= 60 && y < 60 + extent.cy)
                ++redInsideTransparent;
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
                ++blue;
        }
    }
    // Glyphs need not touch the top of their line box, so the first dark row may be anywhere
    // within the box. The left side is held to 5 pixels, enough for the small gap before the first
    // letter.
    EXPECT_GE(top, 10);
    EXPECT_LT(top, 10 + extent.cy);
    EXPECT_GE(left, 20);
    EXPECT_LT(left, 20 + 5);
    EXPECT_EQ(redInsideOpaque, 0) << "the opaque background covers the line";
    EXPECT_GT(redInsideTransparent, 0) << "the transparent mode leaves it";
    EXPECT_GT(blue, 0) << "text colour";
}

TEST_F(ChildWindowTest, BorderedWindowGivesClientCoordinatesAndSizes) {
    Host host;
    Canvas canvas;
    const std::string cls = RegisterWindowClass(0, Cursor{}, BackgroundBrush::White);
    ASSERT_TRUE(canvas.Create(cls, "canvas", kWsChild | kWsBorder, {0, 0, 0, 0}, &host, 3));
    // Creation alone reports a size. For an empty rectangle it is 0x0, not the negative size that
    // taking off the frame would give.
    EXPECT_EQ(canvas.calls, std::vector<std::string>{"size 0x0"});
    EXPECT_FALSE(canvas.IsVisible());
    // The frame takes one pixel on each side, so the client area is 102 - 2 = 100 wide and 52 - 2
    // = 50 high.
    canvas.MoveWindow(5, 6, 102, 52);
    EXPECT_EQ(canvas.calls.back(), "size 100x50") << "the move's size change, at once";
    const Rect client = canvas.GetClientRect();
    EXPECT_EQ(client.Width(), 100);
    EXPECT_EQ(client.Height(), 50);
    canvas.ShowWindow(kSwShow);
    // Drops the size entries, so that the comparison below sees mouse events only and points[i]
    // belongs to calls[i].
    canvas.calls.clear();

    canvas.draw = [](PaintDC& dc) {
        dc.MoveTo(0, 0);
        dc.LineTo(1, 0);
    };
    const QImage image = Grab(canvas);
    EXPECT_TRUE(IsColour(image, 0, 0, Qt::black)) << "frame";
    EXPECT_TRUE(IsColour(image, 101, 51, Qt::black)) << "frame";
    // Widget pixel (1, 1) is client (0, 0), the single pixel that draw paints, as its line leaves
    // out (1, 0).
    EXPECT_TRUE(IsColour(image, 1, 1, Qt::black)) << "client (0, 0)";
    EXPECT_TRUE(IsColour(image, 2, 2, Qt::white));

    // Widget (11, 21) less the frame's one pixel is client (10, 20). Four events are sent but
    // three are expected, because the press on the frame must reach no handler.
    Mouse(canvas, QEvent::MouseButtonPress, {11, 21}, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseButtonPress, {1, 1}, Qt::RightButton);
    Mouse(canvas, QEvent::MouseMove, {31, 41}, Qt::NoButton);
    Mouse(canvas, QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton); // on the frame
    ASSERT_EQ(canvas.calls, (std::vector<std::string>{"left", "right", "move"}));
    EXPECT_EQ(canvas.points[0].x, 10);
    EXPECT_EQ(canvas.points[0].y, 20);
    EXPECT_EQ(canvas.points[1].x, 0);
    EXPECT_EQ(canvas.points[2].y, 40);
}

TEST_F(ChildWindowTest, DoubleClicksNeedTheClassStyle) {
    Host host;
    Canvas plain;
    Canvas doubling;
    ASSERT_TRUE(plain.Create(RegisterWindowClass(0, Cursor{}, BackgroundBrush::White), "a",
                             kWsChild | kWsVisible, {0, 0, 50, 50}, &host, 0));
    ASSERT_TRUE(
        doubling.Create(RegisterWindowClass(kCsDoubleClicks, Cursor{}, BackgroundBrush::None), "b",
                        kWsChild | kWsVisible, {60, 0, 110, 50}, &host, 0));
    for (Canvas* c : {&plain, &doubling}) {
        // Creation has already logged a size entry, which would spoil the comparison.
        c->calls.clear();
        Mouse(*c, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
        Mouse(*c, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton);
        Mouse(*c, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton);
    }
    // Without the class style the second press arrives as a plain left press, so no click is lost.
    // With it, the press arrives as a double click instead of a left press, not in addition to
    // one.
    EXPECT_EQ(plain.calls, (std::vector<std::string>{"left", "left"}));
    EXPECT_EQ(doubling.calls, (std::vector<std::string>{"left", "double"}));
}

TEST_F(ChildWindowTest, CreationFailsWithoutAClassOrParent) {
    Host host;
    Canvas canvas;
    EXPECT_FALSE(canvas.Create("no such class", "x", kWsChild, {}, &host, 0));
    EXPECT_FALSE(canvas.Create(RegisterWindowClass(0, Cursor{}, BackgroundBrush::White), "x",
                               kWsChild, {}, nullptr, 0));
    SetWindowClassRegistrationFailsForTesting(true);
    EXPECT_EQ(RegisterWindowClass(0, Cursor{}, BackgroundBrush::White), "");
    SetWindowClassRegistrationFailsForTesting(false);
    EXPECT_EQ(RegisterWindowClass(0, Cursor{}, BackgroundBrush::White),
              RegisterWindowClass(0, Cursor{}, BackgroundBrush::White));
}

TEST_F(ChildWindowTest, PointFontsFallBackToTheirKind) {
    Host host;
    Font courier;
    ASSERT_TRUE(courier.CreatePointFont(85, "Courier"));
    // QFontInfo describes the font that Qt really matched, not the one asked for, so a substitute
    // for Courier passes as long as it has a fixed pitch.
    EXPECT_TRUE(QFontInfo(QtFont(courier)).fixedPitch())
        << QFontInfo(QtFont(courier)).family().toStdString();
    Font copy;
    host.Widget()->setFont(QFont(QStringLiteral("DejaVu Sans"), 13));
    ASSERT_TRUE(CopyWindowFont(copy, host));
    EXPECT_EQ(QtFont(copy), host.Widget()->font());
    // Measuring with a font, outside painting.
    ClientDC dc(host);
    // Measured with the font a new dc starts with. That is not the window's font set above, or the
    // width would not differ once the copy of the window's font is selected.
    const Size plain = dc.GetTextExtent("Zavrilon");
    Font* old = dc.SelectObject(&copy);
    const Size large = dc.GetTextExtent("Zavrilon");
    dc.SelectObject(old);
    EXPECT_GT(large.cx, 0);
    EXPECT_NE(large.cx, plain.cx);
}

} // namespace

namespace {

TEST_F(ChildWindowTest, TextIsUtf8InAnyScript) {
    // In a monospaced face every character has one width, whatever its bytes in UTF-8: a
    // translated title (Greek, Cyrillic, Chinese) is measured and drawn as characters.
    Host host;
    Font courier;
    ASSERT_TRUE(courier.CreatePointFont(85, "Courier"));
    ClientDC dc(host);
    Font* old = dc.SelectObject(&courier);
    // Two ASCII characters are the yardstick. Text measured by bytes would come out twice as wide
    // for the strings below, whose characters take two bytes each.
    const int two = dc.GetTextExtent("ab").cx;
    EXPECT_GT(two, 0);
    EXPECT_EQ(dc.GetTextExtent("χ²").cx, two) << "two characters in four bytes";
    EXPECT_EQ(dc.GetTextExtent("Жё").cx, two);
    dc.SelectObject(old);
}

} // namespace
