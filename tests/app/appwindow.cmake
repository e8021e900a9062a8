# The main window's set-up by the application object needs a real window, so it runs on the X
# display of ./test.
kq_add_test(app_window SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_window.cpp ${CMAKE_SOURCE_DIR}/tests/devices/fakeusbbackend.cpp
    LIBS kq_app GUI)
target_include_directories(app_window PRIVATE ${CMAKE_SOURCE_DIR}/tests/devices)
