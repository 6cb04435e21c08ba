// GoogleTest with a QApplication, offscreen unless told otherwise, drawing with the test
// fonts whatever the machine has.

#include "platform/gui/Shell.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The fonts are the test's own, not the machine's (see tests/fonts/fonts.conf.in).
    setenv("FONTCONFIG_FILE", ZAVRILON_TEST_FONTCONFIG, 1);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zavrilon"));
    return RUN_ALL_TESTS();
}
