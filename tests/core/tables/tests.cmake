# The table job and its pages: no windows.
zavrilon_test(table_job_tests SOURCES core/tables/TablePagesTest.cpp core/tables/TableJobTest.cpp
              core/tables/ExactTableTest.cpp core/tables/TableFormatsTest.cpp
              core/tables/TextbookTest.cpp core/tables/NormalTablesTest.cpp
              core/tables/RoundedReferenceTest.cpp core/tables/TableEngineTest.cpp
              LIBS zavrilon_tables zavrilon_result LABELS logic
              SLOW "Tests/RoundedReference.ShortestTextsAreOfTheDoubleNearestTheTrueValue/fisher")
target_compile_definitions(table_job_tests PRIVATE
                           ZAVRILON_TEST_DATA="${ZAVRILON_TEST_DATA_DIR}")

# The real batch tool writes the same default Fisher page as the window; its two failure
# values make the status 3.
if(CMAKE_CROSSCOMPILING_EMULATOR)
    # The emulated program writes into a folder of the build, under a name that needs no
    # translation between the two systems' paths.
    set(cli_folder ${CMAKE_CURRENT_BINARY_DIR}/cli-pages)
    file(MAKE_DIRECTORY ${cli_folder})
    add_test(NAME cli.fisher_table_write
             COMMAND zavrilon-cli table --test fisher --method search --output fisher.html)
    set_tests_properties(cli.fisher_table_write PROPERTIES LABELS cli
        WORKING_DIRECTORY ${cli_folder} FIXTURES_SETUP cli_fisher_page
        PASS_REGULAR_EXPRESSION "the page is written, but 2 cells hold failure values")
    add_test(NAME cli.fisher_table COMMAND ${CMAKE_COMMAND} -E compare_files
             ${cli_folder}/fisher.html ${CMAKE_CURRENT_SOURCE_DIR}/data/fisher-default.html)
    set_tests_properties(cli.fisher_table PROPERTIES LABELS cli FIXTURES_REQUIRED cli_fisher_page)
else()
    add_test(NAME cli.fisher_table
             COMMAND sh -c "out=$(mktemp) && { \"$0\" table --test fisher --method search --output \"$out\" 2>/dev/null; [ $? -eq 3 ]; } && cmp \"$out\" \"$1\"; status=$?; rm -f \"$out\"; exit $status"
                     $<TARGET_FILE:zavrilon-cli> ${CMAKE_CURRENT_SOURCE_DIR}/data/fisher-default.html)
    set_tests_properties(cli.fisher_table PROPERTIES LABELS cli)
endif()

# The batch tool's table command compares its pages with the same golden files.
target_compile_definitions(batch_tests PRIVATE ZAVRILON_TEST_DATA="${ZAVRILON_TEST_DATA_DIR}")
