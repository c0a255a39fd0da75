# Installs the programs with their companions in one folder, <prefix>/lib/dirloom, since
# they find the companions beside themselves; <prefix>/bin gets links to the programs.
include(GNUInstallDirs)

if(WIN32)
  set(DIRLOOM_INSTALL_DIR ${CMAKE_INSTALL_BINDIR})
else()
  set(DIRLOOM_INSTALL_DIR lib/dirloom)
endif()

set(dirloom_programs dirloom-cli)
if(DIRLOOM_BUILD_GUI)
  list(APPEND dirloom_programs dirloom)
endif()
install(TARGETS ${dirloom_programs} RUNTIME DESTINATION ${DIRLOOM_INSTALL_DIR})
install(DIRECTORY ${DIRLOOM_SAMPLES}/ DESTINATION ${DIRLOOM_INSTALL_DIR}/Samples)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/Help/ DESTINATION ${DIRLOOM_INSTALL_DIR}/Help)

if(DIRLOOM_BUILD_GUI)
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
  if(DIRLOOM_BUILD_GUI)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/dirloom.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/dirloom.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
  endif()
endif()
