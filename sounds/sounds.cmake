# The program's sounds under ":/sounds", synthesised by sounds/make_sounds.py into the build tree
# at build time and compiled by rcc into a source of the library that embeds them.
# Sets KQ_SOUND_SOURCES.
kq_generated_resources(KQ_SOUND_SOURCES
    NAME sounds
    SCRIPT ${CMAKE_SOURCE_DIR}/sounds/make_sounds.py
    FILES shot-airgun.wav shot-firearm.wav shot-bow.wav photo-camera-sound.wav
    COMMENT "Synthesising the sounds")
