# The help every face shows is the folder help/ at the top of the tree: its pages, what they link
# (the style sheet), and verolune.json, their contents and index, in Portuguese; each other
# language is a folder of the same pages under the same names, with its own verolune.json (en/).
# Every file in the folder belongs to the help, so a new page is its file (and its topic in each
# verolune.json), and no face keeps a list of them.
#
# verolune_help_files(<variable>) sets <variable> to the files' paths relative to help/ (en/...
# for English), sorted, and makes the folder's listing a configure dependency: a file added or
# removed configures the build again.
set(VEROLUNE_HELP_DIR ${CMAKE_CURRENT_LIST_DIR}/../help)
cmake_path(NORMAL_PATH VEROLUNE_HELP_DIR)

function(verolune_help_files out)
    file(GLOB_RECURSE files LIST_DIRECTORIES false CONFIGURE_DEPENDS RELATIVE ${VEROLUNE_HELP_DIR}
        ${VEROLUNE_HELP_DIR}/*)
    # An editor's hidden files are no part of it.
    list(FILTER files EXCLUDE REGEX "(^|/)\\.")
    list(SORT files)
    if(NOT "verolune.json" IN_LIST files)
        message(FATAL_ERROR "${VEROLUNE_HELP_DIR} has no verolune.json")
    endif()
    set(${out} ${files} PARENT_SCOPE)
endfunction()
