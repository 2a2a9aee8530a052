# Compiles the Windows resource with the MinGW resource compiler, reads the compiled resource back
# as text and checks the version information and the icon that Explorer shows.
# Run with -DWINDRES -DRESOURCE -DINCLUDE_DIR -DWORK_DIR -DVERSION.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(compiled "${WORK_DIR}/verolune.res")
execute_process(
    COMMAND "${WINDRES}" -I "${INCLUDE_DIR}" -i "${RESOURCE}" -O res -o "${compiled}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${WINDRES} could not compile ${RESOURCE} (${result}):\n${output}")
endif()
execute_process(
    COMMAND "${WINDRES}" -J res -i "${compiled}" -O rc
    RESULT_VARIABLE result
    OUTPUT_VARIABLE text
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${WINDRES} could not read ${compiled} back (${result}):\n${errors}")
endif()

function(expect_line haystack where line)
    string(FIND "${haystack}" "${line}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "${where} lacks: ${line}")
    endif()
endfunction()

string(REPLACE "." ", " version_numbers "${VERSION}")
expect_line("${text}" "the resource" "\"MAINICON\" 14 /* RT_GROUP_ICON */")
expect_line("${text}" "the resource" "1 VERSIONINFO")
expect_line("${text}" "the version information" " FILEVERSION ${version_numbers}\n")
expect_line("${text}" "the version information" " PRODUCTVERSION ${version_numbers}\n")
expect_line("${text}" "the version information" " FILEOS 0x4\n") # VOS__WINDOWS32
expect_line("${text}" "the version information" " FILETYPE 0x1\n") # VFT_APP
# Portuguese (Brazil) first, the program's own language, then English (United States), both in
# code page 1252: the blocks Explorer is pointed to.
expect_line("${text}" "the version information" "VALUE \"Translation\", 0x416, 1252, 0x409, 1252\n")

# Each block's own values: a value elsewhere would not be shown in that language.
function(expect_block name company)
    string(FIND "${text}" "BLOCK \"${name}\"" block_start)
    if(block_start EQUAL -1)
        string(FIND "${text}" "VERSIONINFO" version_start)
        string(SUBSTRING "${text}" ${version_start} -1 version_text)
        message(FATAL_ERROR "no string block \"${name}\" in:\n${version_text}")
    endif()
    string(SUBSTRING "${text}" ${block_start} -1 block)
    string(FIND "${block}" "END" block_end)
    string(SUBSTRING "${block}" 0 ${block_end} block)
    set(values
        "\"CompanyName\", \"${company}\""
        "\"FileDescription\", \"Verolune\""
        "\"FileVersion\", \"${VERSION}\""
        "\"InternalName\", \"\""
        # The copyright sign, U+00A9, written as 1252's byte A9.
        "\"LegalCopyright\", L\"\\251 2026 ${company}\""
        "\"LegalTrademarks\", \"\""
        "\"OriginalFilename\", \"\""
        "\"ProductName\", \"Verolune\""
        # The text product version has always read 1.0.0.0, whatever the file version.
        "\"ProductVersion\", \"1.0.0.0\""
        "\"Comments\", \"\"")
    foreach(value IN LISTS values)
        expect_line("${block}" "the \"${name}\" block" "VALUE ${value}\n")
    endforeach()
endfunction()
expect_block(041604E4 "Equipe Verolune")
expect_block(040904E4 "The Verolune Team")
