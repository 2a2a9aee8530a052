# The program's one version: the first line of VERSION at the top of the tree. Reading it makes
# the file a configure dependency, so that after an edit the next build configures again and every
# text that states the version follows.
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
