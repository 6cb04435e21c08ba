add_executable(table_bench TableBench.cpp)
target_link_libraries(table_bench PRIVATE zavrilon_tables benchmark::benchmark)
