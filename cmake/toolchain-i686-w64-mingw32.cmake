# Cross build for 32-bit Windows, the programs' own target: cmake -DCMAKE_TOOLCHAIN_FILE=<this file>
set(OSTREL_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
