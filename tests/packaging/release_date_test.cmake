# The release date as VERSION's second line gives it, in the forms the texts that state the release
# take: read from a scratch VERSION for each row, and refused where it is no day of the calendar.
# Run with -DPROGRAM_VERSION (cmake/ProgramVersion.cmake) -DWORK_DIR.
cmake_minimum_required(VERSION 3.25)
set(failures)

if(CASE)
    # One row in a process of its own, so that a refusal ends only it.
    include(${PROGRAM_VERSION})
    set(VEROLUNE_VERSION_FILE ${WORK_DIR}/VERSION)
    verolune_read_release_date(date)
    message("${date_SHOWN}|${date_DEBIAN}")
    return()
endif()

function(read_date second_line out_result out_output)
    file(MAKE_DIRECTORY ${WORK_DIR})
    file(WRITE ${WORK_DIR}/VERSION "1.0.0.1\n${second_line}\n")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DCASE=ON -DPROGRAM_VERSION=${PROGRAM_VERSION} -DWORK_DIR=${WORK_DIR}
            -P ${CMAKE_CURRENT_LIST_FILE}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    string(STRIP "${output}" output)
    set(${out_result} ${result} PARENT_SCOPE)
    set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

# Each row: the date, as the about window shows it, as a Debian changelog's trailer does.
set(dates
    "the release of 1.0.0.1|2026-12-16|16/12/2026|Wed, 16 Dec 2026 12:00:00 +0000"
    "January counts in the year before|2024-01-01|01/01/2024|Mon, 01 Jan 2024 12:00:00 +0000"
    "a leap day|2024-02-29|29/02/2024|Thu, 29 Feb 2024 12:00:00 +0000"
    "a leap day in a year of 400|2000-02-29|29/02/2000|Tue, 29 Feb 2000 12:00:00 +0000"
    "after February of a century|2100-03-01|01/03/2100|Mon, 01 Mar 2100 12:00:00 +0000"
    "the last day of a year|1999-12-31|31/12/1999|Fri, 31 Dec 1999 12:00:00 +0000"
    "zeros that are not octal|2026-09-08|08/09/2026|Tue, 08 Sep 2026 12:00:00 +0000")
foreach(row IN LISTS dates)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 line)
    list(GET row 2 shown)
    list(GET row 3 debian)
    read_date("${line}" result output)
    if(NOT result EQUAL 0 OR NOT output STREQUAL "${shown}|${debian}")
        list(APPEND failures "${name}: got \"${output}\", expected \"${shown}|${debian}\"")
    endif()
endforeach()

# Each row: what VERSION's second line holds, and a word of the refusal.
set(refused
    "no leap day in 2026|2026-02-29|no day of the calendar"
    "no leap day in a century|2100-02-29|no day of the calendar"
    "a thirteenth month|2026-13-01|no day of the calendar"
    "a month zero|2026-00-10|no day of the calendar"
    "April 31st|2026-04-31|no day of the calendar"
    "a day zero|2026-04-00|no day of the calendar"
    "day first|16/12/2026|not a date as YYYY-MM-DD"
    "no second line||YYYY-MM-DD")
foreach(row IN LISTS refused)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 line)
    list(GET row 2 reason)
    read_date("${line}" result output)
    # CMake wraps an error's text at a width, so where a line breaks follows the path before it.
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    if(result EQUAL 0 OR NOT output MATCHES "${reason}")
        list(APPEND failures "${name}: not refused for \"${reason}\": ${output}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "The release date is misread:\n  ${report}")
endif()
