zavrilon_gui_test(main_window_tests SOURCES desktop/mainwindow/MainDlgTest.cpp
                  LIBS zavrilon_mainwindow zavrilon_batch)

# The real executable in a real X server.
add_test(NAME e2e.main_window_smoke
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/smoke.sh $<TARGET_FILE:zavrilon>)
set_tests_properties(e2e.main_window_smoke PROPERTIES LABELS "e2e;gui" TIMEOUT 120 RESOURCE_LOCK xserver
                     ENVIRONMENT "FONTCONFIG_FILE=${ZAVRILON_TEST_FONTCONFIG};LANGUAGE=en")

# The whole program as a user drives it.
add_test(NAME e2e.whole_flow
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/whole_flow.sh $<TARGET_FILE:zavrilon> $<TARGET_FILE:zavrilon-cli>)
set_tests_properties(e2e.whole_flow PROPERTIES LABELS "e2e;gui" TIMEOUT 300 RESOURCE_LOCK xserver
                     ENVIRONMENT "FONTCONFIG_FILE=${ZAVRILON_TEST_FONTCONFIG};LANGUAGE=en")

# The keyboard and the focus in the real window.
add_test(NAME e2e.keyboard
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/keyboard.sh $<TARGET_FILE:zavrilon> $<TARGET_FILE:zavrilon-cli>)
set_tests_properties(e2e.keyboard PROPERTIES LABELS "e2e;gui" TIMEOUT 300 RESOURCE_LOCK xserver
                     ENVIRONMENT "FONTCONFIG_FILE=${ZAVRILON_TEST_FONTCONFIG};LANGUAGE=en")

# Ended by a signal while a page is computed: nothing left behind.
add_test(NAME e2e.signals
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/signals.sh $<TARGET_FILE:zavrilon>)
set_tests_properties(e2e.signals PROPERTIES LABELS "e2e;gui" TIMEOUT 120 RESOURCE_LOCK xserver
                     ENVIRONMENT "FONTCONFIG_FILE=${ZAVRILON_TEST_FONTCONFIG};LANGUAGE=en")

# The normal test, another tail, P of x and a table for it, by the keyboard alone.
add_test(NAME e2e.tails
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/tails.sh $<TARGET_FILE:zavrilon> $<TARGET_FILE:zavrilon-cli>)
set_tests_properties(e2e.tails PROPERTIES LABELS "e2e;gui" TIMEOUT 300 RESOURCE_LOCK xserver
                     ENVIRONMENT "FONTCONFIG_FILE=${ZAVRILON_TEST_FONTCONFIG};LANGUAGE=en")
