#include "desktop/mainwindow/MainApp.h"

#include "desktop/mainwindow/MainDlg.h"

bool CMainApp::InitInstance() {
    CMainDlg dialog;
    SetMainWindow(&dialog);
    dialog.DoModal();
    SetMainWindow(nullptr);
    // No event loop of our own: the program ends with its main window.
    return false;
}
