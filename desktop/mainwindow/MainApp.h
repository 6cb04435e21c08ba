#pragma once

#include "platform/gui/Application.h"

// The application: runs the main window modally and ends when it closes.
class CMainApp : public zavrilon::Application {
public:
    bool InitInstance() override;
};
