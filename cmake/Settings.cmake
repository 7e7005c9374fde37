# What a builder may change. The texts reach the code through BuildSettings.h.

option(HAULSHOAL_TESTS "Build the tests, the benchmark and the Java bridge" ON)
set(HAULSHOAL_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(HAULSHOAL_LOCAL_FILE_KEY "game://haul.shoal" CACHE STRING "Key of the saved files")
set(HAULSHOAL_DATA_FILE_KEY "REEFDATA" CACHE STRING "Key of the game-data files")
set(HAULSHOAL_CONFIG_SERVER "http://127.0.0.1:8471" CACHE STRING "Address of the configuration server")
set(HAULSHOAL_SOCIAL_SERVER "http://127.0.0.1:8472" CACHE STRING "Address of the social server")
set(HAULSHOAL_ANNOUNCEMENT_SERVER "http://127.0.0.1:8473" CACHE STRING "Address of the announcement server")

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h ESCAPE_QUOTES)
add_library(build_settings INTERFACE)
target_include_directories(build_settings INTERFACE ${PROJECT_BINARY_DIR}/generated)
