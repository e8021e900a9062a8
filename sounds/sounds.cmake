# The program's sounds under ":/sounds", synthesised by sounds/make_sounds.py into the build tree
# at build time and compiled by rcc into a source of the library that embeds them.
# Sets KQ_SOUND_SOURCES.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(KQ_SOUNDS_DIR ${CMAKE_BINARY_DIR}/sounds)
set(KQ_SOUNDS_SCRIPT ${CMAKE_SOURCE_DIR}/sounds/make_sounds.py)
set(KQ_SOUND_FILES shot-airgun.wav shot-firearm.wav shot-bow.wav photo-camera-sound.wav)
list(TRANSFORM KQ_SOUND_FILES PREPEND ${KQ_SOUNDS_DIR}/ OUTPUT_VARIABLE _kq_sound_outputs)

add_custom_command(
    OUTPUT ${KQ_SOUNDS_DIR}/sounds.qrc ${_kq_sound_outputs}
    COMMAND Python3::Interpreter ${KQ_SOUNDS_SCRIPT} ${KQ_SOUNDS_DIR} --qrc
    DEPENDS ${KQ_SOUNDS_SCRIPT}
    COMMENT "Synthesising the sounds"
    VERBATIM)

get_target_property(_kq_rcc Qt5::rcc IMPORTED_LOCATION)
add_custom_command(
    OUTPUT ${KQ_SOUNDS_DIR}/qrc_sounds.cpp
    COMMAND ${_kq_rcc} --name sounds --output ${KQ_SOUNDS_DIR}/qrc_sounds.cpp ${KQ_SOUNDS_DIR}/sounds.qrc
    DEPENDS ${KQ_SOUNDS_DIR}/sounds.qrc ${_kq_sound_outputs}
    VERBATIM)
set_source_files_properties(${KQ_SOUNDS_DIR}/qrc_sounds.cpp PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE)
set(KQ_SOUND_SOURCES ${KQ_SOUNDS_DIR}/qrc_sounds.cpp)
