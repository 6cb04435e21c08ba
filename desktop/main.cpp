#include "desktop/mainwindow/MainApp.h"
#include "platform/File.h"

int main(int argc, char** argv) {
    // A page being written when the program is ended leaves no temporary file behind.
    zavrilon::RemoveTemporaryFilesOnSignals();
    CMainApp app;
    return app.Run(argc, argv);
}
