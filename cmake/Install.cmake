# The game finds its assets from the place of its program, so the installed tree works under any prefix.

install(TARGETS valdrune DESTINATION bin)
install(DIRECTORY assets/ ${VALDRUNE_SHARE}/fonts DESTINATION share/valdrune)
install(FILES ${VALDRUNE_SHARE}/BuildCommitConfig.json DESTINATION share/valdrune OPTIONAL)
# The desktop entry names the program where it was installed, which need not be on the PATH.
install(CODE "set(VALDRUNE_DESKTOP_ENTRY \"${CMAKE_CURRENT_SOURCE_DIR}/packaging/valdrune.desktop\")")
install(CODE [[
  file(READ "${VALDRUNE_DESKTOP_ENTRY}" entry)
  string(REPLACE "Exec=valdrune" "Exec=\"${CMAKE_INSTALL_PREFIX}/bin/valdrune\"" entry "${entry}")
  set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/valdrune.desktop")
  message(STATUS "Installing: ${installed}")
  file(WRITE "${installed}" "${entry}")
]])
install(FILES assets/icons/robot.svg DESTINATION share/icons/hicolor/scalable/apps RENAME valdrune.svg)
# What software centres list, beside the desktop entry that it names.
install(FILES packaging/com.quorvexgames.valdrune.metainfo.xml DESTINATION share/metainfo)

foreach(package fonts-inter fonts-league-spartan fonts-noto-core)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/valdrune RENAME ${package}-licence.txt)
endforeach()
