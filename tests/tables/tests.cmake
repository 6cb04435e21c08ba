# The table job and its pages: no windows.
zavrilon_test(table_job_tests SOURCES tables/TablePagesTest.cpp tables/TableJobTest.cpp
              LIBS zavrilon_tables LABELS logic)
target_compile_definitions(table_job_tests PRIVATE
                           ZAVRILON_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")

# The table generator dialog, offscreen.
zavrilon_gui_test(table_dialog_tests SOURCES tables/TableGenDlgTest.cpp LIBS zavrilon_windows)
target_compile_definitions(table_dialog_tests PRIVATE
                           ZAVRILON_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")

# The real batch tool writes the same default Fisher page as the window.
add_test(NAME cli.fisher_table
         COMMAND sh -c "out=$(mktemp) && \"$0\" table --test fisher --output \"$out\" && cmp \"$out\" \"$1\"; status=$?; rm -f \"$out\"; exit $status"
                 $<TARGET_FILE:zavrilon-cli> ${CMAKE_CURRENT_SOURCE_DIR}/data/fisher-default.html)
set_tests_properties(cli.fisher_table PROPERTIES LABELS cli)

# The batch tool's table command compares its pages with the same golden files.
target_compile_definitions(batch_tests PRIVATE ZAVRILON_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
