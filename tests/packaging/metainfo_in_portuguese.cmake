# Shows the packaged AppStream data as Debian's software tools do, under a Brazilian Portuguese
# locale, and checks that the summary and the description are the Portuguese ones.
# appstreamcli reads only the system's /usr/share/metainfo, so it runs in a mount namespace of its
# own where the package's folder is mounted there; the locale is built into WORK_DIR and found
# through LOCPATH. Neither needs root.
# Run with -DROOT (the unpacked package) -DWORK_DIR.
foreach(program IN ITEMS localedef unshare appstreamcli)
    string(TOUPPER "${program}" variable)
    find_program(${variable} ${program})
    if(NOT ${variable})
        message(FATAL_ERROR "${program} is not installed: tools/install-deps installs it")
    endif()
endforeach()

set(metainfo_file "${ROOT}/usr/share/metainfo/io.github.verolune.verolune.metainfo.xml")
file(READ "${metainfo_file}" metainfo)
# Either spelling of the language tag, so that a wrongly tagged translation is found here and fails
# below, where appstreamcli shows the English text in its place.
if(NOT metainfo MATCHES "<summary xml:lang=\"pt[_-]BR\">([^<]+)</summary>")
    message(FATAL_ERROR "${metainfo_file} has no Brazilian Portuguese summary")
endif()
set(summary "${CMAKE_MATCH_1}")
if(NOT metainfo MATCHES "<p xml:lang=\"pt[_-]BR\">([^<]+)</p>")
    message(FATAL_ERROR "${metainfo_file} has no Brazilian Portuguese description")
endif()
string(REGEX REPLACE "[ \n]+" " " paragraph "${CMAKE_MATCH_1}")
string(STRIP "${paragraph}" paragraph)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/locales" "${WORK_DIR}/cache")
execute_process(
    COMMAND "${LOCALEDEF}" -i pt_BR -f UTF-8 "${WORK_DIR}/locales/pt_BR.UTF-8"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "localedef could not build pt_BR.UTF-8 (the locales package holds its sources):\n${output}")
endif()

set(ENV{LOCPATH} "${WORK_DIR}/locales")
set(ENV{LC_ALL} "pt_BR.UTF-8")
unset(ENV{LANGUAGE})
execute_process(
    COMMAND "${UNSHARE}" --user --map-root-user --mount
        sh -c "mount --bind \"$0\" /usr/share/metainfo && exec \"$1\" get --details --no-cache --cachepath \"$2\" io.github.verolune.verolune"
        "${ROOT}/usr/share/metainfo" "${APPSTREAMCLI}" "${WORK_DIR}/cache"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE shown
    ERROR_VARIABLE errors)
message(STATUS "appstreamcli under pt_BR.UTF-8:\n${shown}${errors}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli in a private mount namespace failed (${result}): unshare needs user namespaces")
endif()
# appstreamcli's own labels are translated only when the locale loaded.
if(NOT shown MATCHES "\nResumo: ")
    message(FATAL_ERROR "appstreamcli did not run in Portuguese: the generated locale was not used")
endif()
string(REGEX REPLACE "[ \n]+" " " shown_flat "${shown}")
string(FIND "${shown}" "Resumo: ${summary}\n" summary_at)
string(FIND "${shown_flat}" "${paragraph}" paragraph_at)
if(summary_at EQUAL -1 OR paragraph_at EQUAL -1)
    message(FATAL_ERROR "appstreamcli does not show the Portuguese summary and description")
endif()
