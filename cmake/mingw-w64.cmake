# Windows programs from Debian's MinGW-w64 cross compilers (g++-mingw-w64-i686-posix, and the
# x86_64 one), run by ctest under Wine. The processor comes from the preset: i686 unless told.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_SYSTEM_PROCESSOR=x86_64 ...
set(CMAKE_SYSTEM_NAME Windows)
if(NOT CMAKE_SYSTEM_PROCESSOR)
    set(CMAKE_SYSTEM_PROCESSOR i686)
endif()
set(mingw_triplet ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)

# The posix flavour: GoogleTest's headers need std::mutex, which the win32 flavour's C++ library
# lacks (GCC 12). Its winpthread is linked in statically like the rest.
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# Headers and libraries from the cross compiler's own tree, never the machine's; programs (the
# emulator, gzip) from the machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A program that runs on a bare Windows: the C++ runtime and libgcc linked in, no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Boost takes thread_local for broken on 32-bit MinGW and, for want of it, calls every file that
# includes Boost.Math or Multiprecision C++03 in a note; the engine runs on one thread.
set(CMAKE_CXX_FLAGS_INIT
    "-DBOOST_MATH_DISABLE_DEPRECATED_03_WARNING -DBOOST_MP_DISABLE_DEPRECATE_03_WARNING")

get_property(in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT in_try_compile)
    # FindBoost takes the folder of Boost's headers alone as found.
    include(${CMAKE_CURRENT_LIST_DIR}/BoostHeadersAlone.cmake)
    verolune_boost_headers_alone(boost_only)
    set(Boost_INCLUDE_DIR ${boost_only} CACHE PATH "Boost's headers alone, for the cross build")

    # ctest starts each Windows program through Wine, in a prefix of the build's own so that no
    # user's Wine set-up is read or changed (run-under-wine.sh). Debian's wine picks the 32-bit
    # loader whenever it is installed, so 64-bit programs go to wine64 by name.
    if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
        find_program(VEROLUNE_WINE NAMES wine64 PATHS /usr/lib/wine REQUIRED)
    else()
        find_program(VEROLUNE_WINE NAMES wine REQUIRED)
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${VEROLUNE_WINE} ${CMAKE_BINARY_DIR}/wine-prefix
        CACHE STRING "How ctest starts a Windows program")
endif()
