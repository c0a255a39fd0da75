# Cross build for 64-bit Windows with MinGW-w64 (posix thread model, for std::thread and
# friends). The programs are linked statically, so the .exe files need no extra DLLs, and
# they run under Wine when ctest starts them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DIRLOOM_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DIRLOOM_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DIRLOOM_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${DIRLOOM_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${DIRLOOM_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest runs the Windows programs through Wine, quietly and in a Wine prefix of the build
# folder's own, so tests never touch the user's ~/.wine. Only the tests need it: without
# Wine the programs still build.
find_program(DIRLOOM_WINE NAMES wine wine64)
if(DIRLOOM_WINE)
  set(DIRLOOM_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix" CACHE PATH "Wine prefix for the tests")
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env
      WINEPREFIX=${DIRLOOM_WINEPREFIX}
      WINEDEBUG=-all
      WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d
      ${DIRLOOM_WINE})
endif()
