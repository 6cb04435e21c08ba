// GoogleTest with a QApplication, offscreen unless told otherwise.

#include "platform/gui/Shell.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zavrilon"));
    return RUN_ALL_TESTS();
}
