# The hyperlink and the About box, offscreen.
zavrilon_gui_test(about_tests SOURCES desktop/about/AboutTest.cpp LIBS zavrilon_about)
