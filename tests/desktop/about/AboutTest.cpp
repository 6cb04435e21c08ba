/*
 * Opens the about dialog and drives its link control with synthetic mouse and key events, then
 * checks the outcome from the control's fields, its cursor and pixels grabbed from its widget.
 * Each dialog test passes a script to RunModal, and the script also ends the dialog. Most scripts
 * first move the link to a known size, because the pixel and mouse positions are worked out from
 * m_textRect, which follows the size. Addresses the link opens are collected in the fixture's list
 * named opened, so a click can be checked by counting its entries.
 */
#include "DarkPalette.h"
#include "GuiFixture.h"

#include "desktop/about/AboutDlg.h"
#include "platform/gui/QtAccess.h"
#include "res/HomePage.h"
#include "res/Templates.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace {

using namespace zavrilon;

// The position is in the link widget's own coordinates, the same system as m_textRect, so corners
// of that rectangle can be passed unchanged.
void Mouse(Window& w, QEvent::Type type, Point at) {
    SendMouse(w.Widget(), type, QPoint(at.x, at.y));
}

// Pixels of the link's text: anything clearly darker than the dialog's background.
struct Ink {
    // Counts pixels in the hover colour, such as (0, 0, 255).
    int blue = 0;
    int black = 0;
};
// Counts the strongly coloured pixels inside r, whose right and bottom edges are exclusive.
// Half-tones from smoothed glyph edges fall between the thresholds and count as neither: (0, 0,
// 255) is blue, (0, 0, 0) is black, (128, 128, 128) is ignored. Widget coordinates fit the image
// only while a grab has one pixel per unit.
Ink InkOf(const QImage& image, const Rect& r) {
    Ink ink;
    // Clipping to the image matters because a text wider than its control has a negative left
    // edge, and pixelColor needs coordinates inside the image.
    for (int y = std::max(0, r.top); y < std::min(image.height(), r.bottom); ++y) {
        for (int x = std::max(0, r.left); x < std::min(image.width(), r.right); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The low red and green limits keep a white background out, although its blue part is
            // 255.
            if (c.blue() > 150 && c.red() < 90 && c.green() < 90)
                ++ink.blue;
            else if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                ++ink.black;
        }
    }
    return ink;
}

using AboutTest = GuiTest;

TEST_F(AboutTest, LinkStandsCentredOverTheAddressStatic) {
    CAboutDlg dialog;
    RunModal(dialog, [&] {
        CInternetLink& link = dialog.m_link;
        EXPECT_EQ(link.m_url, kHomePageAddress);
        // The static text only marks the place: it stays hidden while the link takes over its
        // geometry.
        EXPECT_FALSE(dialog.GetDlgItem(kAddressText)->IsVisible());
        EXPECT_TRUE(link.IsVisible());
        EXPECT_EQ(link.Widget()->geometry(), dialog.GetDlgItem(kAddressText)->Widget()->geometry());
        const QFontMetrics metrics(dialog.Widget()->font());
        // The widths and heights below are measured with the dialog's font, so they hold for the
        // link only if its font is equal.
        EXPECT_EQ(QtFont(*link.m_font), dialog.Widget()->font()) << "a copy of the dialog's font";
        const int width = metrics.horizontalAdvance(QString::fromUtf8(kHomePageAddress));
        const int height = metrics.height();
        struct Layout {
            int w;
            int h;
        };
        // Even and odd sizes pin the rounding of the halved margin. With a text 101 wide, 300
        // gives (300 - 101) / 2 = 99 and 301 gives 100. The last size is meant to be narrower than
        // the text, where the margin turns negative and integer division rounds towards zero.
        for (const Layout l : {Layout{300, 40}, Layout{301, 41}, Layout{40, 10}}) {
            link.MoveWindow(0, 0, l.w, l.h);
            EXPECT_EQ(link.m_textRect.left, (l.w - width) / 2) << l.w;
            EXPECT_EQ(link.m_textRect.top, (l.h - height) / 2) << l.w;
            EXPECT_EQ(link.m_textRect.Width(), width);
            EXPECT_EQ(link.m_textRect.Height(), height);
        }
        // The link still has the loop's last size here, 40 by 10.
        EXPECT_LT(link.m_textRect.left, 0) << "wider than the control";
        Key(dialog.Widget(), Qt::Key_Return);
    });
}

TEST_F(AboutTest, HoverTurnsTheTextBlueAndShowsTheHand) {
    CAboutDlg dialog;
    RunModal(dialog, [&] {
        CInternetLink& link = dialog.m_link;
        link.MoveWindow(0, 0, 300, 40);
        const Rect text = link.m_textRect;
        // The bottom edge is exclusive, so the underline's row is text.bottom itself, and one more
        // row takes it in.
        Rect withUnderline = text;
        withUnderline.bottom += 1;

        QImage image = link.Widget()->grab().toImage();
        EXPECT_GT(InkOf(image, text).black, 0);
        EXPECT_EQ(InkOf(image, text).blue, 0);
        // The underline: left to right - 1 on the row below the text.
        EXPECT_EQ(image.pixelColor(text.left, text.bottom), QColor(0, 0, 0));
        // The right edge is exclusive too: the line's last pixel is right - 1, and the next check
        // finds column right already free.
        EXPECT_EQ(image.pixelColor(text.right - 1, text.bottom), QColor(0, 0, 0));
        EXPECT_NE(image.pixelColor(text.right, text.bottom), QColor(0, 0, 0));

        // Two pixels in from the corner is well inside the text, so this move must switch the
        // hover on.
        Mouse(link, QEvent::MouseMove, {text.left + 2, text.top + 2});
        EXPECT_TRUE(link.m_hover);
        EXPECT_EQ(link.Widget()->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(link.Widget()->cursor().hotSpot(), QPoint(15, 8));
        image = link.Widget()->grab().toImage();
        EXPECT_GT(InkOf(image, withUnderline).blue, 0);
        // No black may remain: the glyphs change colour together with the underline.
        EXPECT_EQ(InkOf(image, text).black, 0);
        EXPECT_EQ(image.pixelColor(text.left, text.bottom), QColor(0, 0, 255));

        // The underline row is outside the text: back to normal.
        Mouse(link, QEvent::MouseMove, {text.left + 2, text.bottom});
        // One row below the text is enough to leave it, which shows that the hit area ends before
        // the underline.
        EXPECT_FALSE(link.m_hover);
        EXPECT_EQ(link.Widget()->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(InkOf(link.Widget()->grab().toImage(), text).blue, 0);
        Key(dialog.Widget(), Qt::Key_Escape);
    });
}

TEST_F(AboutTest, ClickOnTheTextOpensTheAddress) {
    CAboutDlg dialog;
    const int result = RunModal(dialog, [&] {
        CInternetLink& link = dialog.m_link;
        link.MoveWindow(0, 0, 300, 40);
        const Rect text = link.m_textRect;
        // One pixel left of the text must miss, while its left edge, pressed next, must hit.
        Mouse(link, QEvent::MouseButtonPress, {text.left - 1, text.top});
        EXPECT_TRUE(opened.empty());
        Mouse(link, QEvent::MouseButtonPress, {text.left, text.top});
        // No release event was sent, so the press alone opens the address.
        EXPECT_EQ(opened, std::vector<std::string>{kHomePageAddress});

        // An empty text: nothing to hover or click.
        link.m_url.clear();
        // The height goes from 40 to 41 because Qt sends no resize event for an unchanged size,
        // and the text rectangle has to be worked out again from the emptied address.
        link.MoveWindow(0, 0, 300, 41);
        EXPECT_EQ(link.m_textRect.Width(), 0);
        // With a width of 0 the left and right edges coincide, so not even the rectangle's own
        // corner lies inside it.
        Mouse(link, QEvent::MouseMove, {link.m_textRect.left, link.m_textRect.top});
        Mouse(link, QEvent::MouseButtonPress, {link.m_textRect.left, link.m_textRect.top});
        EXPECT_FALSE(link.m_hover);
        // The one entry is from the earlier click on the text.
        EXPECT_EQ(opened.size(), 1u);
        qobject_cast<QPushButton*>(dialog.GetDlgItem(kAboutOkButton)->Widget())->click();
    });
    EXPECT_EQ(result, kIdOk);
}

TEST_F(AboutTest, TabReachesTheLinkWhichEnterAndSpaceOpen) {
    CAboutDlg dialog;
    const int result = RunModal(dialog, [&] {
        CInternetLink& link = dialog.m_link;
        Control* okButton = dialog.GetDlgItem(kAboutOkButton);
        QWidget* ok = okButton->Widget();
        okButton->SetFocus();
        const Rect text = link.m_textRect;
        // The mark stands two pixels outside the text, clear of the underline.
        auto marked = [&] {
            const QImage image = link.Widget()->grab().toImage();
            // The bottom edge is exclusive, so this looks at one row only, text.top - 2, from two
            // columns left of the text to two columns past it.
            return InkOf(image, {text.left - 2, text.top - 2, text.right + 2, text.top - 1}).black >
                   0;
        };
        EXPECT_FALSE(marked());
        Key(ok, Qt::Key_Tab);
        // The keys that follow are meant for the focused link, so there is no point in going on
        // without the focus.
        ASSERT_TRUE(link.HasFocus());
        EXPECT_TRUE(marked()) << "a focus mark";
        Key(link.Widget(), Qt::Key_Return);
        Key(link.Widget(), Qt::Key_Space);
        // Both keys opened the address once, so two equal entries are expected.
        EXPECT_EQ(opened, (std::vector<std::string>{kHomePageAddress, kHomePageAddress}));
        EXPECT_TRUE(dialog.Widget()->isVisible()) << "Enter on the link opens it, not OK";

        Key(link.Widget(), Qt::Key_Tab);
        EXPECT_TRUE(okButton->HasFocus()) << "and on round to OK";
        EXPECT_FALSE(marked());
        // A click opens the link without taking the focus from the dialog's controls.
        SendMouse(link.Widget(), QEvent::MouseButtonPress, QPoint(text.left, text.top));
        EXPECT_TRUE(okButton->HasFocus());
        Key(ok, Qt::Key_Return);
    });
    EXPECT_EQ(result, kIdOk);
}

TEST_F(AboutTest, OnADarkFaceTheLinkTakesThePalettesColours) {
    // Stands before the dialog so that it is constructed first and destroyed last, and the link
    // spends its whole life under it.
    const DarkPalette dark;
    CAboutDlg dialog;
    RunModal(dialog, [&] {
        CInternetLink& link = dialog.m_link;
        link.MoveWindow(0, 0, 300, 40);
        const Rect text = link.m_textRect;
        auto colourOfUnderline = [&] {
            // The underline is a solid line, so its first pixel can be compared exactly, unlike
            // the smoothed edge of a glyph.
            return link.Widget()->grab().toImage().pixelColor(text.left, text.bottom);
        };
        EXPECT_EQ(colourOfUnderline(), QColor::fromRgb(DarkPalette::kText));
        Mouse(link, QEvent::MouseMove, {text.left + 2, text.top + 2});
        ASSERT_TRUE(link.m_hover);
        EXPECT_EQ(colourOfUnderline(), QColor::fromRgb(DarkPalette::kLink));
        Key(dialog.Widget(), Qt::Key_Escape);
    });
}

// The pointing hand: the fingertip's top pixel is the hot spot, and every pixel is black,
// white or clear, with nothing grey along the outline.
TEST_F(AboutTest, HandCursorIsCrispWithTheTipOnItsHotSpot) {
    // No window is needed: the cursor is there as soon as the link is constructed.
    const CInternetLink link;
    const QCursor hand = QtCursor(link.m_handCursor);
    // A fixed format with a separate alpha channel makes the colour and alpha comparisons below
    // independent of the pixmap's own format.
    const QImage image = hand.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(32, 32));
    const QPoint hot = hand.hotSpot();
    EXPECT_EQ(image.pixelColor(hot), QColor(Qt::black));
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 0)
                continue;
            ++opaque;
            EXPECT_EQ(c.alpha(), 255) << x << ", " << y;
            EXPECT_TRUE(c == QColor(Qt::black) || c == QColor(Qt::white)) << x << ", " << y;
            // Rows grow downwards, so an opaque pixel with a smaller y would stick out above the
            // fingertip.
            EXPECT_GE(y, hot.y()) << "nothing above the tip";
        }
    }
    // The loop would pass on a wholly clear image, so this makes sure that a hand of some size was
    // drawn.
    EXPECT_GT(opaque, 200);
}

} // namespace
