# Install rules, shared by `cmake --install` and the Debian package (debian/rules).
#
#   <prefix>/bin/vell                                    the program
#   <prefix>/share/vell/Data/Particle.bmp                the brush sprite, read as "Data/Particle.bmp"
#   <prefix>/share/applications/<id>.desktop             starts the program in <prefix>/share/vell
#   <prefix>/share/metainfo/<id>.metainfo.xml            AppStream: what software centres list
#   <prefix>/share/icons/hicolor/NxN/apps/vell.png       16-64 from icon 128, 128 and 256 from the SVG
#   <prefix>/share/icons/hicolor/scalable/apps/vell.svg  the scalable icon
#   <prefix>/share/man/man1/vell.1.gz                    the manual page
#   <prefix>/share/doc/vell/                             the user guide and its screenshot
#
# The program resolves its sprite against the current directory, so the desktop entry
# sets the working directory to where Data/ was installed. The entry is written at
# install time, because the prefix is only known then.

include(GNUInstallDirs)

# VELL_APP_ID (the top-level CMakeLists.txt) names the desktop entry and the metainfo.
set(VELL_DATA_DESTINATION "${CMAKE_INSTALL_DATADIR}/vell")
set(VELL_DOC_DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/vell")
set(VELL_ICON_SIZES 16 22 24 32 48 64)
set(VELL_LARGE_ICON_SIZES 128 256)

install(TARGETS vell RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${PROJECT_SOURCE_DIR}/Data/Particle.bmp" DESTINATION "${VELL_DATA_DESTINATION}/Data")
install(FILES "${PROJECT_SOURCE_DIR}/docs/user-guide.md" "${PROJECT_SOURCE_DIR}/docs/screenshot.png"
        DESTINATION "${VELL_DOC_DESTINATION}")

# --- icons: the small sizes scaled from icon 128, the large ones rendered from the SVG ---
set(vell_icon_root "${PROJECT_BINARY_DIR}/packaging/hicolor")
set(vell_icon_outputs "")
foreach(size IN LISTS VELL_ICON_SIZES)
  list(APPEND vell_icon_outputs "${vell_icon_root}/${size}x${size}/apps/vell.png")
endforeach()
add_custom_command(
  OUTPUT ${vell_icon_outputs}
  COMMAND vell_icon_sizes "${PROJECT_SOURCE_DIR}/app/icons/vell.ico" "${vell_icon_root}" vell ${VELL_ICON_SIZES}
  DEPENDS vell_icon_sizes "${PROJECT_SOURCE_DIR}/app/icons/vell.ico"
  COMMENT "Scaling icon 128 to the hicolor icon sizes"
  VERBATIM)

find_program(VELL_RSVG_CONVERT rsvg-convert REQUIRED)
set(vell_svg "${PROJECT_SOURCE_DIR}/app/icons/vell.svg")
foreach(size IN LISTS VELL_LARGE_ICON_SIZES)
  set(png "${vell_icon_root}/${size}x${size}/apps/vell.png")
  add_custom_command(
    OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${vell_icon_root}/${size}x${size}/apps"
    COMMAND "${VELL_RSVG_CONVERT}" --width=${size} --height=${size} --format=png --output "${png}" "${vell_svg}"
    DEPENDS "${vell_svg}"
    COMMENT "Rendering the ${size} px icon from the SVG"
    VERBATIM)
  list(APPEND vell_icon_outputs "${png}")
endforeach()
add_custom_target(vell_hicolor_icons ALL DEPENDS ${vell_icon_outputs})
install(DIRECTORY "${vell_icon_root}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${vell_svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# --- manual page, compressed as Debian policy asks (best compression, no timestamp) ---
set(vell_man_page "${PROJECT_BINARY_DIR}/packaging/vell.1.gz")
add_custom_command(
  OUTPUT "${vell_man_page}"
  COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" "${PROJECT_SOURCE_DIR}/docs/vell.1" "${vell_man_page}"
  DEPENDS "${PROJECT_SOURCE_DIR}/docs/vell.1"
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(vell_man_page ALL DEPENDS "${vell_man_page}")
install(FILES "${vell_man_page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# --- AppStream metainfo ---
configure_file("${PROJECT_SOURCE_DIR}/packaging/vell.metainfo.xml.in"
               "${PROJECT_BINARY_DIR}/packaging/${VELL_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/packaging/${VELL_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# --- desktop entry, written for the install's prefix (cmake/VellWriteDesktopEntry.cmake) ---
set(vell_desktop_file "${PROJECT_BINARY_DIR}/packaging/${VELL_APP_ID}.desktop")
install(CODE "
  set(VELL_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/packaging/vell.desktop.in\")
  set(VELL_DESKTOP_FILE \"${vell_desktop_file}\")
  set(VELL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(VELL_DATA_DESTINATION \"${VELL_DATA_DESTINATION}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/VellWriteDesktopEntry.cmake\")
")
install(FILES "${vell_desktop_file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
