# The power and sample size window, offscreen.
zavrilon_gui_test(power_dialog_tests SOURCES desktop/power/PowerDlgTest.cpp
                  LIBS zavrilon_powerwindow zavrilon_mainwindow zavrilon_batch)
