# The wireless driver tests write their firmware containers with the repository's script.
foreach(t devices_kavriqzw devices_kavriqzwnet)
    target_compile_definitions(${t} PRIVATE
        KQ_PYTHON="${KQ_PYTHON_RESOLVED}"
        KQ_MAKE_FIRMWARE="${CMAKE_SOURCE_DIR}/scripts/make_firmware.py")
endforeach()
# Against the sensor simulator, which binds UDP 5002 on 127.0.0.2 like the discovery tests.
target_link_libraries(devices_kavriqzwnet PRIVATE kq_testsim)
# The driver on the real USB transport over the scripted bus.
target_sources(devices_kavriqzwusb PRIVATE ${CMAKE_CURRENT_LIST_DIR}/fakeusbbackend.cpp)
target_compile_definitions(devices_kavriqzwusb PRIVATE
    KQ_PYTHON="${KQ_PYTHON_RESOLVED}"
    KQ_MAKE_FIRMWARE="${CMAKE_SOURCE_DIR}/scripts/make_firmware.py")
