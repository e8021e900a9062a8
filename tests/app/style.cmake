# The CJK forms of the interface font follow the chosen language, not the system locale, which the
# font fallback takes from the environment: the style test runs again on a German system.
kq_add_network_test(app_style_de_DE $<TARGET_FILE:app_style>)
set_tests_properties(app_style_de_DE PROPERTIES
    ENVIRONMENT "${KQ_TEST_ENV};QT_QPA_PLATFORM=offscreen;LC_ALL=de_DE.UTF-8" TIMEOUT 300)
