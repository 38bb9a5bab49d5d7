# Cross build for 64-bit Windows: cmake -DCMAKE_TOOLCHAIN_FILE=<this file>
set(OSTREL_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
