# The Debian package, made with `cpack -G DEB` from a build tree: the "game" component installed
# under /usr. The shared libraries it needs are computed by dpkg-shlibdeps; the two font packages
# are named by hand, as no linker sees a font.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vornix makers")
set(CPACK_PACKAGE_CONTACT "The Vornix makers <${VORNIX_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: rebuild a hidden pattern of four motifs")
# Control file lines stay under 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A board of six by six cells hides a pattern made of four motifs. Drag the"
  "motifs onto the cells to rebuild it, peek under a cell with a hint when"
  "stuck, and click the bulb when done: right cells score, wrong ones and the"
  "minutes on the clock cost. Four levels, a top ten per level, a grid editor,"
  "and English or French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};game;/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vornix.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound library is opened by name when the first sound plays, and Qt's SVG image plugin when a
# scaled screen needs an icon at a size not baked in, so shlibdeps sees neither. The plugin is in
# libqt6svg6 on Debian 12 and in a package of its own (qt6-svg-plugins) from Debian 13 on: the
# package named is the one that holds the plugin on the machine the .deb is built on.
set(VORNIX_SVG_PLUGIN_PACKAGE "" CACHE STRING
  "Debian package of Qt's SVG image plugin for the .deb's Depends (empty: asked of dpkg)")
if(NOT VORNIX_SVG_PLUGIN_PACKAGE)
  if(TARGET Qt6::QSvgPlugin)
    get_target_property(_svg_plugin Qt6::QSvgPlugin LOCATION)
  else()
    set(_svg_plugin "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/imageformats/libqsvg.so")
  endif()
  execute_process(COMMAND dpkg-query -S "${_svg_plugin}"
    OUTPUT_VARIABLE _svg_owner RESULT_VARIABLE _svg_rc ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(_svg_rc EQUAL 0 AND _svg_owner MATCHES "^([a-z0-9][a-z0-9.+-]*)(:[a-z0-9]+)?: ")
    set(VORNIX_SVG_PLUGIN_PACKAGE "${CMAKE_MATCH_1}")
  else()
    message(WARNING "No Debian package holds Qt's SVG image plugin (${_svg_plugin}): the .deb "
      "will not depend on it, and its icons will be blank on a scaled screen. "
      "tools/deps.sh play installs it.")
  endif()
endif()
set(_depends libsdl2-2.0-0 ${VORNIX_SVG_PLUGIN_PACKAGE} fonts-gamaliel fonts-liberation2)
list(JOIN _depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Only the binary package: the source tree is shared with git.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
