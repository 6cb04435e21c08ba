# The density plot inside the real main window, offscreen.
zavrilon_gui_test(plot_tests SOURCES desktop/plot/GViewTest.cpp
                  desktop/plot/PlotKeyboardTest.cpp
                  LIBS zavrilon_mainwindow Qt6::Test)
