# The catalogue check reads the translation sources of the tree, holds the catalogues compiled into
# the program against them and refreshes a copy of each from the program's sources; a catalogue made
# in the test is compiled as the build compiles them.
target_compile_definitions(app_catalogues PRIVATE KQ_TRANSLATIONS_SOURCE_DIR="${CMAKE_SOURCE_DIR}/translations"
    KQ_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KQ_LRELEASE="$<TARGET_FILE:Qt5::lrelease>"
    KQ_LUPDATE="$<TARGET_FILE:Qt5::lupdate>")
