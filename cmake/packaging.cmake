# What the packages say about Dirloom, and how they are made: on Linux a Debian package
# through CPack (cpack -G DEB in the build folder), on Windows an installer and a portable
# zip (the windows_packages target). The version is project()'s everywhere.
set(DIRLOOM_VENDOR Kestrova)  # as in the Windows version resource
set(DIRLOOM_CONTACT "Dirloom maintainers <support@dirloom.example>")
set(DIRLOOM_HOMEPAGE "https://dirloom.example/")
set(DIRLOOM_APPSTREAM_ID example.dirloom.Dirloom)
set(DIRLOOM_SUMMARY "create many folders at once from lists in text files")

if(WIN32)
  # Stages the installed program folder, then makes the setup program and the zip from it,
  # in <build>/packages. Build the programs first.
  find_program(DIRLOOM_MAKENSIS makensis)
  add_custom_target(windows_packages
    COMMAND ${CMAKE_COMMAND} -D BUILD_DIR=${CMAKE_BINARY_DIR}
            -D OUTPUT_DIR=${CMAKE_BINARY_DIR}/packages -D MAKENSIS=${DIRLOOM_MAKENSIS}
            -D SOURCE_DIR=${PROJECT_SOURCE_DIR} -D VERSION=${PROJECT_VERSION}
            -D VENDOR=${DIRLOOM_VENDOR} -D HOMEPAGE=${DIRLOOM_HOMEPAGE}
            -P ${PROJECT_SOURCE_DIR}/cmake/windows-packages.cmake
    COMMENT "Making the Windows installer and zip"
    VERBATIM)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME dirloom)
  set(CPACK_PACKAGE_VENDOR ${DIRLOOM_VENDOR})
  set(CPACK_PACKAGE_CONTACT ${DIRLOOM_CONTACT})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${DIRLOOM_SUMMARY})
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "Dirloom reads lists of folder paths, one per line, from text files and
creates every listed folder that is missing, parents first. It never deletes,
moves or overwrites anything.

This package holds the desktop program dirloom, where list files are gathered
and previewed, and dirloom-cli, which runs the same creation from scripts and
has a dry run. Lists written on Windows, with drive letters, work through a
map of drives to folders.")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DIRLOOM_HOMEPAGE})
  # The libraries the binaries link, as dpkg-shlibdeps finds them; the help page and the
  # sample folder open with the desktop's default programs.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
  set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
  set(CPACK_SOURCE_GENERATOR "")
  include(CPack)
endif()
