# Build step of man-pages.cmake: writes dirloom-cli.1 with help2man, dirloom.1 from its
# page (the window takes no options, so it has no --help to read), both with the sections
# on list files they share, and compresses them and the change log in OUTPUT_DIR.
set(PROJECT_VERSION ${VERSION})
execute_process(
  COMMAND ${HELP2MAN} --no-info --section=1 --manual=User\ Commands
          --source=Dirloom\ ${VERSION}
          --name=create\ many\ folders\ at\ once\ from\ lists\ of\ folder\ paths
          --include=${MAN_DIR}/dirloom-cli.h2m --include=${MAN_DIR}/list-files.h2m
          --output=${OUTPUT_DIR}/dirloom-cli.1 ${CLI}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${CLI}")
endif()
set(pages dirloom-cli.1)

if(WINDOW)
  # help2man's include format marks a section as [NAME]; the page itself wants .SH.
  file(READ ${MAN_DIR}/list-files.h2m shared)
  string(REGEX REPLACE "\n\n+" "\n" shared "${shared}")
  string(REGEX REPLACE "(^|\n)\\[([^]\n]+)\\]" "\\1.SH \"\\2\"" DIRLOOM_MAN_SHARED "${shared}")
  string(STRIP "${DIRLOOM_MAN_SHARED}" DIRLOOM_MAN_SHARED)
  string(TIMESTAMP DIRLOOM_MAN_DATE "%B %Y" UTC)
  configure_file(${MAN_DIR}/dirloom.1.in ${OUTPUT_DIR}/dirloom.1 @ONLY)
  list(APPEND pages dirloom.1)
endif()

# -n leaves the name and time out of the archive, so the same page gives the same bytes.
foreach(file IN LISTS pages ITEMS changelog)
  execute_process(COMMAND ${GZIP} -9nc ${OUTPUT_DIR}/${file}
                  OUTPUT_FILE ${OUTPUT_DIR}/${file}.gz RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
endforeach()
