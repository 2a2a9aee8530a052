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
# bytes (gzip -9n, as Debian wants).
function(install_gzipped source destination)
    get_filename_component(name "${source}" NAME)
    set(copy "${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name}")
    add_custom_command(OUTPUT "${copy}.gz"
        COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${copy}"
        COMMAND ${GZIP_PROGRAM} -9nf "${copy}"
        DEPENDS "${source}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER "gzip_${name}" target)
    add_custom_target(${target} ALL DEPENDS "${copy}.gz")
    install(FILES "${copy}.gz" DESTINATION "${destination}")
endfunction()

# A manual page of section 1, in Portuguese as the programs are: <page>.in beside the calling
# CMakeLists.txt, dated with the release (cmake/ProgramVersion.cmake), written as <page> in its
# binary folder.
function(install_manual_page page)
    verolune_configure_release_text("${CMAKE_CURRENT_SOURCE_DIR}/${page}.in" "${CMAKE_CURRENT_BINARY_DIR}/${page}")
    install_gzipped("${CMAKE_CURRENT_BINARY_DIR}/${page}" ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
