# Transport and monitor tests run on the scripted USB bus of fakeusbbackend.*.
kq_add_test(devices_usbdevice SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_usbdevice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fakeusbbackend.cpp LIBS kq_devices)
kq_add_test(devices_usbmonitor SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_usbmonitor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fakeusbbackend.cpp LIBS kq_devices)
