# The hardware session against the sensor simulator on 127.0.0.2: discovery, the wireless driver
# over the network link and the sample stream. The simulator binds UDP 5002 like the discovery
# tests.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
kq_add_test(hardware_endtoend SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_endtoend.cpp LIBS kq_hardware kq_testsim
    NETWORK TIMEOUT 180)
target_compile_definitions(hardware_endtoend PRIVATE
    KQ_PYTHON="${Python3_EXECUTABLE}"
    KQ_MAKE_FIRMWARE="${CMAKE_SOURCE_DIR}/scripts/make_firmware.py")
