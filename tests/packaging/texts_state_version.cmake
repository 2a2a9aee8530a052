# The manual page and the AppStream releases are written by hand; a new version must reach them.
# Run with -DVERSION -DSOURCE_DIR.
string(REPLACE "." "\\." version_pattern "${VERSION}")

file(READ "${SOURCE_DIR}/cli/verolune-convert.1" man_page)
if(NOT man_page MATCHES "\n\\.TH [^\n]*\"Verolune ${version_pattern}\"")
    message(FATAL_ERROR "cli/verolune-convert.1: the .TH line does not name Verolune ${VERSION}")
endif()

set(metainfo_file "${SOURCE_DIR}/app/desktop/io.github.verolune.Verolune.metainfo.xml")
file(READ "${metainfo_file}" metainfo)
if(NOT metainfo MATCHES "<release version=\"${version_pattern}\" date=\"[0-9-]+\"")
    message(FATAL_ERROR "${metainfo_file}: no <release> for version ${VERSION}")
endif()
