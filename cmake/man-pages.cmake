# The manual pages and the change log, compressed as Debian wants them, and the copyright
# file. help2man writes dirloom-cli(1) from the freshly built program's --help, so a build
# without help2man installs no manual pages.
set(dirloom_docs ${CMAKE_BINARY_DIR}/share)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dirloom)

find_program(DIRLOOM_HELP2MAN help2man)
find_program(DIRLOOM_GZIP gzip)
if(NOT DIRLOOM_HELP2MAN OR NOT DIRLOOM_GZIP)
  message(STATUS "help2man or gzip not found: the manual pages are left out")
  return()
endif()

include(${PROJECT_SOURCE_DIR}/cmake/debian-changelog.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
dirloom_debian_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_VERSION} "${DIRLOOM_CONTACT}"
                         ${dirloom_docs}/changelog)

set(dirloom_man ${PROJECT_SOURCE_DIR}/packaging/man)
set(dirloom_pages ${dirloom_docs}/dirloom-cli.1.gz)
set(dirloom_window OFF)
if(TARGET dirloom)
  set(dirloom_window ON)
  list(APPEND dirloom_pages ${dirloom_docs}/dirloom.1.gz)
endif()
add_custom_command(
  OUTPUT ${dirloom_pages} ${dirloom_docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -D CLI=$<TARGET_FILE:dirloom-cli> -D WINDOW=${dirloom_window}
          -D HELP2MAN=${DIRLOOM_HELP2MAN} -D GZIP=${DIRLOOM_GZIP} -D MAN_DIR=${dirloom_man}
          -D OUTPUT_DIR=${dirloom_docs} -D VERSION=${PROJECT_VERSION}
          -P ${PROJECT_SOURCE_DIR}/cmake/make-man-pages.cmake
  DEPENDS dirloom-cli ${dirloom_docs}/changelog ${dirloom_man}/dirloom.1.in
          ${dirloom_man}/dirloom-cli.h2m ${dirloom_man}/list-files.h2m
          ${PROJECT_SOURCE_DIR}/cmake/make-man-pages.cmake
  COMMENT "Writing the manual pages"
  VERBATIM)
add_custom_target(dirloom_man_pages ALL DEPENDS ${dirloom_pages} ${dirloom_docs}/changelog.gz)

install(FILES ${dirloom_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${dirloom_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dirloom)
