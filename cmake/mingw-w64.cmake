# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's mingw-w64, the POSIX thread
# model (std::thread), everything linked statically so that no DLL of the
# compiler needs shipping beside the programs.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(PESOLAB_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PESOLAB_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PESOLAB_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PESOLAB_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${PESOLAB_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
