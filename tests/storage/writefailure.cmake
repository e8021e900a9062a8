# The permission rows of storage_writefailure: root writes through any file permission, so under
# root they run again as the user nobody, where setpriv is there to switch to it.
find_program(KQ_SETPRIV setpriv)
execute_process(COMMAND id -u OUTPUT_VARIABLE kq_uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(KQ_SETPRIV AND kq_uid STREQUAL "0")
    add_test(NAME storage_writefailure_unprivileged
        COMMAND ${KQ_SETPRIV} --reuid=65534 --regid=65534 --clear-groups
            $<TARGET_FILE:storage_writefailure> unwritableFiles)
    set_tests_properties(storage_writefailure_unprivileged PROPERTIES
        ENVIRONMENT "${KQ_TEST_ENV};QT_QPA_PLATFORM=offscreen;TMPDIR=/tmp;HOME=/tmp" TIMEOUT 300)
endif()
