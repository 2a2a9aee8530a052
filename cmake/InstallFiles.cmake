# How the programs and their manual pages are installed, shaped as Debian's own packages are.

# Folders as Debian wants them, whatever the umask of whoever builds the package: otherwise two
# builds of one commit differ in the package's folder modes.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# A program in the binary folder. Plain strip keeps the compilers' .comment notes, which Debian's
# packages drop; the build tree's copy loses them too, as nothing reads them.
function(install_program target)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:${target}> VERBATIM)
    endif()
endfunction()

find_program(GZIP_PROGRAM gzip REQUIRED)

# A file installed gzip-compressed, with no name or time in the header so two builds give the same
# bytes (gzip -9n, as Debian wants). Files of one name in two folders (a page and its translation)
# are told apart by the source's folder.
function(install_gzipped source destination)
    get_filename_component(name "${source}" NAME)
    file(RELATIVE_PATH folder "${CMAKE_BINARY_DIR}" "${source}")
    get_filename_component(folder "${folder}" DIRECTORY)
    set(copy "${CMAKE_CURRENT_BINARY_DIR}/gzipped/${folder}/${name}")
    add_custom_command(OUTPUT "${copy}.gz"
        COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${copy}"
        COMMAND ${GZIP_PROGRAM} -9nf "${copy}"
        DEPENDS "${source}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER "gzip_${folder}_${name}" target)
    add_custom_target(${target} ALL DEPENDS "${copy}.gz")
    install(FILES "${copy}.gz" DESTINATION "${destination}")
endfunction()

# A manual page of section 1: <page>.in beside the calling CMakeLists.txt, dated with the release
# (cmake/ProgramVersion.cmake), written as <page> in its binary folder. It is in Portuguese, the
# programs' own language, and goes where man looks under every locale that has no page of its own:
# C, POSIX, pt_BR, pt_PT, fr_FR. install_manual_page(<page> LANGUAGE en) installs the translation
# in <language>/<page>.in instead, under the manual's <language>/ folder, which man reads under
# every locale of that language (en_US.UTF-8, en_GB).
function(install_manual_page page)
    cmake_parse_arguments(PARSE_ARGV 1 MANUAL "" "LANGUAGE" "")
    set(folder "")
    set(destination ${CMAKE_INSTALL_MANDIR}/man1)
    if(MANUAL_LANGUAGE)
        set(folder "${MANUAL_LANGUAGE}/")
        set(destination ${CMAKE_INSTALL_MANDIR}/${MANUAL_LANGUAGE}/man1)
    endif()
    verolune_configure_release_text(
        "${CMAKE_CURRENT_SOURCE_DIR}/${folder}${page}.in" "${CMAKE_CURRENT_BINARY_DIR}/${folder}${page}")
    install_gzipped("${CMAKE_CURRENT_BINARY_DIR}/${folder}${page}" ${destination})
endfunction()
