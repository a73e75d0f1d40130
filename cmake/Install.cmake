# The game finds its assets from the place of its program, so the installed tree works under any prefix.

install(TARGETS valdrune DESTINATION bin)
install(DIRECTORY assets/ ${VALDRUNE_SHARE}/fonts DESTINATION share/valdrune)
install(FILES ${VALDRUNE_SHARE}/BuildCommitConfig.json DESTINATION share/valdrune OPTIONAL)
install(FILES packaging/valdrune.desktop DESTINATION share/applications)
install(FILES assets/icons/robot.svg DESTINATION share/icons/hicolor/scalable/apps RENAME valdrune.svg)

foreach(package fonts-inter fonts-league-spartan fonts-noto-core)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/valdrune RENAME ${package}-licence.txt)
endforeach()
