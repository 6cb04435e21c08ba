#include "desktop/mainwindow/MainApp.h"

int main(int argc, char** argv) {
    CMainApp app;
    return app.Run(argc, argv);
}
