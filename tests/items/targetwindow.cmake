# The viewport in a real Qt Quick window: needs the X display that ./test provides.
kq_add_test(items_targetwindow GUI SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/gui_targetwindow.cpp
    LIBS kq_items Qt5::Qml Qt5::Quick)
