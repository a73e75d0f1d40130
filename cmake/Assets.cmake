# Lays out share/valdrune/ beside bin/, where the programs look for it. Each folder of assets/ is linked rather than
# copied, so that an edited asset needs no build.

set(VALDRUNE_SHARE ${PROJECT_BINARY_DIR}/share/valdrune)
file(MAKE_DIRECTORY ${VALDRUNE_SHARE}/fonts)

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder ${folders})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${VALDRUNE_SHARE}/${folder} SYMBOLIC)
endforeach()


foreach(face Inter-SemiBold.otf Inter-ExtraBold.otf LeagueSpartan-Black.otf NotoSansArabic-Bold.ttf
             NotoSansHebrew-Bold.ttf NotoSansThai-Bold.ttf NotoSansDevanagari-Bold.ttf)
  find_file(FONT_${face} ${face} PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES opentype/inter opentype/league-spartan truetype/noto NO_DEFAULT_PATH REQUIRED)
  file(COPY_FILE ${FONT_${face}} ${VALDRUNE_SHARE}/fonts/${face} ONLY_IF_DIFFERENT)
endforeach()
add_custom_target(assets COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
                  -DOUTPUT=${VALDRUNE_SHARE}/BuildCommitConfig.json -P ${PROJECT_SOURCE_DIR}/cmake/WriteCommit.cmake)
