#!/bin/sh
# Installs into a fresh prefix (with a blank in its name), checks what is there and that the
# uninstaller is registered in uninstall.ini, runs the uninstall launcher, and expects the prefix
# empty again, uninstall.ini as it was before and registry.ini never touched. Done twice: with an
# uninstall.ini that holds other entries, and without one.
# Usage: install-roundtrip.sh CMAKE BUILD_DIR
set -eu
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/office prefix"
config="$work/config"
mkdir -p "$prefix" "$config"
# registry.ini holds the old registration's section too: it is not the launcher's and must stay.
printf '[SOFTWARE\\Vuzur\\Davivedo\\Config]\nOrgDir=/srv/office/\n\n[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\reredi]\nUninstallString=/bin/false x\n' \
  > "$config/registry.ini"
cp "$config/registry.ini" "$work/registry.before"
export DAVIVEDO_CONFIG="$config" DAVIVEDO_UI=stderr QT_QPA_PLATFORM=offscreen

fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }
# How many registrations of this installation uninstall.ini holds (0 without the file).
registrations() {
  if [ -e "$config/uninstall.ini" ]; then grep -c "^UninstallString=/bin/sh \"$prefix/" "$config/uninstall.ini" || true
  else echo 0; fi
}

roundtrip() {
  "$cmake" --install "$build" --prefix "$prefix" > "$work/install.log"
  for f in bin/davivedo bin/Diary bin/uninstall share/applications/davivedo.desktop \
           share/applications/davivedo-diary.desktop share/applications/davivedo-uninstall.desktop \
           share/icons/hicolor/scalable/apps/davivedo.svg share/davivedo/uninstall-reredi.sh; do
    [ -e "$prefix/$f" ] || fail "$f was not installed"
  done
  grep -q "^Exec=\"$prefix/bin/Diary\"$" "$prefix/share/applications/davivedo-diary.desktop" || fail "diary entry"
  grep -q '^\[reredi\]$' "$config/uninstall.ini" || fail "no [reredi] section in uninstall.ini"
  grep -qxF "UninstallString=/bin/sh \"$prefix/share/davivedo/uninstall-reredi.sh\"" "$config/uninstall.ini" ||
    fail "no registration: $(cat "$config/uninstall.ini")"
  cmp -s "$config/registry.ini" "$work/registry.before" || fail "registry.ini changed at install"

  # Installing again replaces the registration rather than adding a second one.
  "$cmake" --install "$build" --prefix "$prefix" > "$work/install.log"
  [ "$(registrations)" = 1 ] || fail "registration doubled: $(cat "$config/uninstall.ini")"

  "$prefix/bin/uninstall" || fail "the launcher did not start the uninstaller"
  i=0
  while [ -n "$(ls -A "$prefix")" ] || [ "$(registrations)" != 0 ]; do
    i=$((i + 1))
    [ $i -le 100 ] || fail "left behind: $(cd "$prefix" && find . | head -20) $(cat "$config/uninstall.ini")"
    sleep 0.1
  done
  sleep 0.2
  cmp -s "$config/registry.ini" "$work/registry.before" || fail "registry.ini changed at uninstall"
}

# Other sections, and other keys of the section, are the business of others and stay.
printf '[other]\nUninstallString=/bin/true keep\n\n[reredi]\nDisplayName=Davivedo\n' > "$config/uninstall.ini"
cp "$config/uninstall.ini" "$work/uninstall.before"
roundtrip
cmp -s "$config/uninstall.ini" "$work/uninstall.before" ||
  fail "uninstall.ini not as before: $(cat "$config/uninstall.ini")"

# Alone in the file, the registration takes the file with it.
rm "$config/uninstall.ini"
roundtrip
[ ! -e "$config/uninstall.ini" ] || fail "empty uninstall.ini left behind"
echo "1 passed, 0 failed"
