#!/bin/sh
# Makes the Debian package of the build with CPack and checks it: the four programs, the sound
# module, the desktop entries (naming the programs in /usr/bin), the icons, the metainfo and the
# uninstall launcher's registration at their paths and nothing outside /usr; its Depends are
# dpkg-shlibdeps' list for its programs and module plus the fonts, Qt's Korean texts and Qt's
# SQLite driver, the office server's libraries only recommended; lintian finds nothing wrong.
# Ends with status 77 (skipped) where there is nothing to check.
# Usage: package-test.sh CPACK BUILD_DIR release|sanitized
set -eu
cpack=$1
build=$2
if [ "$3" = sanitized ]; then
  echo "skipped: this build's programs are built with the sanitizers, which no office installs; the package is made and checked in the Release build"
  exit 77
fi
for tool in dpkg-deb dpkg-shlibdeps; do
  if ! command -v $tool > /dev/null 2>&1; then
    echo "skipped: $tool is missing (scripts/deps installs it), so no Debian package can be made or read"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$(find "$work/out" -maxdepth 1 -name 'davivedo_*_amd64.deb')
[ -n "$deb" ] && [ "$(echo "$deb" | wc -l)" = 1 ] || fail "no single davivedo_<version>_amd64.deb: $(ls "$work/out")"

dpkg-deb -c "$deb" | awk '{ print $1, $NF }' > "$work/contents"
has() { grep -qxF -- "$1" "$work/contents" || fail "not in the package: $1"; }
for program in davivedo Diary uninstall Rebuild; do has "-rwxr-xr-x ./usr/bin/$program"; done
has "-rw-r--r-- ./usr/lib/davivedo/libdavivedo-sound.so"
for name in davivedo davivedo-diary davivedo-uninstall; do
  has "-rw-r--r-- ./usr/share/applications/$name.desktop"
  has "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$name.svg"
done
has "-rw-r--r-- ./usr/share/metainfo/davivedo.metainfo.xml"
has "-rw-r--r-- ./usr/share/davivedo/uninstall.ini"
has "-rw-r--r-- ./usr/share/doc/davivedo/copyright"
outside=$(awk '$2 !~ /^\.\/usr\// && $2 != "./usr/"' "$work/contents")
[ -z "$outside" ] || fail "outside /usr: $outside"
! grep -q -e '/usr/local' -e 'uninstall-reredi' "$work/contents" || fail "a file of a cmake installation: $(cat "$work/contents")"

dpkg-deb -x "$deb" "$work/root"
for entry in davivedo:davivedo davivedo-diary:Diary davivedo-uninstall:uninstall; do
  grep -qxF "Exec=\"/usr/bin/${entry#*:}\"" "$work/root/usr/share/applications/${entry%%:*}.desktop" ||
    fail "${entry%%:*}.desktop does not start /usr/bin/${entry#*:}: $(cat "$work/root/usr/share/applications/${entry%%:*}.desktop")"
done
grep -qxF 'UninstallString=pkexec apt-get remove --yes davivedo' "$work/root/usr/share/davivedo/uninstall.ini" ||
  fail "the launcher's registration is not the package's removal: $(cat "$work/root/usr/share/davivedo/uninstall.ini")"
grep -q '<summary>부동산' "$work/root/usr/share/metainfo/davivedo.metainfo.xml" || fail "no Korean summary in the metainfo"
if command -v appstreamcli > /dev/null 2>&1; then
  appstreamcli validate --no-net "$work/root/usr/share/metainfo/davivedo.metainfo.xml" > "$work/appstream" 2>&1 || true
  ! grep -q '^E:' "$work/appstream" || fail "metainfo: $(cat "$work/appstream")"
fi
if command -v desktop-file-validate > /dev/null 2>&1; then
  desktop-file-validate "$work"/root/usr/share/applications/*.desktop || fail "desktop entries"
fi

# Depends: what dpkg-shlibdeps finds for the programs and the module, each entry of it, and the
# packages loaded at run time.
depends=", $(dpkg-deb -f "$deb" Depends),"
mkdir -p "$work/shlibs/debian"
touch "$work/shlibs/debian/control"
shlibs=$(cd "$work/shlibs" && dpkg-shlibdeps -O -e "$work/root/usr/lib/davivedo/libdavivedo-sound.so" \
           -e "$work/root/usr/bin/davivedo" -e "$work/root/usr/bin/Diary" -e "$work/root/usr/bin/uninstall" \
           -e "$work/root/usr/bin/Rebuild" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
echo "$shlibs" | grep -q 'libqt6core6 (>= ' || fail "dpkg-shlibdeps found no Qt: $shlibs"
echo "$shlibs" | grep -q 'libqt6multimedia6' || fail "dpkg-shlibdeps did not see the sound module: $shlibs"
echo "$shlibs" | tr ',' '\n' | sed 's/^ *//' > "$work/shlibs.list"
while read -r dependency; do
  case "$depends" in *", $dependency,"*) ;; *) fail "Depends lacks $dependency (dpkg-shlibdeps): $depends" ;; esac
done < "$work/shlibs.list"
for dependency in fonts-nanum fonts-nanum-coding qt6-translations-l10n libqt6sql6-sqlite; do
  case "$depends" in *", $dependency,"*) ;; *) fail "Depends lacks $dependency: $depends" ;; esac
done
recommends=", $(dpkg-deb -f "$deb" Recommends),"
for dependency in libpq5 libqt6sql6-psql; do
  case "$recommends" in *", $dependency,"*) ;; *) fail "Recommends lacks $dependency: $recommends" ;; esac
  case "$depends" in *"$dependency"*) fail "$dependency is required, not recommended: $depends" ;; esac
done

if command -v lintian > /dev/null 2>&1; then
  lintian --fail-on error,warning "$deb" > "$work/lintian" 2>&1 || fail "lintian: $(cat "$work/lintian")"
else
  echo "lintian is missing (scripts/deps installs it): the package was not checked with it"
fi
echo "1 passed, 0 failed"
