# The program's start, in C++: the QML type registration (a process of its own, since the module is
# protected afterwards), the run of the main window in-process, and the built program itself. The
# last two open windows and so run on the X display of ./test.
kq_add_test(qml_types SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_types.cpp LIBS kq_qml)
kq_add_test(qml_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startup.cpp LIBS kq_qml GUI)
target_include_directories(qml_startup PRIVATE ${CMAKE_SOURCE_DIR}/tests/storage)
kq_add_test(qml_program SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_program.cpp LIBS Qt5::Core GUI)
add_dependencies(qml_program kavri-quorix)
target_compile_definitions(qml_program PRIVATE KQ_PROGRAM="$<TARGET_FILE:kavri-quorix>")
