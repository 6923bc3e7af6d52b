# Runs last at install time: writes the uninstaller of this installation and registers it.
cmake_policy(VERSION 3.25)
# The uninstaller removes the files in the install manifest, the folders the installation made
# (when empty), itself, and its registration.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  message(STATUS "Staged installation: no uninstaller registered")
  return()
endif()

# The config folder the uninstall launcher reads: DAVIVEDO_CONFIG, else the user's for a user
# installation and the system's for root's.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT "$ENV{DAVIVEDO_CONFIG}" STREQUAL "")
  set(config "$ENV{DAVIVEDO_CONFIG}")
elseif(uid STREQUAL "0")
  set(system_dirs "$ENV{XDG_CONFIG_DIRS}")
  string(REPLACE ":" ";" system_dirs "${system_dirs}")
  list(GET system_dirs 0 first_dir)
  if(first_dir STREQUAL "")
    set(first_dir "/etc/xdg")
  endif()
  set(config "${first_dir}/davivedo")
else()
  set(config "$ENV{HOME}/.config/davivedo")
endif()
string(REGEX REPLACE "/+$" "" config "${config}")
set(ini "${config}/uninstall.ini")
set(section "reredi")
set(key "UninstallString")
# uninstall-ini.awk sets and removes the registration, reading uninstall.ini as the program does.
set(ini_program_file "${DAVIVEDO_PACKAGING_SOURCE}/uninstall-ini.awk")
file(READ "${ini_program_file}" ini_program)
find_program(AWK_PROGRAM NAMES awk mawk gawk REQUIRED)
set(uninstaller "${CMAKE_INSTALL_PREFIX}/${DAVIVEDO_UNINSTALLER}")
set(files ${CMAKE_INSTALL_MANIFEST_FILES} ${DAVIVEDO_PREVIOUS_FILES})
list(REMOVE_ITEM files "${uninstaller}")
list(REMOVE_DUPLICATES files)

function(shell_quote out text)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

# Folders made by the installation, deepest first.
set(made ${DAVIVEDO_PREVIOUS_FOLDERS})
foreach(file IN LISTS files uninstaller)
  get_filename_component(folder "${file}" DIRECTORY)
  while(NOT folder IN_LIST DAVIVEDO_EXISTING_FOLDERS AND NOT folder STREQUAL "/" AND NOT folder STREQUAL "")
    list(APPEND made "${folder}")
    if(folder STREQUAL CMAKE_INSTALL_PREFIX)
      break()
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
list(SORT made)
list(REVERSE made)

set(script "#!/bin/sh\n# Removes the office program installed under ${CMAKE_INSTALL_PREFIX}.\n")
foreach(file IN LISTS files uninstaller)
  shell_quote(quoted "${file}")
  string(APPEND script "rm -f -- ${quoted}\n")
endforeach()
foreach(folder IN LISTS made)
  shell_quote(quoted "${folder}")
  string(APPEND script "rmdir -- ${quoted} 2>/dev/null\n")
endforeach()
# Its last step takes its own registration out of uninstall.ini (only that key; the section too
# when nothing else is left in it), with the same awk program that writes it below.
shell_quote(quoted_ini "${ini}")
shell_quote(quoted_config "${config}")
shell_quote(quoted_awk "${ini_program}")
string(APPEND script "ini=${quoted_ini}\n")
string(APPEND script "if [ -f \"$ini\" ]; then\n")
string(APPEND script "  if awk -v mode=remove -v section=${section} -v key=${key} ${quoted_awk} \"$ini\" > \"$ini.new\"; then\n")
string(APPEND script [=[
    mv -f -- "$ini.new" "$ini"
  else
    rm -f -- "$ini.new"
  fi
  if ! grep -q '[^[:space:]]' "$ini"; then
    rm -f -- "$ini"
]=])
string(APPEND script "    rmdir -- ${quoted_config} 2>/dev/null\n  fi\nfi\nexit 0\n")

get_filename_component(uninstaller_dir "${uninstaller}" DIRECTORY)
file(MAKE_DIRECTORY "${uninstaller_dir}")
file(WRITE "${uninstaller}" "${script}")
file(CHMOD "${uninstaller}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${uninstaller}")
message(STATUS "Uninstaller: ${uninstaller}")

# The registration: the key UninstallString of the section "reredi" in uninstall.ini, replaced
# when it is there already; every other key and section of the file stays as it was.
set(value "/bin/sh \"${uninstaller}\"")
# Escaped as the program's INI store expects.
string(REPLACE "\\" "\\\\" stored "${value}")
string(REPLACE "\n" "\\n" stored "${stored}")
string(REPLACE "\r" "\\r" stored "${stored}")
set(input "/dev/null")
if(EXISTS "${ini}")
  set(input "${ini}")
endif()
file(MAKE_DIRECTORY "${config}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "INI_VALUE=${stored}"
                        "${AWK_PROGRAM}" -v mode=set -v section=${section} -v key=${key} -f "${ini_program_file}"
                        "${input}"
                OUTPUT_FILE "${ini}.new" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${ini}.new")
  message(FATAL_ERROR "Could not register the uninstaller in ${ini}")
endif()
file(RENAME "${ini}.new" "${ini}")
message(STATUS "Registered in ${ini}")
