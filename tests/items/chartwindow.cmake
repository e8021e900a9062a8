# The chart in a real Qt Quick window: needs the X display that ./test provides.
kq_add_test(items_chartwindow GUI SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/gui_chartwindow.cpp LIBS kq_items Qt5::Quick)
