# Runs Debian's own package checker on the package the package test built, pedantic tags included;
# an error or a warning fails, and the whole report is shown either way.
# Run with -DWORK_DIR (the package test's) -DVERSION.
find_program(LINTIAN lintian)
if(NOT LINTIAN)
    message(FATAL_ERROR "lintian is not installed: tools/install-deps installs it")
endif()
file(GLOB packages "${WORK_DIR}/verolune_${VERSION}_*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one verolune_${VERSION}_<arch>.deb in ${WORK_DIR}, found: ${packages}")
endif()

# No user's lintian settings or LINTIAN_* variables: every machine checks the same way.
execute_process(
    COMMAND "${LINTIAN}" --no-cfg --ignore-lintian-env --pedantic --display-info
        --fail-on error,warning "${packages}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE report
    ERROR_VARIABLE errors)
message(STATUS "lintian: ${result}\n${report}${errors}")
if(NOT result EQUAL 0 OR report MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian found errors or warnings in ${packages}")
endif()
