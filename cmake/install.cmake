# Installs the programs with their companions in one folder, since they find the companions
# beside themselves: on Windows the installation folder itself (Program Files\Dirloom),
# elsewhere <prefix>/lib/dirloom, with links to the programs in <prefix>/bin.
include(GNUInstallDirs)

if(WIN32)
  set(DIRLOOM_INSTALL_DIR .)
else()
  set(DIRLOOM_INSTALL_DIR lib/dirloom)
endif()

# Whichever window this build makes (Qt, or Win32 on Windows) comes with its companions.
set(dirloom_programs dirloom-cli)
if(TARGET dirloom)
  list(APPEND dirloom_programs dirloom)
endif()
install(TARGETS ${dirloom_programs} RUNTIME DESTINATION ${DIRLOOM_INSTALL_DIR})
install(DIRECTORY ${DIRLOOM_SAMPLES}/ DESTINATION ${DIRLOOM_INSTALL_DIR}/Samples)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/Help/ DESTINATION ${DIRLOOM_INSTALL_DIR}/Help)
if(WIN32)
  # The licence in the program folder (and so in the zip and the setup), as a file that
  # opens in Notepad; the Debian package has it in its copyright file.
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${DIRLOOM_INSTALL_DIR} RENAME LICENSE.txt)
endif()

if(TARGET dirloom)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/HAND-M.CUR DESTINATION ${DIRLOOM_INSTALL_DIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/Splash/
          DESTINATION ${DIRLOOM_INSTALL_DIR}/Splash)
endif()

if(NOT WIN32)
  foreach(program IN LISTS dirloom_programs)
    install(CODE "
      set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
      file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
      file(REMOVE \"\${link}\")
      file(CREATE_LINK \"../${DIRLOOM_INSTALL_DIR}/${program}\" \"\${link}\" SYMBOLIC)
      message(STATUS \"Installing: \${link}\")")
  endforeach()
  if(TARGET dirloom)
    # The menu entry, the icon at the sizes desktops ask for, and the software centre's
    # description of the program.
    install(FILES ${PROJECT_SOURCE_DIR}/resources/dirloom.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/dirloom.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
    foreach(size 16 24 32 48 64 128)
      install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/dirloom-${size}.png
              DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
              RENAME dirloom.png)
    endforeach()
    string(TIMESTAMP DIRLOOM_RELEASE_DATE "%Y-%m-%d" UTC)
    set(metainfo ${CMAKE_BINARY_DIR}/share/${DIRLOOM_APPSTREAM_ID}.metainfo.xml)
    configure_file(${PROJECT_SOURCE_DIR}/resources/dirloom.metainfo.xml.in ${metainfo} @ONLY)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  endif()
  include(${PROJECT_SOURCE_DIR}/cmake/man-pages.cmake)
endif()
