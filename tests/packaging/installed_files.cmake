# Installs the build tree into PREFIX and checks that exactly the expected files land where desktops,
# man and the shell look for them, and that the installed converter runs.
# Run with -DBUILD_DIR -DPREFIX -DBINDIR -DDATADIR -DMANDIR -DDOCDIR -DQT -DVERSION.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(expected
    ${BINDIR}/verolune-convert
    ${MANDIR}/man1/verolune-convert.1.gz
    ${MANDIR}/en/man1/verolune-convert.1.gz
    ${DOCDIR}/copyright
    ${DOCDIR}/changelog.gz)
set(icon_sizes 16 32 48 64 128 256)
if(QT)
    list(APPEND expected
        ${BINDIR}/verolune
        ${MANDIR}/man1/verolune.1.gz
        ${MANDIR}/en/man1/verolune.1.gz
        ${DATADIR}/applications/io.github.verolune.verolune.desktop
        ${DATADIR}/metainfo/io.github.verolune.verolune.metainfo.xml)
    foreach(size IN LISTS icon_sizes)
        list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/verolune.png)
    endforeach()
endif()

file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    list(JOIN installed "\n  " installed_text)
    list(JOIN expected "\n  " expected_text)
    message(FATAL_ERROR "installed:\n  ${installed_text}\nexpected:\n  ${expected_text}")
endif()

# A theme folder is chosen by size, so an icon in the wrong folder is drawn blurred or not found.
if(QT)
    foreach(size IN LISTS icon_sizes)
        set(icon "${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/verolune.png")
        file(READ "${icon}" header LIMIT 24 HEX)
        string(SUBSTRING "${header}" 0 16 signature)
        string(SUBSTRING "${header}" 32 8 width_hex)
        string(SUBSTRING "${header}" 40 8 height_hex)
        math(EXPR width "0x${width_hex}")
        math(EXPR height "0x${height_hex}")
        if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
            message(FATAL_ERROR "${icon} is not a ${size}x${size} PNG (${width}x${height})")
        endif()
    endforeach()
endif()

execute_process(
    COMMAND "${PREFIX}/${BINDIR}/verolune-convert" --version
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output STREQUAL "verolune-convert ${VERSION}\n")
    message(FATAL_ERROR "the installed verolune-convert --version gave ${result}:\n${output}${errors}")
endif()

# man shows the manual in the program's own language, Portuguese, under every locale but an English
# one, as the program itself writes.
foreach(case IN ITEMS "en_US.UTF-8:en/man1" "en_GB:en/man1" "C:man1" "POSIX:man1" "pt_BR.UTF-8:man1"
                      "pt_PT.UTF-8:man1" "fr_FR.UTF-8:man1")
    string(REPLACE ":" ";" case "${case}")
    list(GET case 0 locale)
    list(GET case 1 folder)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "MANPATH=${PREFIX}/${MANDIR}" man -L ${locale} -w verolune-convert
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors)
    if(NOT result EQUAL 0 OR NOT output STREQUAL "${PREFIX}/${MANDIR}/${folder}/verolune-convert.1.gz\n")
        message(FATAL_ERROR "man under ${locale} found ${result}:\n${output}${errors}\nnot ${folder}/verolune-convert.1.gz")
    endif()
endforeach()
