# Builds the Debian package from the build tree into WORK_DIR, unpacks it into WORK_DIR/root and runs
# the programs it holds, so a missing file or dependency shows before a user installs it. The other
# package tests check what this one leaves there.
# Run with -DCPACK -DBUILD_DIR -DWORK_DIR -DVERSION -DSTILL_RUNNING, and QT_QPA_PLATFORM=offscreen.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
    COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed (${result}):\n${output}")
endif()
file(GLOB packages "${WORK_DIR}/verolune_${VERSION}_*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one verolune_${VERSION}_<arch>.deb, found: ${packages}\n${output}")
endif()

function(control_field field out)
    execute_process(
        COMMAND dpkg-deb -f "${packages}" ${field}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE value
        ERROR_VARIABLE errors
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb -f ${field} failed:\n${errors}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

control_field(Depends depends)
message(STATUS "Depends: ${depends}")
# The Qt libraries come from the binaries; the font from the package's own list.
foreach(package IN ITEMS libqt6widgets6 fonts-liberation2)
    if(NOT depends MATCHES "(^|, )${package}( |,|$)")
        message(SEND_ERROR "Depends lacks ${package}: ${depends}")
    endif()
endforeach()
# It holds programs, not games in /usr/games: Debian's utils section.
control_field(Section section)
if(NOT section STREQUAL "utils")
    message(SEND_ERROR "Section is '${section}', not utils")
endif()

set(root "${WORK_DIR}/root")
execute_process(COMMAND dpkg-deb -x "${packages}" "${root}" RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x failed:\n${errors}")
endif()
foreach(file IN ITEMS
        usr/share/applications/io.github.verolune.verolune.desktop
        usr/share/metainfo/io.github.verolune.verolune.metainfo.xml
        usr/share/icons/hicolor/256x256/apps/verolune.png
        usr/share/man/man1/verolune.1.gz
        usr/share/man/man1/verolune-convert.1.gz
        usr/share/man/en/man1/verolune.1.gz
        usr/share/man/en/man1/verolune-convert.1.gz
        usr/share/doc/verolune/copyright
        usr/share/doc/verolune/changelog.gz)
    if(NOT EXISTS "${root}/${file}")
        message(SEND_ERROR "the package lacks /${file}")
    endif()
endforeach()

# The changelog's top entry is this very package.
execute_process(
    COMMAND dpkg-parsechangelog -l "${root}/usr/share/doc/verolune/changelog.gz" -S Version
    RESULT_VARIABLE result
    OUTPUT_VARIABLE changelog_version
    ERROR_VARIABLE errors
    OUTPUT_STRIP_TRAILING_WHITESPACE)
control_field(Version package_version)
if(NOT result EQUAL 0 OR NOT changelog_version STREQUAL package_version)
    message(SEND_ERROR "the changelog's top entry is '${changelog_version}', the package ${package_version}\n${errors}")
endif()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C "${root}/usr/bin/verolune-convert" Guerreiro:5000
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output STREQUAL "Nível: 3\nExperiência: 3750\n")
    message(FATAL_ERROR "the packaged verolune-convert Guerreiro:5000 gave ${result}:\n${output}${errors}")
endif()

set(PROGRAM "${root}/usr/bin/verolune")
include("${STILL_RUNNING}")
