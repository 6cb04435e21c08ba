add_executable(table_bench TableBench.cpp)
target_link_libraries(table_bench PRIVATE zavrilon_tables benchmark::benchmark)

add_executable(number_lists_bench NumberListsBench.cpp)
target_link_libraries(number_lists_bench PRIVATE zavrilon_tables benchmark::benchmark)
