# The thirteen translation catalogues under ":/translations". The .ts files are kept in the
# repository and refreshed by hand with lupdate; the build only compiles them with lrelease and
# embeds the .qm files. Sets KQ_TRANSLATION_SOURCES.
set(KQ_TRANSLATION_CODES cs de en es fr it ja nb_NO pl ru sv zh_CN zh_TW)
set(KQ_TRANSLATIONS_DIR ${CMAKE_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${KQ_TRANSLATIONS_DIR})

set(_kq_ts_files)
foreach(code IN LISTS KQ_TRANSLATION_CODES)
    list(APPEND _kq_ts_files ${CMAKE_SOURCE_DIR}/translations/kavri_${code}.ts)
endforeach()
set_source_files_properties(${_kq_ts_files} PROPERTIES OUTPUT_LOCATION ${KQ_TRANSLATIONS_DIR})
qt5_add_translation(_kq_qm_files ${_kq_ts_files})

set(_kq_qrc "<RCC>\n    <qresource prefix=\"/translations\">\n")
foreach(qm IN LISTS _kq_qm_files)
    get_filename_component(name ${qm} NAME)
    string(APPEND _kq_qrc "        <file alias=\"${name}\">${qm}</file>\n")
endforeach()
string(APPEND _kq_qrc "    </qresource>\n</RCC>\n")
file(GENERATE OUTPUT ${KQ_TRANSLATIONS_DIR}/translations.qrc CONTENT "${_kq_qrc}")

kq_compile_qrc(KQ_TRANSLATION_SOURCES translations ${KQ_TRANSLATIONS_DIR} ${_kq_qm_files})
