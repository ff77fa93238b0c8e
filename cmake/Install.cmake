# Installed layout: the game program and its launcher under libexec/vornix, the shipped tables and
# sound under share/vornix, the bin/vornix starter, the menu entry, icons, AppStream data and man page.
# Everything belongs to the "game" component, the one the package is made of.
include(GNUInstallDirs)

set(VORNIX_APP_ID org.example.vornix.Vornix)
set(VORNIX_PKG_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(VORNIX_LIBEXEC_SUBDIR ${CMAKE_INSTALL_LIBEXECDIR}/vornix)
set(VORNIX_SHIPPED_SUBDIR ${CMAKE_INSTALL_DATADIR}/vornix)

install(TARGETS vornix RUNTIME DESTINATION ${VORNIX_LIBEXEC_SUBDIR} COMPONENT game)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/launch.sh DESTINATION ${VORNIX_LIBEXEC_SUBDIR} COMPONENT game)

install(FILES
    ${PROJECT_SOURCE_DIR}/data/Level1.dat ${PROJECT_SOURCE_DIR}/data/Level2.dat
    ${PROJECT_SOURCE_DIR}/data/Level3.dat ${PROJECT_SOURCE_DIR}/data/Level4.dat
    ${PROJECT_SOURCE_DIR}/data/sound3.wav
  DESTINATION ${VORNIX_SHIPPED_SUBDIR} COMPONENT game)

install(FILES ${VORNIX_PKG_DIR}/${VORNIX_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${VORNIX_PKG_DIR}/${VORNIX_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/vornix.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${VORNIX_APP_ID}.svg COMPONENT game)
foreach(size 16 32 48 64 128 256)
  install(FILES ${VORNIX_PKG_DIR}/icons/vornix-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${VORNIX_APP_ID}.png COMPONENT game)
endforeach()
install(FILES ${VORNIX_PKG_DIR}/vornix.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)

# bin/vornix is written at install time, not at configure time, because the prefix is known only
# then: `cmake --install --prefix` and the package (installed under /usr) both choose their own.
set(_vornix_starter_code [==[
  set(_dirs)
  foreach(_dir "@CMAKE_INSTALL_BINDIR@" "@VORNIX_LIBEXEC_SUBDIR@" "@VORNIX_SHIPPED_SUBDIR@")
    if(NOT IS_ABSOLUTE "${_dir}")
      set(_dir "${CMAKE_INSTALL_PREFIX}/${_dir}")
    endif()
    list(APPEND _dirs "${_dir}")
  endforeach()
  list(GET _dirs 0 _bindir)
  list(GET _dirs 1 _libexec)
  list(GET _dirs 2 _shipped)
  # Each path goes into the script single-quoted, so blanks or dollars in a prefix stay as they are.
  foreach(_pair "VORNIX_LAUNCHER;${_libexec}/launch.sh" "VORNIX_GAME;${_libexec}/vornix"
      "VORNIX_SHIPPED;${_shipped}")
    list(GET _pair 0 _name)
    list(GET _pair 1 _path)
    string(REPLACE "'" "'\\''" _path "${_path}")
    set(${_name} "'${_path}'")
  endforeach()
  configure_file("@VORNIX_PKG_DIR@/vornix.in" "@PROJECT_BINARY_DIR@/packaging/vornix" @ONLY)
  file(INSTALL DESTINATION "${_bindir}" TYPE PROGRAM FILES "@PROJECT_BINARY_DIR@/packaging/vornix")
]==])
string(CONFIGURE "${_vornix_starter_code}" _vornix_starter_code @ONLY)
install(CODE "${_vornix_starter_code}" COMPONENT game)
