# `make package`: a Debian package of what `cmake --install` installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verolune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipe Verolune")
# A team under a reserved domain: no person's name or real address goes into the package.
set(CPACK_PACKAGE_CONTACT "Equipe Verolune <equipe@verolune.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian wraps nothing: each line stays within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "O Verolune converte um personagem de RPG de mesa da 2ª para a 3ª edição
do jogo: uma, duas ou três classes, com a experiência e o bônus de cada
uma. Traz também o verolune-convert, que converte pela linha de comando um
personagem ou um grupo inteiro em CSV.")
# Installed programs carry no debug information; the build tree keeps it.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://verolune.github.io/")
# The Qt and C++ runtime libraries come from the binaries themselves; the font is only looked up
# by name, so no library names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)

# What Debian asks of every package beside its programs, in /usr/share/doc/verolune: the licence
# in the machine-readable copyright format, and the changelog in Debian's format. The package is
# native (no Debian revision: the project packages itself), so the changelog is changelog.gz.
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
verolune_configure_release_text(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog)
install_gzipped(${PROJECT_BINARY_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR})

# The folders CPack makes itself, as the installed ones.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

include(CPack)
