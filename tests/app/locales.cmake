# The mains frequency and the first language follow the system locale, which Qt takes from the
# environment; run those test programs again under other countries' locales.
foreach(locale en_CA ja_JP de_DE)
    foreach(test app_appdata app_translations)
        kq_add_network_test(${test}_${locale} $<TARGET_FILE:${test}>)
        set_tests_properties(${test}_${locale} PROPERTIES
            ENVIRONMENT "${KQ_TEST_ENV};QT_QPA_PLATFORM=offscreen;LC_ALL=${locale}" TIMEOUT 300)
    endforeach()
endforeach()
