# The application object with stand-in ranges: USB sensors come from the scripted bus, the network
# sensor from the simulator, which binds UDP 5002 on 127.0.0.2 like the discovery tests.
target_sources(app_appcore PRIVATE ${CMAKE_SOURCE_DIR}/tests/devices/fakeusbbackend.cpp)
target_include_directories(app_appcore PRIVATE ${CMAKE_SOURCE_DIR}/tests/devices)
target_link_libraries(app_appcore PRIVATE kq_testsim Qt5::Sql)
