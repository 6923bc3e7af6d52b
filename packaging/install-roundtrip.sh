#!/bin/sh
# Installs into a fresh prefix, checks what is there and that the uninstaller is registered in
# uninstall.ini, runs the uninstall launcher, and expects the prefix empty again (gone when the
# installation made it), uninstall.ini as it was before, registry.ini never touched and nothing
# outside the prefix removed. Done with a prefix holding a blank, with and without an
# uninstall.ini of other entries, and with prefixes holding the characters a shell, CMake or a
# desktop entry treat specially: ";", quotes, "$", "`", "%", brackets, "*" and a line break; a
# backslash, which CMake's own installation cannot take, is refused before anything happens.
# Usage: install-roundtrip.sh CMAKE BUILD_DIR
set -eu
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
config="$work/config"
mkdir -p "$config" "$work/cwd" "$work/p" "$work/log"
touch "$work/p/sentinel"
# registry.ini holds the old registration's section too: it is not the launcher's and must stay.
printf '[SOFTWARE\\Vuzur\\Davivedo\\Config]\nOrgDir=/srv/office/\n\n[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\reredi]\nUninstallString=/bin/false x\n' \
  > "$config/registry.ini"
cp "$config/registry.ini" "$work/registry.before"
export DAVIVEDO_CONFIG="$config" DAVIVEDO_UI=stderr QT_QPA_PLATFORM=offscreen

fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }
# How many registrations uninstall.ini holds (0 without the file); the other entries of the
# file start other programs.
registrations() {
  if [ -e "$config/uninstall.ini" ]; then grep -c '^UninstallString=/bin/sh ' "$config/uninstall.ini" || true
  else echo 0; fi
}
# What lies in the work folder outside the prefixes' folder p, to see that the uninstaller leaves
# it be (beside the prefix in p lies only the file "sentinel", which must stay too).
outside() { (cd "$work" && find . -path ./p -prune -o -path ./config -prune -o -path ./log -prune -o -print | LC_ALL=C sort); }

# roundtrip: installs into "$prefix" twice, uninstalls through the launcher started in a folder
# of its own, and checks everything above.
roundtrip() {
  existed=no
  [ -d "$prefix" ] && existed=yes
  "$cmake" --install "$build" --prefix "$prefix" > "$work/log/install" || fail "install into $prefix: $(cat "$work/log/install")"
  for f in bin/davivedo bin/Diary bin/uninstall share/applications/davivedo.desktop \
           share/applications/davivedo-diary.desktop share/applications/davivedo-uninstall.desktop \
           share/icons/hicolor/scalable/apps/davivedo.svg share/davivedo/uninstall-reredi.sh; do
    [ -e "$prefix/$f" ] || fail "$f was not installed"
  done
  [ -n "$(find "$prefix" -path '*/davivedo/libdavivedo-sound.so')" ] || fail "the sound player was not installed"
  for entry in davivedo davivedo-diary davivedo-uninstall; do
    [ "$(grep -c '^Exec=' "$prefix/share/applications/$entry.desktop")" = 1 ] || fail "$entry Exec is not one line"
    [ "$(wc -l < "$prefix/share/applications/$entry.desktop")" = 8 ] || fail "$entry has extra lines"
  done
  grep -q '^\[reredi\]$' "$config/uninstall.ini" || fail "no [reredi] section in uninstall.ini"
  [ "$(registrations)" = 1 ] || fail "not registered once: $(cat "$config/uninstall.ini")"
  cmp -s "$config/registry.ini" "$work/registry.before" || fail "registry.ini changed at install"

  # Installing again replaces the registration rather than adding a second one.
  "$cmake" --install "$build" --prefix "$prefix" > "$work/log/install" || fail "second install"
  [ "$(registrations)" = 1 ] || fail "registration doubled: $(cat "$config/uninstall.ini")"

  outside > "$work/log/outside.before"
  (cd "$work/cwd" && "$prefix/bin/uninstall") || fail "the launcher did not start the uninstaller"
  i=0
  while { if [ $existed = yes ]; then [ -n "$(ls -A "$prefix")" ]; else [ -e "$prefix" ]; fi; } ||
        [ "$(registrations)" != 0 ]; do
    i=$((i + 1))
    [ $i -le 100 ] || fail "left behind: $( (cd "$prefix" && find . | head -20) 2>&1) $(cat "$config/uninstall.ini" 2>&1)"
    sleep 0.1
  done
  sleep 0.2
  outside > "$work/log/outside.after"
  cmp -s "$work/log/outside.before" "$work/log/outside.after" ||
    fail "removed outside the prefix: $(diff "$work/log/outside.before" "$work/log/outside.after")"
  [ -f "$work/p/sentinel" ] || fail "removed the file beside the prefix"
  cmp -s "$config/registry.ini" "$work/registry.before" || fail "registry.ini changed at uninstall"
}

# A prefix that exists, with a blank in its name; its exact texts are checked too.
prefix="$work/p/office prefix"
mkdir -p "$prefix"
# Other sections, and other keys of the section, are the business of others and stay.
printf '[other]\nUninstallString=/bin/true keep\n\n[reredi]\nDisplayName=Davivedo\n' > "$config/uninstall.ini"
cp "$config/uninstall.ini" "$work/uninstall.before"
"$cmake" --install "$build" --prefix "$prefix" > "$work/log/install"
grep -q "^Exec=\"$prefix/bin/Diary\"$" "$prefix/share/applications/davivedo-diary.desktop" || fail "diary entry"
grep -qxF "UninstallString=/bin/sh \"$prefix/share/davivedo/uninstall-reredi.sh\"" "$config/uninstall.ini" ||
  fail "no registration: $(cat "$config/uninstall.ini")"
roundtrip
cmp -s "$config/uninstall.ini" "$work/uninstall.before" ||
  fail "uninstall.ini not as before: $(cat "$config/uninstall.ini")"

# Alone in the file, the registration takes the file with it.
rm "$config/uninstall.ini"
roundtrip
[ ! -e "$config/uninstall.ini" ] || fail "empty uninstall.ini left behind"
rmdir "$prefix"

# A ";" in the prefix, with what lies after it present in the launcher's working folder: an
# uninstaller that split the prefix there would remove these.
prefix="$work/p/semi;colon"
mkdir -p "$work/cwd/colon/bin" "$work/cwd/colon/share/davivedo"
touch "$work/cwd/colon/bin/davivedo" "$work/cwd/colon/share/davivedo/uninstall-reredi.sh"
roundtrip

# Every other character a shell, CMake or a desktop entry treats specially, and a line break;
# the prefix is made by the installation, which removes it again.
prefix="$work/p/odd ;'\"\$HOME \`true\` % [a] * ?
line"
roundtrip

# CMake's installation takes a backslash for a folder separator: such a prefix is refused with a
# message before anything is installed or registered.
prefix="$work/p/back\\slash"
if "$cmake" --install "$build" --prefix "$prefix" > "$work/log/install" 2>&1; then fail "a backslash prefix was installed"; fi
grep -q 'may not contain a backslash' "$work/log/install" || fail "no word on the backslash: $(cat "$work/log/install")"
[ "$(ls -A "$work/p")" = sentinel ] || fail "the refused installation left files: $(ls -A "$work/p")"
[ ! -e "$config/uninstall.ini" ] || fail "the refused installation registered itself"
echo "1 passed, 0 failed"
