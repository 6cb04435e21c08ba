#include "DarkPalette.h"

#include "platform/gui/QtAccess.h"
#include "platform/gui/Resources.h"
#include "res/ResourceIds.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace zavrilon;

// Pixels of the caption strip at the top of a button picture: the picture's own dark ink,
// and ink of the dark palette's light text colour.
struct CaptionInk {
    int own = 0;
    int light = 0;
};

CaptionInk CaptionOf(int iconId) {
    const QImage image =
        QtIcon(LoadIcon(iconId)).pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    CaptionInk ink;
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 200)
                continue;
            if (std::max({c.red(), c.green(), c.blue()}) < 150)
                ++ink.own;
            else if (std::min({c.red(), c.green(), c.blue()}) > 200)
                ++ink.light;
        }
    }
    return ink;
}

TEST(ButtonPictures, CaptionsKeepTheirColoursOnALightFaceAndTurnLightOnADarkOne) {
    for (int id : {kPlotIcon, kCalcIcon, kTableIcon}) {
        SCOPED_TRACE(id);
        const CaptionInk normal = CaptionOf(id);
        EXPECT_GT(normal.own, 10);
        EXPECT_EQ(normal.light, 0);
        const DarkPalette dark;
        const CaptionInk onDark = CaptionOf(id);
        EXPECT_EQ(onDark.own, 0);
        EXPECT_GT(onDark.light, 10);
    }
}

} // namespace
