add_executable(exact_bench ExactBench.cpp)
target_link_libraries(exact_bench PRIVATE zavrilon_tables benchmark::benchmark)

# The printed texts of exact values per cell: fixed decimals and the shortest text.
add_executable(text_bench TextBench.cpp)
target_link_libraries(text_bench PRIVATE zavrilon_tables benchmark::benchmark)
