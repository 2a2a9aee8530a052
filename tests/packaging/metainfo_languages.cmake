# Shows the packaged AppStream data as Debian's software tools do, under a Brazilian Portuguese
# locale and under the C locale, and checks that the summary and the description are the Portuguese
# ones in the first and the English, untranslated ones in the second.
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

# The summary and the first paragraph of the description in a language: LANG_ATTRIBUTE is the
# element's attribute, empty for the untranslated text. Either spelling of the Brazilian tag, so
# that a wrongly tagged translation is found here and fails below, where appstreamcli shows the
# English text in its place.
function(texts_in lang_attribute summary_variable paragraph_variable)
    if(NOT metainfo MATCHES "<summary${lang_attribute}>([^<]+)</summary>")
        message(FATAL_ERROR "${metainfo_file} has no summary<${lang_attribute}>")
    endif()
    set(${summary_variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    if(NOT metainfo MATCHES "<p${lang_attribute}>([^<]+)</p>")
        message(FATAL_ERROR "${metainfo_file} has no description paragraph<${lang_attribute}>")
    endif()
    string(REGEX REPLACE "[ \n]+" " " paragraph "${CMAKE_MATCH_1}")
    string(STRIP "${paragraph}" paragraph)
    set(${paragraph_variable} "${paragraph}" PARENT_SCOPE)
endfunction()
texts_in(" xml:lang=\"pt[_-]BR\"" portuguese_summary portuguese_paragraph)
texts_in("" english_summary english_paragraph)
if(english_summary STREQUAL portuguese_summary)
    message(FATAL_ERROR "${metainfo_file}: the untranslated summary is the Portuguese one")
endif()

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
unset(ENV{LANGUAGE})

# What appstreamcli shows of the program under LOCALE; it must label its summary with LABEL (its
# own words are translated only when the locale loaded) and show SUMMARY and PARAGRAPH.
function(check_shown locale label summary paragraph)
    set(ENV{LC_ALL} "${locale}")
    file(REMOVE_RECURSE "${WORK_DIR}/cache")
    execute_process(
        COMMAND "${UNSHARE}" --user --map-root-user --mount
            sh -c "mount --bind \"$0\" /usr/share/metainfo && exec \"$1\" get --details --no-cache --cachepath \"$2\" io.github.verolune.verolune"
            "${ROOT}/usr/share/metainfo" "${APPSTREAMCLI}" "${WORK_DIR}/cache"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE shown
        ERROR_VARIABLE errors)
    message(STATUS "appstreamcli under ${locale}:\n${shown}${errors}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "appstreamcli in a private mount namespace failed (${result}): unshare needs user namespaces")
    endif()
    if(NOT shown MATCHES "\n${label}: ")
        message(FATAL_ERROR "appstreamcli did not run under ${locale}: the locale was not used")
    endif()
    string(REGEX REPLACE "[ \n]+" " " shown_flat "${shown}")
    string(FIND "${shown}" "${label}: ${summary}\n" summary_at)
    string(FIND "${shown_flat}" "${paragraph}" paragraph_at)
    if(summary_at EQUAL -1 OR paragraph_at EQUAL -1)
        message(FATAL_ERROR "appstreamcli under ${locale} does not show the summary and description:\n${summary}\n${paragraph}")
    endif()
endfunction()
check_shown(pt_BR.UTF-8 Resumo "${portuguese_summary}" "${portuguese_paragraph}")
check_shown(C.UTF-8 Summary "${english_summary}" "${english_paragraph}")
