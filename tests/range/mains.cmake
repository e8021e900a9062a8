# The mains frequency of automatic mode follows the system locale, which Qt takes from the
# environment: the rate checks run again under a 60 Hz country.
kq_add_network_test(range_practice_en_US $<TARGET_FILE:range_practice> mainsChangeReachesTheStoredRate)
set_tests_properties(range_practice_en_US PROPERTIES
    ENVIRONMENT "${KQ_TEST_ENV};QT_QPA_PLATFORM=offscreen;LC_ALL=en_US.UTF-8" TIMEOUT 300)
