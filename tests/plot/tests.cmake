# The density plot inside the real main window, offscreen.
zavrilon_gui_test(plot_tests SOURCES plot/GViewTest.cpp LIBS zavrilon_windows)
