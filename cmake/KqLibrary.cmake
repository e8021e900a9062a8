# kq_folder_sources(<var> [EXCLUDE file...]): the .cpp and .h files of the current folder,
# re-globbed at build time so that new files need no edit of the list.
function(kq_folder_sources var)
    cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM files ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
    endforeach()
    set(${var} ${files} PARENT_SCOPE)
endfunction()

# kq_library(<name> SOURCES ... LIBS ...): a static library, or an interface library while the
# folder has no sources yet.
function(kq_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    set(cpp ${ARG_SOURCES})
    list(FILTER cpp INCLUDE REGEX "\\.(cpp|qrc)$")
    if(cpp)
        add_library(${name} STATIC ${ARG_SOURCES})
        target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    endif()
endfunction()

# Compiles <dir>/<name>.qrc, which the build writes, into <dir>/qrc_<name>.cpp and sets `var` to
# that source. The remaining arguments are the files the .qrc lists.
function(kq_compile_qrc var name dir)
    get_target_property(rcc Qt5::rcc IMPORTED_LOCATION)
    add_custom_command(
        OUTPUT ${dir}/qrc_${name}.cpp
        COMMAND ${rcc} --name ${name} --output ${dir}/qrc_${name}.cpp ${dir}/${name}.qrc
        DEPENDS ${dir}/${name}.qrc ${ARGN}
        VERBATIM)
    set_source_files_properties(${dir}/qrc_${name}.cpp PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE)
    set(${var} ${dir}/qrc_${name}.cpp PARENT_SCOPE)
endfunction()

# kq_generated_resources(<var> NAME <name> SCRIPT <script.py> [ARGS ...] FILES ... COMMENT <text>):
# resources that a Python script writes into the build tree at build time. The script, run with
# ARGS followed by the folder ${CMAKE_BINARY_DIR}/<name> and --qrc, writes FILES and <name>.qrc
# there; rcc compiles them into a source, which <var> is set to, for the library that embeds them.
function(kq_generated_resources var)
    cmake_parse_arguments(ARG "" "NAME;SCRIPT;COMMENT" "ARGS;FILES" ${ARGN})
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(dir ${CMAKE_BINARY_DIR}/${ARG_NAME})
    list(TRANSFORM ARG_FILES PREPEND ${dir}/ OUTPUT_VARIABLE outputs)
    add_custom_command(
        OUTPUT ${dir}/${ARG_NAME}.qrc ${outputs}
        COMMAND Python3::Interpreter ${ARG_SCRIPT} ${ARG_ARGS} ${dir} --qrc
        DEPENDS ${ARG_SCRIPT}
        COMMENT "${ARG_COMMENT}"
        VERBATIM)

    kq_compile_qrc(${var} ${ARG_NAME} ${dir} ${outputs})
    set(${var} ${${var}} PARENT_SCOPE)
endfunction()
