#!/bin/sh
# Installs into a fresh prefix (with a blank in its name), checks what is there and that the
# uninstaller is registered, runs the uninstall launcher, and expects the prefix empty again.
# Usage: install-roundtrip.sh CMAKE BUILD_DIR
set -eu
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/office prefix"
mkdir -p "$prefix" "$work/config"
printf '[SOFTWARE\\Vuzur\\Davivedo\\Config]\nOrgDir=/srv/office/\n' > "$work/config/registry.ini"
export DAVIVEDO_CONFIG="$work/config" DAVIVEDO_UI=stderr QT_QPA_PLATFORM=offscreen

"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log"

fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }
for f in bin/davivedo bin/Diary bin/uninstall share/applications/davivedo.desktop \
         share/applications/davivedo-diary.desktop share/applications/davivedo-uninstall.desktop \
         share/icons/hicolor/scalable/apps/davivedo.svg share/davivedo/uninstall-reredi.sh; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
grep -q "^Exec=\"$prefix/bin/Diary\"$" "$prefix/share/applications/davivedo-diary.desktop" || fail "diary entry"
grep -q 'Uninstall\\reredi]' "$work/config/registry.ini" || fail "no registration"
grep -q '^OrgDir=/srv/office/$' "$work/config/registry.ini" || fail "settings lost at install"

# Installing again replaces the registration rather than adding a second one.
"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log"
[ "$(grep -c 'Uninstall\\reredi]' "$work/config/registry.ini")" = 1 ] || fail "registration doubled"

"$prefix/bin/uninstall" || fail "the launcher did not start the uninstaller"
i=0
while [ -n "$(ls -A "$prefix")" ]; do
  i=$((i + 1))
  [ $i -le 100 ] || fail "left behind: $(cd "$prefix" && find . | head -20)"
  sleep 0.1
done
sleep 0.2
grep -q 'Uninstall' "$work/config/registry.ini" && fail "registration left behind"
grep -q '^OrgDir=/srv/office/$' "$work/config/registry.ini" || fail "settings lost at uninstall"
echo "1 passed, 0 failed"
