# Installed layout, the same for every prefix:
#   games/vornix or bin/vornix       the starter (see below)
#   libexec/vornix/                  the game program and its launcher
#   share/games/vornix/              the shipped grid tables and intro sound, read-only seeds
#   share/applications, icons, metainfo, man/man6/vornix.6.gz, doc/vornix/{copyright,changelog.gz}
# The shipped files never live in a game folder (${XDG_DATA_HOME:-~/.local/share}/vornix), so
# installing again or uninstalling with --prefix ~/.local leaves the player's grids and scores be.
# Everything belongs to the "game" component, the one the package is made of.
include(GNUInstallDirs)

set(VORNIX_APP_ID org.example.vornix.vornix)
set(VORNIX_PKG_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(VORNIX_LIBEXEC_SUBDIR ${CMAKE_INSTALL_LIBEXECDIR}/vornix)
set(VORNIX_SHIPPED_SUBDIR ${CMAKE_INSTALL_DATADIR}/games/vornix)
set(VORNIX_DOC_SUBDIR ${CMAKE_INSTALL_DATADIR}/doc/vornix)

install(TARGETS vornix RUNTIME DESTINATION ${VORNIX_LIBEXEC_SUBDIR} COMPONENT game)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/launch.sh DESTINATION ${VORNIX_LIBEXEC_SUBDIR} COMPONENT game)

install(FILES
    ${PROJECT_SOURCE_DIR}/data/Level1.dat ${PROJECT_SOURCE_DIR}/data/Level2.dat
    ${PROJECT_SOURCE_DIR}/data/Level3.dat ${PROJECT_SOURCE_DIR}/data/Level4.dat
    ${PROJECT_SOURCE_DIR}/data/sound3.wav
  DESTINATION ${VORNIX_SHIPPED_SUBDIR} COMPONENT game)

install(FILES ${VORNIX_PKG_DIR}/${VORNIX_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/vornix.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${VORNIX_APP_ID}.svg COMPONENT game)
foreach(size 16 32 48 64 128 256)
  install(FILES ${VORNIX_PKG_DIR}/icons/vornix-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${VORNIX_APP_ID}.png COMPONENT game)
endforeach()

# The man page and the changelog go in gzipped, as Debian wants them; -n leaves out the name and
# time stamp so the same source gives the same bytes. Made when the tree is configured (an edit
# of either source configures it again), so any build target can be installed.
set(VORNIX_PKG_BUILD_DIR ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${VORNIX_PKG_BUILD_DIR})
foreach(pair "vornix.6;vornix.6.gz" "changelog;changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 zipped)
  execute_process(COMMAND gzip -9nc ${VORNIX_PKG_DIR}/${source}
    OUTPUT_FILE ${VORNIX_PKG_BUILD_DIR}/${zipped} RESULT_VARIABLE gzip_status)
  if(NOT gzip_status EQUAL 0)
    message(FATAL_ERROR "could not gzip packaging/${source}: ${gzip_status}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VORNIX_PKG_DIR}/${source})
endforeach()
install(FILES ${VORNIX_PKG_BUILD_DIR}/vornix.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)

# The AppStream data names its developer as AppStream 1.0 does (<developer id=...>). AppStream
# before 1.0 (0.16 on Debian 12) knows only <developer_name>, and its software centres would show
# no developer at all: built where appstreamcli is older than 1.0, the data says it that way
# instead. Without appstreamcli the 1.0 form ships.
set(_metainfo ${VORNIX_PKG_DIR}/${VORNIX_APP_ID}.metainfo.xml)
file(READ ${_metainfo} _metainfo_text)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_metainfo})
find_program(VORNIX_APPSTREAMCLI appstreamcli)
set(VORNIX_APPSTREAM_VERSION "")
if(VORNIX_APPSTREAMCLI)
  execute_process(COMMAND ${VORNIX_APPSTREAMCLI} --version OUTPUT_VARIABLE _as_out ERROR_QUIET)
  string(REGEX MATCH "[0-9]+\\.[0-9]+(\\.[0-9]+)?" VORNIX_APPSTREAM_VERSION "${_as_out}")
endif()
if(VORNIX_APPSTREAM_VERSION AND VORNIX_APPSTREAM_VERSION VERSION_LESS 1.0)
  string(REGEX REPLACE "<developer id=\"[^\"]*\">[ \n]*<name>([^<]*)</name>[ \n]*</developer>"
    "<developer_name>\\1</developer_name>" _metainfo_text "${_metainfo_text}")
endif()
file(WRITE ${VORNIX_PKG_BUILD_DIR}/${VORNIX_APP_ID}.metainfo.xml.new "${_metainfo_text}")
configure_file(${VORNIX_PKG_BUILD_DIR}/${VORNIX_APP_ID}.metainfo.xml.new
  ${VORNIX_PKG_BUILD_DIR}/${VORNIX_APP_ID}.metainfo.xml COPYONLY)
install(FILES ${VORNIX_PKG_BUILD_DIR}/${VORNIX_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(FILES ${VORNIX_PKG_DIR}/copyright ${VORNIX_PKG_BUILD_DIR}/changelog.gz
  DESTINATION ${VORNIX_DOC_SUBDIR} COMPONENT game)

# The starter is written at install time, not at configure time, because the prefix is known only
# then: `cmake --install --prefix` and the package (installed under /usr) both choose their own.
# It goes where a game's command belongs: games/ under /usr and /usr/local, the two prefixes that
# have one on every user's PATH; bin/ under any other prefix (~/.local/bin for a per-user install).
set(_vornix_starter_code [==[
  get_filename_component(_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  if(_prefix STREQUAL "/usr" OR _prefix STREQUAL "/usr/local")
    set(_bindir "${_prefix}/games")
  else()
    set(_bindir "${_prefix}/@CMAKE_INSTALL_BINDIR@")
  endif()
  set(_dirs)
  foreach(_dir "@VORNIX_LIBEXEC_SUBDIR@" "@VORNIX_SHIPPED_SUBDIR@")
    if(NOT IS_ABSOLUTE "${_dir}")
      set(_dir "${_prefix}/${_dir}")
    endif()
    list(APPEND _dirs "${_dir}")
  endforeach()
  list(GET _dirs 0 _libexec)
  list(GET _dirs 1 _shipped)
  # Each path goes into the script single-quoted, so blanks or dollars in a prefix stay as they are.
  foreach(_pair "VORNIX_LAUNCHER;${_libexec}/launch.sh" "VORNIX_GAME;${_libexec}/vornix"
      "VORNIX_SHIPPED;${_shipped}")
    list(GET _pair 0 _name)
    list(GET _pair 1 _path)
    string(REPLACE "'" "'\\''" _path "${_path}")
    set(${_name} "'${_path}'")
  endforeach()
  configure_file("@VORNIX_PKG_DIR@/vornix.in" "@VORNIX_PKG_BUILD_DIR@/vornix" @ONLY)
  file(INSTALL DESTINATION "${_bindir}" TYPE PROGRAM FILES "@VORNIX_PKG_BUILD_DIR@/vornix")
]==])
string(CONFIGURE "${_vornix_starter_code}" _vornix_starter_code @ONLY)
install(CODE "${_vornix_starter_code}" COMPONENT game)
