# The program's one release: VERSION at the top of the tree holds its version on the first line and
# its date (YYYY-MM-DD) on the second. Reading it makes the file a configure dependency, so that
# after an edit the next build configures again and every text that states the release follows:
# the about window, the manual pages, the AppStream metainfo and the package's changelog.
#
# A new release changes both lines. The texts keep their history by hand: the changelog's entry and
# the metainfo's <release> that held the placeholders get the old version and date written out,
# and a new top entry with the placeholders goes above them (packaging/changelog.in,
# app/desktop/io.github.verolune.verolune.metainfo.xml.in).
set(VEROLUNE_VERSION_FILE ${CMAKE_CURRENT_LIST_DIR}/../VERSION)
cmake_path(NORMAL_PATH VEROLUNE_VERSION_FILE)

# verolune_read_version(<variable>)
function(verolune_read_version out)
    file(STRINGS ${VEROLUNE_VERSION_FILE} version LIMIT_COUNT 1)
    if(NOT version MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+(\\.[0-9]+)?$")
        message(FATAL_ERROR "${VEROLUNE_VERSION_FILE}: \"${version}\" is not a version")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VEROLUNE_VERSION_FILE})
    set(${out} ${version} PARENT_SCOPE)
endfunction()

# verolune_read_release_date(<variable>) sets <variable> to the date as VERSION gives it
# (2026-12-16), <variable>_SHOWN as the about window shows it (16/12/2026) and <variable>_DEBIAN as
# a Debian changelog's trailer gives it (Wed, 16 Dec 2026 12:00:00 +0000): noon in UTC, the same
# day wherever the reader is.
function(verolune_read_release_date out)
    file(STRINGS ${VEROLUNE_VERSION_FILE} lines LIMIT_COUNT 2)
    list(LENGTH lines count)
    if(count LESS 2)
        message(FATAL_ERROR "${VEROLUNE_VERSION_FILE}: no second line with the release date (YYYY-MM-DD)")
    endif()
    list(GET lines 1 date)
    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "${VEROLUNE_VERSION_FILE}: \"${date}\" is not a date as YYYY-MM-DD")
    endif()
    set(year_text ${CMAKE_MATCH_1})
    set(month_text ${CMAKE_MATCH_2})
    set(day_text ${CMAKE_MATCH_3})
    # As numbers, without the leading zeros.
    math(EXPR year "1${year_text} - 10000")
    math(EXPR month "1${month_text} - 100")
    math(EXPR day "1${day_text} - 100")
    set(month_days 31 28 31 30 31 30 31 31 30 31 30 31)
    math(EXPR by_4 "${year} % 4")
    math(EXPR by_100 "${year} % 100")
    math(EXPR by_400 "${year} % 400")
    if(by_4 EQUAL 0 AND (NOT by_100 EQUAL 0 OR by_400 EQUAL 0))
        list(REMOVE_AT month_days 1)
        list(INSERT month_days 1 29)
    endif()
    if(month LESS 1 OR month GREATER 12 OR day LESS 1)
        message(FATAL_ERROR "${VEROLUNE_VERSION_FILE}: ${date} is no day of the calendar")
    endif()
    math(EXPR month_index "${month} - 1")
    list(GET month_days ${month_index} last_day)
    if(day GREATER last_day)
        message(FATAL_ERROR "${VEROLUNE_VERSION_FILE}: ${date} is no day of the calendar")
    endif()
    # The day of the week by Sakamoto's method, 0 for Sunday: January and February count as the
    # months of the year before.
    set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    list(GET month_offsets ${month_index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    list(GET weekdays ${weekday} weekday_name)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET months ${month_index} month_name)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VEROLUNE_VERSION_FILE})
    set(${out} ${date} PARENT_SCOPE)
    set(${out}_SHOWN "${day_text}/${month_text}/${year_text}" PARENT_SCOPE)
    set(${out}_DEBIAN "${weekday_name}, ${day_text} ${month_name} ${year_text} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# verolune_configure_release_text(<template> <output>) writes a text that states the release, with
# @VEROLUNE_VERSION@, @VEROLUNE_RELEASE_DATE@ and its _SHOWN and _DEBIAN forms filled in.
function(verolune_configure_release_text template output)
    verolune_read_version(VEROLUNE_VERSION)
    verolune_read_release_date(VEROLUNE_RELEASE_DATE)
    configure_file(${template} ${output} @ONLY)
endfunction()
