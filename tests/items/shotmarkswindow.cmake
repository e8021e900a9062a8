# Shot marks painted in a real window: needs the X display that ./test provides.
kq_add_test(items_shotmarkswindow GUI SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/gui_shotmarkswindow.cpp
    LIBS kq_items Qt5::Quick)
