# Sets or removes the uninstaller's registration in uninstall.ini: one key of one section, read as
# the program's INI store reads it (names compared without case, blanks around them ignored, lines
# starting with ";" are comments). Every other line is copied as it is.
#   mode=set     the key gets ENVIRON["INI_VALUE"] (already escaped for the INI store), right under
#                the section's first header; the section is added at the end when it is missing.
#   mode=remove  the key goes; so does the section when nothing else is left in it.
# Usage: awk -v mode=set|remove -v section=NAME -v key=NAME -f uninstall-ini.awk FILE > NEW
function trim(text) {
  sub(/^[ \t\r\f\v]+/, "", text)
  sub(/[ \t\r\f\v]+$/, "", text)
  return text
}
# Writes out the section being held, if it is the registration's.
function finish_section() {
  if (!in_target)
    return
  if (mode == "set") {
    print held_header
    if (!done)
      print key "=" ENVIRON["INI_VALUE"]
    done = 1
    printf "%s", held
  } else if (held_content) {
    print held_header
    printf "%s", held
  }
  in_target = 0
}
{
  line = trim($0)
  if (line ~ /^\[.*\]$/) {
    finish_section()
    if (tolower(substr(line, 2, length(line) - 2)) == tolower(section)) {
      in_target = 1
      held_header = $0
      held = ""
      held_content = 0
    } else {
      print
    }
    last_blank = 0
    next
  }
  if (in_target) {
    eq = index($0, "=")
    if (eq > 0 && substr(line, 1, 1) != ";" && tolower(trim(substr($0, 1, eq - 1))) == tolower(key))
      next
    held = held $0 "\n"
    if (line != "")
      held_content = 1
    next
  }
  print
  last_blank = (line == "")
}
END {
  finish_section()
  if (mode == "set" && !done) {
    if (NR > 0 && !last_blank)
      print ""
    print "[" section "]"
    print key "=" ENVIRON["INI_VALUE"]
  }
}
