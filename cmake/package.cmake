# `make package`: a Debian package of what `cmake --install` installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "The Zorvelle developers <maintainers@zorvelle.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small launcher for programs and text files")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # zorvelle_2.1-1_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZORV_HOMEPAGE})
# The library dependencies come from the binary itself (dpkg-shlibdeps), plus Qt's X11 platform
# plugin, which the binary loads at run time. The fonts that the windows are drawn with are
# recommended: without them fontconfig picks others.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-urw-base35, fonts-symbola")
# The long description; CPack puts the summary above it and indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zorvelle shows the machine's drives, directories and files in one window.
A click on a file puts its full path into the path field; from there the
file is started as a program or read as text in a reader window.

The reader opens large text files quickly (100 MB in a fraction of a
second) and keeps lines of millions of characters legible. Zorvelle writes
nothing and keeps no state between runs.")

include(CPack)
