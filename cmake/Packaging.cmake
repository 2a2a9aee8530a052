# `make package`: a Debian package of what `cmake --install` installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verolune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipe Verolune")
set(CPACK_PACKAGE_CONTACT "Equipe Verolune")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "O Verolune converte um personagem de RPG de mesa da 2ª para a 3ª edição do jogo:
uma, duas ou três classes, com a experiência e o bônus de cada uma. Traz também o
verolune-convert, que converte pela linha de comando um personagem ou um grupo
inteiro em CSV.")
# Installed programs carry no debug information; the build tree keeps it.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Equipe Verolune")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The Qt and C++ runtime libraries come from the binaries themselves; the font is only looked up
# by name, so no library names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)

include(CPack)
