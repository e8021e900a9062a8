# The wired sensor driver runs on the scripted USB bus and reads firmware containers written by
# the repository's script.
if(NOT KQ_PYTHON_RESOLVED)
    include(${CMAKE_CURRENT_LIST_DIR}/firmware.cmake)
endif()
target_sources(devices_kavriqz PRIVATE ${CMAKE_CURRENT_LIST_DIR}/fakeusbbackend.cpp)
target_compile_definitions(devices_kavriqz PRIVATE
    KQ_PYTHON="${KQ_PYTHON_RESOLVED}"
    KQ_MAKE_FIRMWARE="${CMAKE_SOURCE_DIR}/scripts/make_firmware.py")
