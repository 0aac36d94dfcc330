# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 compilers, in the POSIX thread
# model that std::thread and Qt need (packages g++-mingw-w64-x86-64-posix and wine).
# scripts/windows.sh uses it; by hand:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#     -DCMAKE_PREFIX_PATH="QT;YAML_CPP;GOOGLETEST" -DQT_HOST_PATH=/usr
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CORVANE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CORVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CORVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CORVANE_MINGW_TRIPLET}-windres)

# Libraries, headers and packages come from the MinGW-w64 tree and from the prefixes given in
# CMAKE_PREFIX_PATH (the Windows builds of Qt and the others), never from the build machine;
# programs run during the build (moc, rcc, uic) do come from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${CORVANE_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows programs built here and run during the build or by ctest run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
