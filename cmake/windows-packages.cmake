# Build step of the windows_packages target. Installs the build into OUTPUT_DIR/Dirloom,
# the program folder as a user gets it, writes the lists of its files for the installer
# (so that the uninstaller removes exactly those and nothing a user put beside them), and
# makes Dirloom-VERSION-setup.exe with makensis and Dirloom-VERSION-windows.zip. EXTRA_FILE,
# when given, is put into the program folder too (the test of an upgrade installs a build
# that shipped one more file, then the next one).
if(NOT MAKENSIS)
  message(FATAL_ERROR "makensis was not found: install the Debian package nsis")
endif()
set(stage ${OUTPUT_DIR}/Dirloom)
set(lists ${OUTPUT_DIR}/nsis)
file(REMOVE_RECURSE ${OUTPUT_DIR})
file(MAKE_DIRECTORY ${lists})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage} --strip
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Installing ${BUILD_DIR} into ${stage} failed")
endif()
if(EXTRA_FILE)
  file(COPY ${EXTRA_FILE} DESTINATION ${stage})
endif()

# An entry of the stage as the installer writes it: "$" starts a variable there, and
# folders are separated by "\".
function(nsis_path out entry)
  string(REPLACE "$" "$$" entry "${entry}")
  string(REPLACE "/" "\\" entry "${entry}")
  if(entry STREQUAL "")
    set(${out} "$INSTDIR" PARENT_SCOPE)
  else()
    set(${out} "$INSTDIR\\${entry}" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${stage} ${stage}/*)
list(SORT entries)
set(folders "")
set(install "")
set(uninstall "")
set(current "")
foreach(entry IN LISTS entries)
  nsis_path(target "${entry}")
  if(IS_DIRECTORY ${stage}/${entry})
    list(PREPEND folders "${target}")  # the deepest first, for the uninstaller
  else()
    get_filename_component(folder "${entry}" DIRECTORY)
    nsis_path(out "${folder}")
    if(NOT out STREQUAL current)
      string(APPEND install "SetOutPath \"${out}\"\n")
      set(current "${out}")
    endif()
    string(REPLACE "$" "$$" source "${stage}/${entry}")
    string(APPEND install "File \"${source}\"\n")
    string(APPEND uninstall "Delete \"${target}\"\n")
  endif()
endforeach()
foreach(folder IN LISTS folders)
  string(APPEND uninstall "RMDir \"${folder}\"\n")
endforeach()
string(APPEND install "SetOutPath \"$INSTDIR\"\n")
file(WRITE ${lists}/install.nsh "${install}")
file(WRITE ${lists}/uninstall.nsh "${uninstall}")

set(setup ${OUTPUT_DIR}/Dirloom-${VERSION}-setup.exe)
execute_process(
  COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DVENDOR=${VENDOR} -DHOMEPAGE=${HOMEPAGE}
          -DSTAGE=${stage} -DLISTS=${lists} -DOUTFILE=${setup}
          -DICON=${SOURCE_DIR}/resources/windows/dirloom.ico
          ${SOURCE_DIR}/packaging/windows/dirloom.nsi
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "makensis failed")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf Dirloom-${VERSION}-windows.zip --format=zip Dirloom
  WORKING_DIRECTORY ${OUTPUT_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Zipping ${stage} failed")
endif()
message(STATUS "Made ${setup} and ${OUTPUT_DIR}/Dirloom-${VERSION}-windows.zip")
