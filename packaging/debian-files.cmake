# Runs in CPack after the install rules have filled the staging folder: adds what only the
# Debian package has.
cmake_policy(VERSION 3.25)
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(source "${CPACK_DAVIVEDO_PACKAGING_SOURCE}")
if(NOT EXISTS "${root}/usr/bin/davivedo")
  message(FATAL_ERROR "No staged installation in ${root}")
endif()

# The uninstall launcher's registration: the package is removed by the package manager, as the
# administrator (uninstaller.cpp says what happens when that is not allowed). It lies with the
# package's own files, so removing the package takes it away too.
file(WRITE "${root}/usr/share/davivedo/uninstall.ini"
     "[reredi]\nUninstallString=pkexec apt-get remove --yes davivedo\n")

set(doc "${root}/usr/share/doc/davivedo")
file(MAKE_DIRECTORY "${doc}")
configure_file("${source}/copyright" "${doc}/copyright" COPYONLY)
# The package's changelog, compressed as Debian expects (no name or time stamp in the gzip header).
set(changelog "${CPACK_TEMPORARY_DIRECTORY}/changelog")
file(WRITE "${changelog}" "davivedo (${CPACK_PACKAGE_VERSION}) stable; urgency=medium

  * 부동산 중개사무소 프로그램 ${CPACK_PACKAGE_VERSION}.

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${CPACK_DAVIVEDO_CHANGELOG_DATE}
")
execute_process(COMMAND gzip -9n -c "${changelog}" OUTPUT_FILE "${doc}/changelog.gz" RESULT_VARIABLE result)
file(REMOVE "${changelog}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gzip failed on the changelog")
endif()

# The programs' manual pages, compressed the same way.
set(man "${root}/usr/share/man/man1")
file(MAKE_DIRECTORY "${man}")
foreach(program davivedo Diary Rebuild uninstall)
  execute_process(COMMAND gzip -9n -c "${source}/man/${program}.1" OUTPUT_FILE "${man}/${program}.1.gz"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip failed on the manual page of ${program}")
  endif()
endforeach()

# lintian's notes that do not apply to this package, each with its reason in the file.
file(MAKE_DIRECTORY "${root}/usr/share/lintian/overrides")
configure_file("${source}/lintian-overrides" "${root}/usr/share/lintian/overrides/davivedo" COPYONLY)

# Files and folders as the package manager expects them whatever the umask of the build.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${root}/*")
foreach(path IN LISTS staged)
  if(IS_DIRECTORY "${path}")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
