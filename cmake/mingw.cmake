# Cross-compiles with Debian's MinGW-w64. MINGW_CPU is i686 or x86_64.
set(CMAKE_SYSTEM_NAME Windows)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_CPU)
set(CMAKE_C_COMPILER ${MINGW_CPU}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_CPU}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_CPU}-w64-mingw32-windres)
set(WIDL ${MINGW_CPU}-w64-mingw32-widl)
