# The kill and quit rows run the program's start-up and shooting in a helper process of their own.
add_executable(range_lostshotshelper ${CMAKE_CURRENT_LIST_DIR}/lostshotshelper.cpp)
target_link_libraries(range_lostshotshelper PRIVATE kq_range Qt5::Test)
add_dependencies(range_lostshots range_lostshotshelper)
target_compile_definitions(range_lostshots PRIVATE KQ_LOSTSHOTS_HELPER="$<TARGET_FILE:range_lostshotshelper>")
