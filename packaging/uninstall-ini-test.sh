#!/bin/sh
# Setting and removing the uninstaller's registration in uninstall.ini: only the key UninstallString
# of the section "reredi" changes; other keys, sections, comments and line ends stay as they were.
# Usage: uninstall-ini-test.sh AWK_PROGRAM
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

# check NAME MODE INPUT EXPECTED: INPUT and EXPECTED are printf %b texts; "-" as INPUT: no file.
check() {
  if [ "$3" = - ]; then input=/dev/null; else printf '%b' "$3" > "$work/in"; input="$work/in"; fi
  printf '%b' "$4" > "$work/expected"
  awk -v mode="$2" -v section=reredi -v key=UninstallString -f "$program" "$input" > "$work/out"
  if cmp -s "$work/out" "$work/expected"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $1"; echo "--- expected"; cat "$work/expected"; echo "--- got"; cat "$work/out"
  fi
}

export INI_VALUE='/bin/sh "/opt/my office/share/davivedo/uninstall-reredi.sh"'
V="UninstallString=$INI_VALUE"
check "set into no file" set - "[reredi]\n$V\n"
check "set into an empty file" set "" "[reredi]\n$V\n"
check "set after another section" set "[other]\nk=1" "[other]\nk=1\n\n[reredi]\n$V\n"
check "set after a closing blank line" set "[other]\nk=1\n\n" "[other]\nk=1\n\n[reredi]\n$V\n"
check "set replaces the key, keeps the rest" set \
  "[Other]\nUninstallString=keep\n\n[ReReDi]\nDisplayName=x\n uninstallSTRING = old\n;UninstallString=note\nUninstallStringX=y\n\n[b]\nz=2\n" \
  "[Other]\nUninstallString=keep\n\n[ReReDi]\n$V\nDisplayName=x\n;UninstallString=note\nUninstallStringX=y\n\n[b]\nz=2\n"
check "set leaves a similar section alone" set "[reredi2]\nUninstallString=old\n" \
  "[reredi2]\nUninstallString=old\n\n[reredi]\n$V\n"
check "blanks inside the brackets name another section" set "[ reredi ]\nUninstallString=old\n" \
  "[ reredi ]\nUninstallString=old\n\n[reredi]\n$V\n"
check "remove keeps the section's other keys" remove \
  "[Other]\nUninstallString=keep\n\n[ReReDi]\n$V\nDisplayName=x\n;UninstallString=note\n\n[b]\nz=2\n" \
  "[Other]\nUninstallString=keep\n\n[ReReDi]\nDisplayName=x\n;UninstallString=note\n\n[b]\nz=2\n"
check "remove drops a section left empty" remove "[a]\nx=1\n\n[reredi]\n$V\n\n[b]\ny=2\n" "[a]\nx=1\n\n[b]\ny=2\n"
check "remove the only section" remove "[reredi]\n$V\n\n" ""
check "remove with CRLF line ends" remove "[x]\r\nk=1\r\n  [reredi] \r\nUninstallString=old\r\n" "[x]\r\nk=1\r\n"
check "remove without a registration" remove "[x]\nk=1\n" "[x]\nk=1\n"
INI_VALUE='/bin/sh "/opt/a\\b"'
check "set keeps backslashes" set - "[reredi]\nUninstallString=/bin/sh \"/opt/a\\\\\\\\b\"\n"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
