# The values with units form a library of their own below the target model; test them alone.
kq_add_test(records_values SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_values.cpp LIBS kq_records_values)
