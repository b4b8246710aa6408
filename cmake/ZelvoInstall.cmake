# What `cmake --install` lays out on Linux, under the prefix:
#   lib/zelvo/zelvo, lib/zelvo/data/app.so  the runner and, beside it, the application library
#                                           where the runner loads it from
#   lib/zelvo/data/microphone.so            the microphone, which voice search loads when it
#                                           first listens
#   bin/zelvo                               a link to the runner
#   share/applications, share/metainfo      the desktop entry and the AppStream metadata
#   share/icons/hicolor/NxN/apps            the window icon at each of the theme's sizes
#   share/doc/zelvo/fonts                   the licences of the bundled fonts
# The desktop entry, the metadata and the icons are named by the application id.
include(GNUInstallDirs)

set(ZELVO_APP_ID app.zelvo.player)
set(zelvo_private_dir "${CMAKE_INSTALL_LIBDIR}/zelvo")

# The program and its library are installed stripped, as `cmake --install --strip` would: their
# symbols and any debugging information stay in the build folder.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS zelvo RUNTIME DESTINATION "${zelvo_private_dir}")
install(TARGETS zelvo_app_product zelvo_microphone LIBRARY DESTINATION "${zelvo_private_dir}/data")

# The runner finds its library through its own resolved path, so bin/ holds a link rather than a
# copy: a relative one, made in the build folder and installed as it is.
file(RELATIVE_PATH zelvo_runner_target "${CMAKE_INSTALL_FULL_BINDIR}"
  "${CMAKE_INSTALL_FULL_LIBDIR}/zelvo/zelvo")
set(zelvo_runner_link "${PROJECT_BINARY_DIR}/install/zelvo")
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/install")
file(CREATE_LINK "${zelvo_runner_target}" "${zelvo_runner_link}" SYMBOLIC)
install(FILES "${zelvo_runner_link}" DESTINATION "${CMAKE_INSTALL_BINDIR}")

set(zelvo_packaging_dir "${PROJECT_SOURCE_DIR}/packaging")
install(FILES "${zelvo_packaging_dir}/${ZELVO_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${zelvo_packaging_dir}/${ZELVO_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The runner draws its icon at build time; the sizes that the hicolor theme has folders for go there.
get_directory_property(zelvo_icon_dir DIRECTORY runner DEFINITION zelvo_icon_dir)
get_directory_property(zelvo_icon_sizes DIRECTORY runner DEFINITION zelvo_icon_sizes)
set(hicolor_sizes 16 22 24 32 36 48 64 72 96 128 192 256 512)
foreach(size IN LISTS zelvo_icon_sizes)
  if(size IN_LIST hicolor_sizes)
    install(FILES "${zelvo_icon_dir}/zelvo-${size}.png"
      DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
      RENAME "${ZELVO_APP_ID}.png")
  endif()
endforeach()

file(GLOB zelvo_font_licences "${PROJECT_SOURCE_DIR}/assets/fonts/OFL-*.txt")
install(FILES ${zelvo_font_licences} "${PROJECT_SOURCE_DIR}/assets/fonts/README.md"
  DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/zelvo/fonts")
