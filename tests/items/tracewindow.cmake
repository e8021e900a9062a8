# Trace items drawn by the scene graph in a real window: needs the X display that ./test provides.
kq_add_test(items_tracewindow GUI SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/gui_tracewindow.cpp LIBS kq_items Qt5::Quick)
