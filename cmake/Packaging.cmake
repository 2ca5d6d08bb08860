# A Debian package of the installed program: cpack in the build folder.
set(CPACK_PACKAGE_NAME cromohm)
set(CPACK_PACKAGE_VENDOR "${CROMOHM_COMPANY}")
set(CPACK_PACKAGE_CONTACT "${CROMOHM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
Cromohm decodifica el código de colores de un resistor de cuatro franjas.
Se elige el color de cada franja en cuatro listas desplegables; el programa
pinta las franjas sobre el dibujo de un resistor y muestra al instante el
valor nominal en ohmios, kiloohmios y megaohmios, junto con la tolerancia.

Pensado para técnicos en electrónica. La interfaz está en castellano.]])
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.org/")
# The libraries come from shlibdeps; the faces that stand in for the form's
# fonts (Symbol's included) make the window look as designed, and Qt's own texts come in Spanish.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2 | fonts-liberation, fonts-dejavu-core, fonts-urw-base35, qt6-translations-l10n")
# Qt reads WebP photos with its extra image formats.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins")
include(CPack)
