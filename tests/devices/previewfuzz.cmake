# The preview mutation test binds the wireless driver over the sensor simulator's link (UDP 5002
# on 127.0.0.2, like the other network tests) with firmware containers from the repository's script.
target_link_libraries(devices_previewfuzz PRIVATE kq_testsim)
target_compile_definitions(devices_previewfuzz PRIVATE
    KQ_PYTHON="${KQ_PYTHON_RESOLVED}"
    KQ_MAKE_FIRMWARE="${CMAKE_SOURCE_DIR}/scripts/make_firmware.py")
