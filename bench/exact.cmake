add_executable(exact_bench ExactBench.cpp)
target_link_libraries(exact_bench PRIVATE zavrilon_tables benchmark::benchmark)
