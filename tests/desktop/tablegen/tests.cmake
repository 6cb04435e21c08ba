# The table generator dialog, offscreen.
zavrilon_gui_test(table_dialog_tests SOURCES desktop/tablegen/TableGenDlgTest.cpp LIBS zavrilon_tablegen
                  zavrilon_batch)
target_compile_definitions(table_dialog_tests PRIVATE ZAVRILON_TEST_DATA="${ZAVRILON_TEST_DATA_DIR}")
