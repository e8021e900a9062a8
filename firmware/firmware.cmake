# The built-in firmware containers under ":/firmware". Real sensor images are not part of the
# repository: scripts/make_firmware.py writes placeholder containers (version 0, marked payload)
# into the build tree at build time, and rcc turns them into a source of kq_devices.
# Sets KQ_FIRMWARE_SOURCES for the library that embeds them.
kq_generated_resources(KQ_FIRMWARE_SOURCES
    NAME firmware
    SCRIPT ${CMAKE_SOURCE_DIR}/scripts/make_firmware.py
    ARGS placeholders
    FILES pid1f01hw0002.kavriusbfw pid1f01hw0003.kavriusbfw pid1f01hw0004.kavriusbfw pid1f01hw0005.kavriusbfw
        pid2017hw0001.kavrifirmware pid2017hw0001.stub pid2017hw0001.wifi
    COMMENT "Writing placeholder firmware containers")
