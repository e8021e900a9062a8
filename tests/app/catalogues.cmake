# The catalogue check reads the translation sources of the tree, not the compiled catalogues.
target_compile_definitions(app_catalogues PRIVATE KQ_TRANSLATIONS_SOURCE_DIR="${CMAKE_SOURCE_DIR}/translations")
