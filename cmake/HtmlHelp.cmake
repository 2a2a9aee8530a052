# The help pages (help/) compiled into an HTML Help file, the format Windows' help viewer opens, by
# Debian's chmcmd (package fp-utils). The project, its contents and its index are written from
# help/verolune.json at build time, so the pages and their list stay in one place for every face.
# One file per language: each holds every page of every language, so that a page's link to its
# counterpart in the other language leads somewhere, and the contents, index, title and language
# of one, read from CONTENTS (verolune.json for Portuguese, en/verolune.json for English).
#
#   include(cmake/HtmlHelp.cmake)
#   verolune_add_help_file(<target> OUTPUT <file.chm> [HELP_DIR <folder>] [CONTENTS <file>])
#
# adds <target>, built with "all", which makes <file.chm> from the pages in HELP_DIR (help/ by
# default) with the contents and index of CONTENTS (relative to HELP_DIR, verolune.json by
# default). The same file, run as a script, does the work:
#
#   cmake -DHELP_DIR=<folder> -DWORK_DIR=<scratch folder> -DOUTPUT=<file.chm> [-DCONTENTS=<file>]
#         [-DCHMCMD=<chmcmd>] -P cmake/HtmlHelp.cmake
#
# With SOURCE_DATE_EPOCH set in the environment, the file is dated by it (tools/date-help-file).

set(VEROLUNE_HTML_HELP_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")
get_filename_component(VEROLUNE_DATE_HELP_FILE "${CMAKE_CURRENT_LIST_DIR}/../tools/date-help-file" ABSOLUTE)

function(verolune_add_help_file target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT;HELP_DIR;CONTENTS" "")
    if(NOT arg_OUTPUT)
        message(FATAL_ERROR "verolune_add_help_file(${target}): OUTPUT is missing")
    endif()
    if(NOT arg_HELP_DIR)
        get_filename_component(arg_HELP_DIR "${VEROLUNE_HTML_HELP_SCRIPT}/../../help" ABSOLUTE)
    endif()
    if(NOT arg_CONTENTS)
        set(arg_CONTENTS verolune.json)
    endif()
    # A program of the building machine, even in a cross build.
    find_program(VEROLUNE_CHMCMD chmcmd NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(GLOB_RECURSE pages CONFIGURE_DEPENDS LIST_DIRECTORIES false "${arg_HELP_DIR}/*")
    # Configured with another SOURCE_DATE_EPOCH (a release of another commit in the same build
    # folder), the file is made again, to carry the new date.
    set(date_stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}-date.txt")
    file(CONFIGURE OUTPUT "${date_stamp}" CONTENT "$ENV{SOURCE_DATE_EPOCH}\n")
    add_custom_command(OUTPUT "${arg_OUTPUT}"
        COMMAND ${CMAKE_COMMAND} -DHELP_DIR=${arg_HELP_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/${target}
                -DOUTPUT=${arg_OUTPUT} -DCONTENTS=${arg_CONTENTS} -DCHMCMD=${VEROLUNE_CHMCMD}
                -P ${VEROLUNE_HTML_HELP_SCRIPT}
        DEPENDS ${pages} ${VEROLUNE_HTML_HELP_SCRIPT} ${VEROLUNE_DATE_HELP_FILE} "${date_stamp}"
        COMMENT "Compiling the help pages into ${arg_OUTPUT}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${arg_OUTPUT}")
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    return()
endif()

# --- The script: writes the project, contents and index, and compiles them. ---

cmake_minimum_required(VERSION 3.25)
foreach(var HELP_DIR WORK_DIR OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()
if(NOT CHMCMD)
    find_program(CHMCMD chmcmd REQUIRED)
endif()
find_program(ICONV iconv REQUIRED)
if(NOT CONTENTS)
    set(CONTENTS verolune.json)
endif()
# The list's targets are relative to its folder; the project's, to HELP_DIR.
get_filename_component(contents_folder "${CONTENTS}" DIRECTORY)
if(contents_folder)
    set(contents_folder "${contents_folder}/")
endif()

# A text as an attribute value of the contents and index files.
function(html_attribute text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(sitemap_entry name target out)
    html_attribute("${name}" name)
    html_attribute("${contents_folder}${target}" target)
    string(CONCAT entry "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"${name}\">"
        "<param name=\"Local\" value=\"${target}\"></OBJECT>\n")
    set(${out} "${entry}" PARENT_SCOPE)
endfunction()

# The help viewer reads the contents and the index in the code page of the file's language
# (Windows-1252 for Portuguese), not in UTF-8 as the pages are written.
function(write_windows_1252 file text)
    file(WRITE "${file}.utf-8" "${text}")
    execute_process(COMMAND "${ICONV}" -f UTF-8 -t WINDOWS-1252 "${file}.utf-8"
        OUTPUT_FILE "${file}" RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${file}: a text has no Windows-1252 form: ${errors}")
    endif()
    file(REMOVE "${file}.utf-8")
endfunction()

string(CONCAT sitemap_head "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML>\n<HEAD>\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Windows-1252\">\n</HEAD>\n<BODY>\n")

file(READ "${HELP_DIR}/${CONTENTS}" list)
string(JSON title GET "${list}" title)

# Contents: each page, and under it its sections.
set(contents "${sitemap_head}<OBJECT type=\"text/site properties\"><param name=\"ImageType\" value=\"Folder\"></OBJECT>\n<UL>\n")
set(default_topic "")
string(JSON page_count LENGTH "${list}" contents)
math(EXPR last_page "${page_count} - 1")
foreach(p RANGE ${last_page})
    string(JSON page_title GET "${list}" contents ${p} title)
    string(JSON page_target GET "${list}" contents ${p} target)
    if(NOT default_topic)
        set(default_topic "${contents_folder}${page_target}")
    endif()
    sitemap_entry("${page_title}" "${page_target}" entry)
    string(APPEND contents "${entry}")
    string(JSON section_count ERROR_VARIABLE no_sections LENGTH "${list}" contents ${p} sections)
    if(NOT no_sections AND section_count GREATER 0)
        string(APPEND contents "<UL>\n")
        math(EXPR last_section "${section_count} - 1")
        foreach(s RANGE ${last_section})
            string(JSON section_title GET "${list}" contents ${p} sections ${s} title)
            string(JSON section_target GET "${list}" contents ${p} sections ${s} target)
            sitemap_entry("${section_title}" "${section_target}" entry)
            string(APPEND contents "${entry}")
        endforeach()
        string(APPEND contents "</UL>\n")
    endif()
endforeach()
string(APPEND contents "</UL>\n</BODY>\n</HTML>\n")

# Index: the list's keywords; without them, the titles of the contents.
set(index "${sitemap_head}<UL>\n")
string(JSON keyword_count ERROR_VARIABLE no_keywords LENGTH "${list}" index)
if(NOT no_keywords AND keyword_count GREATER 0)
    math(EXPR last_keyword "${keyword_count} - 1")
    foreach(k RANGE ${last_keyword})
        string(JSON keyword GET "${list}" index ${k} keyword)
        string(JSON keyword_target GET "${list}" index ${k} target)
        sitemap_entry("${keyword}" "${keyword_target}" entry)
        string(APPEND index "${entry}")
    endforeach()
else()
    foreach(p RANGE ${last_page})
        string(JSON page_title GET "${list}" contents ${p} title)
        string(JSON page_target GET "${list}" contents ${p} target)
        sitemap_entry("${page_title}" "${page_target}" entry)
        string(APPEND index "${entry}")
    endforeach()
endif()
string(APPEND index "</UL>\n</BODY>\n</HTML>\n")

# The pages and what they use, copied beside the project: chmcmd takes files from its folder.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${HELP_DIR}" "${HELP_DIR}/*")
list(FILTER files EXCLUDE REGEX "(^|/)verolune\\.json$")
list(SORT files)
foreach(name IN LISTS files)
    get_filename_component(folder "${WORK_DIR}/${name}" DIRECTORY)
    file(COPY "${HELP_DIR}/${name}" DESTINATION "${folder}")
endforeach()
list(JOIN files "\n" file_list)

# The viewer's language (its sorting of the index, its own buttons' language): the first page's.
file(READ "${HELP_DIR}/${default_topic}" first_page)
string(REGEX MATCH "<html lang=\"([^\"]*)\"" found "${first_page}")
set(language_tag "${CMAKE_MATCH_1}")
if(language_tag STREQUAL "pt-BR")
    set(language "0x416 Portuguese (Brazil)")
elseif(language_tag STREQUAL "en")
    set(language "0x409 English (United States)")
else()
    message(FATAL_ERROR "${HELP_DIR}/${default_topic}: no help viewer language for lang=\"${language_tag}\"")
endif()

get_filename_component(chm_name "${OUTPUT}" NAME)
get_filename_component(stem "${OUTPUT}" NAME_WE)
# The window the viewer opens: contents and index beside the page (tri-pane 0x20, the page's title
# as the window's 0x2000, the contents following the page 0x100); hide/show, back, forward, home,
# print and options buttons. The viewer reads the index from the .hhk itself: chmcmd's binary
# copy of it starts with two bytes it never writes, so no two builds of it would be the same.
set(project "[OPTIONS]
Binary Index=No
Compatibility=1.1 or later
Compiled file=${chm_name}
Contents file=${stem}.hhc
Index file=${stem}.hhk
Default topic=${default_topic}
Default Window=main
Display compile progress=No
Language=${language}
Title=${title}

[WINDOWS]
main=\"${title}\",\"${stem}.hhc\",\"${stem}.hhk\",\"${default_topic}\",\"${default_topic}\",,,,,0x2120,,0x304e,,,,,,,,0

[FILES]
${file_list}
")
write_windows_1252("${WORK_DIR}/${stem}.hhp" "${project}")
write_windows_1252("${WORK_DIR}/${stem}.hhc" "${contents}")
write_windows_1252("${WORK_DIR}/${stem}.hhk" "${index}")

execute_process(COMMAND "${CHMCMD}" --no-html-scan "${stem}.hhp"
    WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS "${WORK_DIR}/${chm_name}")
    message(FATAL_ERROR "chmcmd could not compile ${WORK_DIR}/${stem}.hhp (${result}):\n${output}")
endif()
# chmcmd dates the file by the clock; a release dates it by its commit, so that it builds to the
# same file each time.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    find_program(PYTHON3 python3 REQUIRED)
    execute_process(COMMAND "${PYTHON3}" "${VEROLUNE_DATE_HELP_FILE}" "${WORK_DIR}/${chm_name}" "$ENV{SOURCE_DATE_EPOCH}"
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${WORK_DIR}/${chm_name} could not be dated (${result}):\n${errors}")
    endif()
endif()
file(COPY_FILE "${WORK_DIR}/${chm_name}" "${OUTPUT}" ONLY_IF_DIFFERENT)
