# Installs the build into PREFIX and checks that each installed file is where a
# desktop looks for it and says what it must.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/zendro
    bin/zendro-cli
    bin/zendro-pdf
    bin/zendro-trend
    lib/zendro/modules/zendro-print.so
    lib/zendro/modules/zendro-season.so
    share/applications/zendro.desktop
    share/icons/hicolor/scalable/apps/zendro.svg
    share/icons/hicolor/48x48/apps/zendro.png
    share/mime/packages/zendro.xml
    share/doc/zendro/Readme.txt
    share/doc/zendro/copyright
    share/doc/zendro/changelog.gz
    share/man/man1/zendro.1.gz
    share/man/man1/zendro-cli.1.gz
    share/man/man1/zendro-pdf.1.gz
    share/man/man1/zendro-trend.1.gz
    share/zendro/translations/zendro_en.qm)
foreach(path ${expected})
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
foreach(program zendro zendro-cli zendro-pdf zendro-trend)
  execute_process(COMMAND test -x "${PREFIX}/bin/${program}" RESULT_VARIABLE executable)
  if(NOT executable EQUAL 0)
    message(FATAL_ERROR "not executable: bin/${program}")
  endif()
endforeach()

# Text the desktop relies on: the entry starts the program with the chosen
# files and names both MIME types, which the package defines with their globs.
function(expect_contains path)
  file(READ "${PREFIX}/${path}" content)
  foreach(text ${ARGN})
    string(FIND "${content}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${path} lacks: ${text}")
    endif()
  endforeach()
endfunction()
expect_contains(share/applications/zendro.desktop "Exec=zendro %F" "Icon=zendro"
                "MimeType=application/x-zendro-hit;application/x-zendro-hgr;" "\nKeywords=")
expect_contains(share/mime/packages/zendro.xml "type=\"application/x-zendro-hit\""
                "pattern=\"*.hit\"" "pattern=\"*.HIT\"" "type=\"application/x-zendro-hgr\""
                "pattern=\"*.hgr\"" "pattern=\"*.HGR\"")
expect_contains(share/doc/zendro/Readme.txt "Zendro  Version ${VERSION}\n" "Ctrl+N")
expect_contains(share/doc/zendro/copyright
                "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
                "\nFiles: *\nCopyright: " "\nLicense: ")

# Manual pages and the change log are compressed as Debian keeps them: gzip's
# best compression (extra flags 02), without a file name or time stamp (flags
# and time 0), so that the same sources give the same bytes.
foreach(path share/doc/zendro/changelog.gz share/man/man1/zendro.1.gz
             share/man/man1/zendro-cli.1.gz share/man/man1/zendro-pdf.1.gz)
  file(READ "${PREFIX}/${path}" header LIMIT 9 HEX)
  if(NOT header STREQUAL "1f8b08000000000002")
    message(FATAL_ERROR "${path} is not gzip -9n: ${header}")
  endif()
endforeach()

# The 48 pixel icon is a PNG of that size.
file(READ "${PREFIX}/share/icons/hicolor/48x48/apps/zendro.png" header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d4948445200000030" OR
   NOT header MATCHES "00000030$")
  message(FATAL_ERROR "the 48 pixel icon is not a 48 x 48 PNG: ${header}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
