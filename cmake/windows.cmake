# The Windows build (cross-built with mingw-w64, tools/build-windows.sh).
#
# CLI11 and nlohmann-json are header-only, but Debian's CMake packages of
# them put the build machine's /usr/include on the include path, whose C
# library headers a mingw build cannot use.  Their headers come instead from
# a directory of the build tree that holds links to their folders alone.
set(QXL_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${QXL_HOST_HEADERS})
foreach(folder CLI nlohmann)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing (tools/build-windows.sh installs it)")
  endif()
  file(REMOVE ${QXL_HOST_HEADERS}/${folder})
  file(CREATE_LINK /usr/include/${folder} ${QXL_HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${QXL_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${QXL_HOST_HEADERS})
set(CLI11_FOUND TRUE)
set(nlohmann_json_FOUND TRUE)

# The programs need only Windows' own DLLs: the compiler's run-time
# libraries, winpthreads and zlib (ZLIB_LIBRARY names libz.a) are linked in.
add_link_options(-static -static-libgcc -static-libstdc++)
# Windows' names without the ANSI forms: every path is UTF-16 at the system.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
# localtime_r and gmtime_r, which mingw-w64 offers over localtime_s.
add_compile_definitions(_POSIX_THREAD_SAFE_FUNCTIONS)
