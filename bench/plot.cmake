# A rescale with resampling plus the repaint it asks for, on the main window's plot.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(plot_bench PlotBench.cpp)
target_link_libraries(plot_bench PRIVATE zavrilon_mainwindow Qt6::Widgets benchmark::benchmark)
