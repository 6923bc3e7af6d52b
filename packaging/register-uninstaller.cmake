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
  # The first of XDG_CONFIG_DIRS (up to its first ":"), /etc/xdg when it is not set.
  set(first_dir "$ENV{XDG_CONFIG_DIRS}")
  string(FIND "${first_dir}" ":" colon)
  if(NOT colon EQUAL -1)
    string(SUBSTRING "${first_dir}" 0 ${colon} first_dir)
  endif()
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

# The installed files relative to the prefix. The prefix may hold any character, ";" and a line
# break too, and CMake keeps the manifest as one ";"-joined text: it is cut at each ";" followed
# by the prefix, never at a bare ";". Every file of this installation lies under the prefix.
set(head "${CMAKE_INSTALL_PREFIX}/")
string(LENGTH "${head}" head_length)
set(rest "${CMAKE_INSTALL_MANIFEST_FILES}")
string(FIND "${rest}" "${head}" at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "Installed outside the prefix, the uninstaller would not know it: ${rest}")
endif()
string(SUBSTRING "${rest}" ${head_length} -1 rest)
include("${CMAKE_CURRENT_LIST_DIR}/take-piece.cmake")
set(files ${DAVIVEDO_PREVIOUS_FILES})
while(NOT rest STREQUAL "")
  take_piece(rest ";${head}" file)
  list(APPEND files "${file}")
endwhile()
list(REMOVE_ITEM files "${DAVIVEDO_UNINSTALLER}")
list(REMOVE_DUPLICATES files)

function(shell_quote out text)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

# Folders below the prefix made by the installation, deepest first; the prefix itself last,
# when the installation made it.
set(made ${DAVIVEDO_PREVIOUS_FOLDERS})
foreach(file IN LISTS files DAVIVEDO_UNINSTALLER)
  get_filename_component(folder "${file}" DIRECTORY)
  while(NOT folder STREQUAL "" AND NOT folder IN_LIST DAVIVEDO_EXISTING_FOLDERS)
    list(APPEND made "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
list(SORT made)
list(REVERSE made)

# Every path is "$prefix" and a quoted name below it, so no character of the prefix can make a
# line mean something else, and nothing is ever named relative to the working folder.
shell_quote(quoted_prefix "${CMAKE_INSTALL_PREFIX}")
set(script "#!/bin/sh\n# Removes the office program installed under the prefix below.\nprefix=${quoted_prefix}\n")
foreach(file IN LISTS files DAVIVEDO_UNINSTALLER)
  shell_quote(quoted "${file}")
  string(APPEND script "rm -f -- \"$prefix\"/${quoted}\n")
endforeach()
foreach(folder IN LISTS made)
  shell_quote(quoted "${folder}")
  string(APPEND script "rmdir -- \"$prefix\"/${quoted} 2>/dev/null\n")
endforeach()
if(NOT DAVIVEDO_PREFIX_EXISTED)
  string(APPEND script "rmdir -- \"$prefix\" 2>/dev/null\n")
endif()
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
# The launcher splits it as a command line: within quotes a quote is written as three.
string(REPLACE "\"" "\"\"\"" quoted_uninstaller "${uninstaller}")
set(value "/bin/sh \"${quoted_uninstaller}\"")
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
