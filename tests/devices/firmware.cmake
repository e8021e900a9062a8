# The firmware and driver tests write their containers with the repository's script. The
# interpreter is resolved once here: version-manager shims cost a second per start.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
execute_process(COMMAND ${Python3_EXECUTABLE} -c "import sys; print(sys.executable)"
    OUTPUT_VARIABLE KQ_PYTHON_RESOLVED OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT KQ_PYTHON_RESOLVED)
    set(KQ_PYTHON_RESOLVED ${Python3_EXECUTABLE})
endif()
target_compile_definitions(devices_firmware PRIVATE
    KQ_PYTHON="${KQ_PYTHON_RESOLVED}"
    KQ_MAKE_FIRMWARE="${CMAKE_SOURCE_DIR}/scripts/make_firmware.py")
