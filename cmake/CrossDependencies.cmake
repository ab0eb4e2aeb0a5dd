# A cross build cannot use the host's CMake packages: GoogleTest is built from Debian's source package with
# the cross compiler, and the header-only libraries are reached through a folder holding only their headers
# (adding the host's /usr/include would bring in the host's C library).
set(tq_headers ${CMAKE_BINARY_DIR}/host-header-only)
file(MAKE_DIRECTORY ${tq_headers})
foreach(dir nlohmann CLI)
  file(CREATE_LINK /usr/include/${dir} ${tq_headers}/${dir} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${tq_headers})
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${tq_headers})
set(nlohmann_json_FOUND TRUE)
set(CLI11_FOUND TRUE)

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
