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
