# The guard is tested across real processes: the helper is the program's start-up in miniature.
add_executable(app_singleinstancehelper ${CMAKE_CURRENT_LIST_DIR}/singleinstancehelper.cpp)
target_link_libraries(app_singleinstancehelper PRIVATE kq_app)
add_dependencies(app_singleapplication app_singleinstancehelper)
target_compile_definitions(app_singleapplication PRIVATE
    KQ_INSTANCE_HELPER="$<TARGET_FILE:app_singleinstancehelper>")
