# Checks a Windows program as a file, as a user's Windows will take it: the machine it was built
# for, a GUI program, importing only DLLs every Windows has (no C++ runtime or threads library
# beside it), carrying the version information, the main icon with the classic 32 x 32 16-colour
# image first, an application manifest (per-monitor DPI awareness v2, common controls 6, asInvoker),
# and no larger than MAX_BYTES.
#
# cmake -DEXE=<program.exe> -DMACHINE=<i686|x86_64> [-DMAX_BYTES=1048576] [-DWORK_DIR=<scratch>]
#       -P check_executable.cmake
#
# Reads the file with MinGW-w64's objdump and windres (binutils-mingw-w64) and with icoutils'
# wrestool and icotool.
cmake_minimum_required(VERSION 3.25)
foreach(var EXE MACHINE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()
if(NOT DEFINED MAX_BYTES)
    set(MAX_BYTES 1048576)
endif()
if(NOT DEFINED WORK_DIR)
    set(WORK_DIR "${EXE}.check")
endif()
if(NOT EXISTS "${EXE}")
    message(FATAL_ERROR "${EXE}: no such file")
endif()

# What objdump says of each machine's programs.
if(MACHINE STREQUAL "i686")
    set(want_format "pei-i386")
    set(want_magic "010b (PE32)")
elseif(MACHINE STREQUAL "x86_64")
    set(want_format "pei-x86-64")
    set(want_magic "020b (PE32+)")
else()
    message(FATAL_ERROR "MACHINE is i686 or x86_64, not ${MACHINE}")
endif()
# Either objdump reads both formats; the 64-bit one comes with the 64-bit compiler.
find_program(OBJDUMP NAMES x86_64-w64-mingw32-objdump i686-w64-mingw32-objdump REQUIRED)
find_program(WINDRES NAMES x86_64-w64-mingw32-windres i686-w64-mingw32-windres REQUIRED)
find_program(WRESTOOL wrestool REQUIRED)
find_program(ICOTOOL icotool REQUIRED)

# The DLLs of Windows itself a program may import; anything else would have to ship beside it.
set(system_dlls
    advapi32.dll comctl32.dll comdlg32.dll dwmapi.dll gdi32.dll gdiplus.dll imm32.dll kernel32.dll msimg32.dll
    msvcrt.dll ole32.dll oleaut32.dll shcore.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll
    windowscodecs.dll winmm.dll)

set(failures "")
function(fail text)
    set(failures ${failures} "${text}" PARENT_SCOPE)
endfunction()

function(run out)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed (${result}):\n${errors}")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

# Machine, subsystem, imports.
run(headers "${OBJDUMP}" -p "${EXE}")
string(REGEX MATCH "file format [^\n]*" format "${headers}")
if(NOT format STREQUAL "file format ${want_format}")
    fail("built for another machine: ${format}, not ${want_format} (${MACHINE})")
endif()
string(REGEX MATCH "\nMagic[\t ]+[^\n]*" magic "${headers}")
string(REGEX REPLACE "[\n\t ]+" " " magic "${magic}")
if(NOT magic STREQUAL " Magic ${want_magic}")
    fail("not an optional header for ${MACHINE}:${magic}, not ${want_magic}")
endif()
string(REGEX MATCH "\nSubsystem[\t ]+[^\n]*" subsystem "${headers}")
string(REGEX REPLACE "[\n\t ]+" " " subsystem "${subsystem}")
if(NOT subsystem MATCHES "^ Subsystem 00000002 ")
    fail("not a GUI program (subsystem 2):${subsystem}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]*" imports "${headers}")
set(imported "")
foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    list(APPEND imported "${dll}")
    if(NOT dll IN_LIST system_dlls)
        fail("imports ${dll}, which is not a DLL of Windows")
    endif()
endforeach()
if(NOT imported)
    fail("imports no DLL at all: not a program objdump can read")
endif()

# Resources: the version information, the main icon, the manifest.
run(resources "${WRESTOOL}" -l "${EXE}")
if(NOT resources MATCHES "--type=16 --name=1 ")
    fail("no version information (RT_VERSION 1)")
else()
    run(text "${WINDRES}" -i "${EXE}" -O rc)
    if(NOT text MATCHES "VALUE \"Translation\", 0x416, 1252, 0x409, 1252\n")
        fail("the version information is not in Portuguese (Brazil) and English, code page 1252")
    endif()
endif()

if(NOT resources MATCHES "--type=14 --name='MAINICON' ")
    fail("no icon group named MAINICON")
else()
    file(MAKE_DIRECTORY "${WORK_DIR}")
    execute_process(COMMAND "${WRESTOOL}" -x --type=14 --name=MAINICON -o "${WORK_DIR}/MAINICON.ico" "${EXE}"
        RESULT_VARIABLE result)
    run(icons "${ICOTOOL}" -l "${WORK_DIR}/MAINICON.ico")
    string(REGEX MATCHALL "--width=[0-9]+ --height=[0-9]+ --bit-depth=[0-9]+" images "${icons}")
    list(GET images 0 first)
    if(NOT first STREQUAL "--width=32 --height=32 --bit-depth=4")
        fail("the main icon's first image is not the classic 32 x 32 in 16 colours: ${first}")
    endif()
    foreach(size 16 32 48 256)
        if(NOT icons MATCHES "--width=${size} --height=${size} --bit-depth=32")
            fail("the main icon has no ${size} x ${size} image in 32 bits")
        endif()
    endforeach()
endif()

if(NOT resources MATCHES "--type=24 --name=1 ")
    fail("no application manifest (RT_MANIFEST 1)")
else()
    run(manifest "${WRESTOOL}" -x --raw --type=24 --name=1 "${EXE}")
    # Each as its element reads in the manifest, whatever the spacing and the other attributes.
    set(manifest_wants
        "per-monitor DPI awareness v2|<dpiAwareness[^>]*>[^<]*PerMonitorV2"
        "common controls 6|name=\"Microsoft.Windows.Common-Controls\"[^>]*version=\"6\\.0\\.0\\.0\"|version=\"6\\.0\\.0\\.0\"[^>]*name=\"Microsoft.Windows.Common-Controls\""
        "asInvoker (no elevation)|<requestedExecutionLevel[^>]*level=\"asInvoker\""
        "Windows 10 and 11 among the supported systems|<supportedOS[^>]*Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"")
    foreach(want IN LISTS manifest_wants)
        string(FIND "${want}" "|" bar)
        string(SUBSTRING "${want}" 0 ${bar} what)
        math(EXPR bar "${bar} + 1")
        string(SUBSTRING "${want}" ${bar} -1 pattern)
        if(NOT manifest MATCHES "${pattern}")
            fail("the manifest lacks ${what}")
        endif()
    endforeach()
endif()

file(SIZE "${EXE}" bytes)
if(bytes GREATER MAX_BYTES)
    fail("${bytes} bytes, more than ${MAX_BYTES}")
endif()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "${EXE}:\n  ${report}")
endif()
list(JOIN imported ", " imported)
message(STATUS "${EXE}: ${MACHINE} GUI program of ${bytes} bytes, importing ${imported}")
