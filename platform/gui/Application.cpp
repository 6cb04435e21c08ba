#include "platform/gui/Application.h"

#include "platform/BackgroundWork.h"
#include "platform/Paths.h"
#include "platform/language/Language.h"

#include <QApplication>

#include <memory>

namespace zavrilon {

namespace {
Application* g_instance = nullptr;
}

Application::Application() {
    g_instance = this;
}

Application::~Application() {
    if (g_instance == this)
        g_instance = nullptr;
}

Application* Application::Instance() {
    return g_instance;
}

int Application::Run(int& argc, char** argv) {
    // Tests bring their own toolkit object; the program makes it here.
    std::unique_ptr<QApplication> app;
    if (!QApplication::instance()) {
        // The toolkit would create a missing runtime folder wherever the name points.
        DropForeignRuntimeFolder();
        app = std::make_unique<QApplication>(argc, argv);
    }
    // No display name: the toolkit would append it to every window's title ("About —
    // Zavrilon"), and the captions are the templates' own. Message boxes take the name.
    QApplication::setApplicationName(QStringLiteral("Zavrilon"));
    // The build's identity, so that the desktop matches the window to its entry.
    QApplication::setApplicationVersion(QStringLiteral(ZAVRILON_VERSION));
    QApplication::setOrganizationDomain(QStringLiteral(ZAVRILON_ORGANIZATION_DOMAIN));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZAVRILON_APP_ID));
    // The windows speak the user's language; tests choose theirs themselves.
    if (app)
        UseSystemLanguage();
    // Modal dialogs carry the program; closing the last one must not end it by itself
    // while the start-up routine still runs.
    QApplication::setQuitOnLastWindowClosed(false);
    const int status = InitInstance() ? QApplication::exec() : 0;
    // A worker a closed window left behind ends before the program's statics go.
    WaitForBackgroundWork();
    return status;
}

} // namespace zavrilon
