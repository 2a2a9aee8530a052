# Writes the service worker: every file of the site (SITE) but the @2x artwork, into the template's list, and a version
# that changes whenever any of them does.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
# The artwork for sharper screens is kept on a page's request (see the template).
list(FILTER files EXCLUDE REGEX "@2x")
list(SORT files)
set(hashes "")
set(quoted "'./'")
foreach(file ${files})
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND hashes "${file} ${hash}\n")
    string(APPEND quoted ",\n    '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES "\n    ${quoted},\n")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
