# Writes the desktop entries with the installed program paths and installs them.
cmake_policy(VERSION 3.25)
set(entries "${DAVIVEDO_PACKAGING_BINARY}/desktop")
file(MAKE_DIRECTORY "${entries}")
set(BINDIR "${CMAKE_INSTALL_PREFIX}/${DAVIVEDO_BINDIR}")
foreach(entry davivedo davivedo-diary davivedo-uninstall)
  configure_file("${DAVIVEDO_PACKAGING_SOURCE}/${entry}.desktop.in" "${entries}/${entry}.desktop" @ONLY)
endforeach()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${DAVIVEDO_DATADIR}/applications" TYPE FILE
     FILES "${entries}/davivedo.desktop" "${entries}/davivedo-diary.desktop" "${entries}/davivedo-uninstall.desktop")
