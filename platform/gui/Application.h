#pragma once

namespace zavrilon {

class Window;

// The program's one application object. Run creates the toolkit, calls InitInstance once
// and, if it returns true, runs the event loop until the last window closes.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual bool InitInstance() = 0;

    int Run(int& argc, char** argv);

    Window* MainWindow() const { return m_mainWindow; }
    void SetMainWindow(Window* window) { m_mainWindow = window; }

    static Application* Instance();

private:
    Window* m_mainWindow = nullptr;
};

} // namespace zavrilon
