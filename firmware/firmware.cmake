# The built-in firmware containers under ":/firmware". Real sensor images are not part of the
# repository: scripts/make_firmware.py writes placeholder containers (version 0, marked payload)
# into the build tree at build time, and rcc turns them into a source of kq_devices.
# Sets KQ_FIRMWARE_SOURCES for the library that embeds them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(KQ_FIRMWARE_DIR ${CMAKE_BINARY_DIR}/firmware)
set(KQ_FIRMWARE_SCRIPT ${CMAKE_SOURCE_DIR}/scripts/make_firmware.py)
set(KQ_FIRMWARE_FILES
    pid1f01hw0002.kavriusbfw pid1f01hw0003.kavriusbfw pid1f01hw0004.kavriusbfw pid1f01hw0005.kavriusbfw
    pid2017hw0001.kavrifirmware pid2017hw0001.stub pid2017hw0001.wifi)
list(TRANSFORM KQ_FIRMWARE_FILES PREPEND ${KQ_FIRMWARE_DIR}/ OUTPUT_VARIABLE _kq_fw_outputs)

add_custom_command(
    OUTPUT ${KQ_FIRMWARE_DIR}/firmware.qrc ${_kq_fw_outputs}
    COMMAND Python3::Interpreter ${KQ_FIRMWARE_SCRIPT} placeholders ${KQ_FIRMWARE_DIR} --qrc
    DEPENDS ${KQ_FIRMWARE_SCRIPT}
    COMMENT "Writing placeholder firmware containers"
    VERBATIM)

get_target_property(_kq_rcc Qt5::rcc IMPORTED_LOCATION)
add_custom_command(
    OUTPUT ${KQ_FIRMWARE_DIR}/qrc_firmware.cpp
    COMMAND ${_kq_rcc} --name firmware --output ${KQ_FIRMWARE_DIR}/qrc_firmware.cpp ${KQ_FIRMWARE_DIR}/firmware.qrc
    DEPENDS ${KQ_FIRMWARE_DIR}/firmware.qrc ${_kq_fw_outputs}
    VERBATIM)
set_source_files_properties(${KQ_FIRMWARE_DIR}/qrc_firmware.cpp PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE)
set(KQ_FIRMWARE_SOURCES ${KQ_FIRMWARE_DIR}/qrc_firmware.cpp)
