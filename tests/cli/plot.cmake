# The plot command through the real batch tool and the plot program beside it.
zavrilon_gui_test(plot_program_tests SOURCES cli/PlotProgramTest.cpp cli/PowerPictureTest.cpp
                  LIBS Qt6::Gui Qt6::Svg zavrilon_platform_plot)
target_compile_definitions(plot_program_tests PRIVATE ZAVRILON_CLI="$<TARGET_FILE:zavrilon-cli>")
add_dependencies(plot_program_tests zavrilon-cli zavrilon-plot)

# The batch tool starts under tight memory limits and builds without Qt: it links none; the
# plot program links Qt Gui and no widgets.
add_test(NAME cli.links_no_qt
         COMMAND sh -c "! ldd \"$0\" | grep -q libQt" $<TARGET_FILE:zavrilon-cli>)
add_test(NAME cli.plot_links_gui_only
         COMMAND sh -c "ldd \"$0\" | grep -q libQt6Gui && ! ldd \"$0\" | grep -q libQt6Widgets"
                 $<TARGET_FILE:zavrilon-plot>)
set_tests_properties(cli.links_no_qt cli.plot_links_gui_only PROPERTIES LABELS cli)
