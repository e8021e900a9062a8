# The mains frequency of automatic mode follows the system locale, which Qt takes from the
# environment: the rate checks run again under a 60 Hz country.
add_test(NAME range_practice_en_US COMMAND range_practice mainsChangeReachesTheStoredRate)
set_tests_properties(range_practice_en_US PROPERTIES
    ENVIRONMENT "${KQ_TEST_ENV};QT_QPA_PLATFORM=offscreen;LC_ALL=en_US.UTF-8" TIMEOUT 300)
kq_lock_discovery_port_if_app(range_practice_en_US)
