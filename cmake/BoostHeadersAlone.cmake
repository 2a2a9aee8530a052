# Boost is header-only here. A cross toolchain's own tree (Emscripten's, MinGW-w64's) has none, so
# the builds for the web and for Windows take the machine's headers, through a folder that holds
# nothing but them: the rest of the machine's include folder would shadow the cross compiler's C
# library.
#
# verolune_boost_headers_alone(<variable>) makes the folder in the build tree and sets <variable>
# to it.
function(verolune_boost_headers_alone out)
    find_path(VEROLUNE_HOST_BOOST_INCLUDE boost/version.hpp PATHS /usr/local/include /usr/include
        NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
    set(folder ${CMAKE_BINARY_DIR}/boost-include)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${VEROLUNE_HOST_BOOST_INCLUDE}/boost ${folder}/boost SYMBOLIC)
    set(${out} ${folder} PARENT_SCOPE)
endfunction()
