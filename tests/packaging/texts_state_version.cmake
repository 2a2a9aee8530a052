# The manual pages, the AppStream releases and the package's changelog are written by hand; a new
# version must reach them.
# Run with -DVERSION -DSOURCE_DIR.
string(REPLACE "." "\\." version_pattern "${VERSION}")

foreach(page IN ITEMS cli/verolune-convert.1 app/verolune.1)
    file(READ "${SOURCE_DIR}/${page}" man_page)
    if(NOT man_page MATCHES "\n\\.TH [^\n]*\"Verolune ${version_pattern}\"")
        message(FATAL_ERROR "${page}: the .TH line does not name Verolune ${VERSION}")
    endif()
endforeach()

file(STRINGS "${SOURCE_DIR}/packaging/changelog" changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^verolune \\(${version_pattern}\\) ")
    message(FATAL_ERROR "packaging/changelog: the top entry is not version ${VERSION}: ${changelog_top}")
endif()

set(metainfo_file "${SOURCE_DIR}/app/desktop/io.github.verolune.verolune.metainfo.xml")
file(READ "${metainfo_file}" metainfo)
if(NOT metainfo MATCHES "<release version=\"${version_pattern}\" date=\"[0-9-]+\"")
    message(FATAL_ERROR "${metainfo_file}: no <release> for version ${VERSION}")
endif()
