# The Debian package (scripts/package, or cpack -G DEB in a build folder): CPack installs the same
# install rules as "cmake --install" into a staging folder under /usr, adds what only a package
# has (debian-files.cmake) and builds davivedo_<version>_amd64.deb from it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME davivedo)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Installed through DESTDIR with the prefix /usr: the desktop entries name /usr/bin, and the
# install-time registration of a generated uninstaller stays off (the package manager removes
# the package; see debian-files.cmake).
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Seed 073a50f9 maintainers <maintainers@users.noreply.c-seed-073a50f9.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis, and the extended description under it (CPack indents each line).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "부동산 중개사무소의 계약서, 영수증, 중개보수 관리")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "reredi는 부동산 중개사무소가 하루 종일 쓰는 프로그램입니다.
중개하는 계약의 계약서를 쓰고 인쇄하며, 계약금·중도금·잔금 영수증을
발행하고, 법정 중개보수를 계산하고, 중개대상물 확인·설명서를 채웁니다.
모든 서류는 한 데이터베이스에 보관되어 목록으로 보고, 찾고, 다시 열어
인쇄할 수 있으며, 여러 자리에서 사무실 서버의 자료를 함께 쓸 수도 있습니다.
일일업무 프로그램이 함께 설치됩니다.")
# The libraries the programs and the sound module link: found by dpkg-shlibdeps at packaging
# time, so the list follows the build.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs load at run time, which dpkg-shlibdeps cannot see: the Korean fonts the
# documents are drawn with, Qt's Korean texts for its stock dialogs, and Qt's SQLite driver,
# through which the office's data file is opened.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum, fonts-nanum-coding, qt6-translations-l10n, libqt6sql6-sqlite")
# The office server (PostgreSQL) is optional: Qt's driver for it and libpq, which the program
# loads only when the data lives on a server. pkexec lets the uninstall launcher ask for the
# administrator's password to remove the package; without it the launcher tells the command.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libpq5, libqt6sql6-psql, pkexec")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_SOURCE_DIR}/debian-files.cmake")
# Read by debian-files.cmake (CPack hands every CPACK_ variable to its scripts).
set(CPACK_DAVIVEDO_PACKAGING_SOURCE "${CMAKE_CURRENT_SOURCE_DIR}")
string(TIMESTAMP CPACK_DAVIVEDO_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
include(CPack)
