# The chart builders need no application object: their test links only what they read.
kq_add_test(range_charts SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_charts.cpp LIBS kq_range_charts kq_storage)
