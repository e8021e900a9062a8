# Tests of the network transport against the sensor simulator. All three bind UDP port 5002 (the
# simulator on 127.0.0.2, the monitor on any address).
kq_add_test(devices_iplink SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_iplink.cpp LIBS kq_devices kq_testsim NETWORK)
kq_add_test(devices_ipdiscovery SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ipdiscovery.cpp LIBS kq_devices kq_testsim
    NETWORK)
kq_add_test(devices_ipsimulator SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ipsimulator.cpp LIBS kq_devices kq_testsim
    NETWORK)
