# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# std::thread needs). Programs are linked statically so that they run without the
# compiler's DLLs, also under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZAVRILON_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZAVRILON_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZAVRILON_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZAVRILON_MINGW_PREFIX}-windres)

# Libraries and headers of the target only; the build host's programs.
set(CMAKE_FIND_ROOT_PATH /usr/${ZAVRILON_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs and test discovery run under Wine, quiet, with a prefix of the build's own
# and without the offers to install .NET and a browser engine that a new prefix makes.
find_program(ZAVRILON_WINE NAMES wine wine64)
if(ZAVRILON_WINE AND NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        env WINEDEBUG=-all WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDLLOVERRIDES=mscoree,mshtml=
        ${ZAVRILON_WINE})
endif()
