# Cross-building for 64-bit Windows with Debian's mingw-w64 (tools/build-windows.sh).
# The -posix compilers: the default (win32) thread model has no std::mutex
# or std::thread, which the signal watcher and the tests use.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QXL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QXL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QXL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QXL_MINGW_TRIPLET}-windres)
# Libraries and headers only from the mingw tree and the prefixes given in
# CMAKE_PREFIX_PATH (the cross-built SDL2 and libpng), never the build
# machine's own; programs (gettext's msgfmt, bash) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${QXL_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
