# Lays out share/valdrune/ beside bin/, where the programs look for it. Each folder of assets/ is linked rather than
# copied, so that an edited asset needs no build.

set(VALDRUNE_SHARE ${PROJECT_BINARY_DIR}/share/valdrune)
file(MAKE_DIRECTORY ${VALDRUNE_SHARE}/fonts)

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder ${folders})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${VALDRUNE_SHARE}/${folder} SYMBOLIC)
endforeach()

add_custom_target(assets)
