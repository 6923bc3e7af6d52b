# Writes the desktop entries with the installed program paths and installs them.
cmake_policy(VERSION 3.25)
# A folder of this installation's own: installations into other places (the tests', a package's
# staging folder) may run at the same time.
string(MD5 place "$ENV{DESTDIR}\n${CMAKE_INSTALL_PREFIX}")
set(entries "${DAVIVEDO_PACKAGING_BINARY}/desktop/${place}")
file(MAKE_DIRECTORY "${entries}")
# The folder goes inside the quotes of Exec: there a quote, a backquote, a dollar sign and a
# backslash take a backslash and "%" is doubled; the value as a whole then escapes its
# backslashes and line breaks.
set(BINDIR "${CMAKE_INSTALL_PREFIX}/${DAVIVEDO_BINDIR}")
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" BINDIR "${BINDIR}")
string(REPLACE "%" "%%" BINDIR "${BINDIR}")
string(REPLACE "\\" "\\\\" BINDIR "${BINDIR}")
string(REPLACE "\n" "\\n" BINDIR "${BINDIR}")
string(REPLACE "\r" "\\r" BINDIR "${BINDIR}")
foreach(entry davivedo davivedo-diary davivedo-uninstall)
  configure_file("${DAVIVEDO_PACKAGING_SOURCE}/${entry}.desktop.in" "${entries}/${entry}.desktop" @ONLY)
endforeach()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${DAVIVEDO_DATADIR}/applications" TYPE FILE
     FILES "${entries}/davivedo.desktop" "${entries}/davivedo-diary.desktop" "${entries}/davivedo-uninstall.desktop")
