# The Debian package, made by CPack from the install rules (scripts/package
# runs it). Its run-time dependencies come from dpkg-shlibdeps (Debian
# package dpkg-dev), which reads the libraries the installed program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QK_PROGRAM_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VELTRIX QK-7720 settings team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jumper settings program for the QK-7720 digital I/O board")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "QK-7720 settings team <qk7720-settings@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps names the libraries' packages; the xcb platform plugin
# that the program chooses comes with libqt6gui6, which is among them.
# On a Wayland desktop the program shows through XWayland, where its popups
# open beside the parts they explain; without it, Qt's Wayland platform
# shows it too, with the popups where the desktop puts them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xwayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
# The summary above is the first line; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Shows a picture of the VELTRIX QK-7720 digital I/O board (two PPIs and an \
82C54 counter/timer). Rings over its jumper blocks and connectors explain each \
part, and two small calculators turn a base address or an IRQ choice into the \
jumpers to close. The program never talks to the card.")

include(CPack)
