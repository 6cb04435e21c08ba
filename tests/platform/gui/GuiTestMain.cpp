// GoogleTest with a QApplication, offscreen unless told otherwise, drawing with the test
// fonts whatever the machine has.

#include "platform/gui/Shell.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The fonts are the test's own, not the machine's (see tests/fonts/fonts.conf.in).
    setenv("FONTCONFIG_FILE", ZAVRILON_TEST_FONTCONFIG, 1);
    // What the program keeps in the user's cache goes to a folder of the test's own.
    QTemporaryDir cache;
    setenv("XDG_CACHE_HOME", cache.path().toLocal8Bit().constData(), 1);
    // --qt-scale=S runs at screen scale S (QT_SCALE_FACTOR), for the runs on a laptop screen.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--qt-scale=", 11) == 0)
            setenv("QT_SCALE_FACTOR", argv[i] + 11, 1);
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zavrilon"));
    return RUN_ALL_TESTS();
}
