#!/bin/sh
# Tries the Debian package on a fresh Debian 12 system without build tools: a minimal debootstrap
# chroot made from Debian's archive (so it needs the network and root; it is no part of the
# tests). Installs the package with apt, starts davivedo, Diary and the uninstall launcher from a
# shell and through their desktop entries' Exec lines, installs a newer package over it and the
# office's data, removes it, and checks that every file it installed is gone while the office's
# data, settings and backups in the home folder stay as they were.
# Usage: fresh-machine-trial.sh BUILD_DIR [ROOT]   (ROOT: where the chroot is made, then removed)
set -eu
build=$(cd "$1" && pwd)
root=${2:-$(mktemp -d)/root}
work=$(mktemp -d)
cleanup() {
  rm -rf "$work"
  # The chroot goes only once its /proc is no longer the machine's.
  if umount "$root/proc" 2>/dev/null || ! mountpoint -q "$root/proc"; then
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT

# This build's package, and the same one numbered as a later version for the upgrade.
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
cpack --config "$build/CPackConfig.cmake" -B "$work/old" > /dev/null
cpack --config "$build/CPackConfig.cmake" -B "$work/new" -D CPACK_PACKAGE_VERSION="$version.1" > /dev/null

[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
mount -t proc proc "$root/proc"
mkdir -p "$root/root/old" "$root/root/new"
cp "$work"/old/davivedo_*.deb "$root/root/old/"
cp "$work"/new/davivedo_*.deb "$root/root/new/"

cat > "$root/root/trial.sh" <<'TRIAL'
set -eu
cd /root
export DEBIAN_FRONTEND=noninteractive
old=$(ls old/davivedo_*_amd64.deb)
new=$(ls new/davivedo_*_amd64.deb)
step() { echo "=== $*"; }
# The office's programs run as a person of the office, not as root.
id office > /dev/null 2>&1 || useradd -m office
as_office() { runuser -u office -- env HOME=/home/office QT_QPA_PLATFORM=offscreen DAVIVEDO_UI=stderr PATH=/usr/bin:/bin "$@"; }
office_files() {
  find /home/office/.local/share/davivedo /home/office/.config/davivedo -type f ! -name '*.wav' | sort | xargs md5sum
}
exec_of() { sed -n 's/^Exec="\(.*\)"$/\1/p' /usr/share/applications/$1.desktop; }

step "no build tools here"
for tool in gcc g++ cc cmake make; do ! command -v $tool || { echo "FAIL: $tool is installed"; exit 1; }; done
echo none of gcc g++ cc cmake make
apt-get update -qq
step "apt install ./$old"
apt-get install -y -q "./$old" > apt-install.log || { cat apt-install.log; exit 1; }
grep -E '^(The following NEW|  |Setting up davivedo)' apt-install.log | head -40
dpkg-query -W -f='${Package} ${Version} ${Status}\n' davivedo
dpkg -L davivedo | while read -r f; do [ -d "$f" ] || echo "$f"; done | sort > installed.list
cat installed.list

step "davivedo from a shell: the first start makes the office; a picture of its main window"
as_office sh -c 'cd && DAVIVEDO_SCREENSHOT=/home/office/first.png timeout 120 davivedo' 2> davivedo.err ||
  { cat davivedo.err; exit 1; }
ls -l /home/office/first.png /home/office/.local/share/davivedo/DATA/davivedo.db
step "davivedo --backup"
as_office davivedo --backup 2>&1 | tail -2
ls /home/office/.local/share/davivedo/Backup
step "the desktop entries, started by their Exec lines as the menu does"
for entry in davivedo davivedo-diary davivedo-uninstall; do
  grep -E '^(Name|Exec)=' /usr/share/applications/$entry.desktop
done
as_office env DAVIVEDO_SCREENSHOT=/home/office/menu.png timeout 120 "$(exec_of davivedo)" 2> /dev/null
ls -l /home/office/menu.png
# Diary has no picture switch: it is up when it is still running after a few seconds.
for diary in Diary "$(exec_of davivedo-diary)"; do
  status=0; as_office timeout 5 "$diary" 2> diary.err || status=$?
  [ $status = 124 ] || { echo "FAIL: $diary ended with $status"; cat diary.err; exit 1; }
  echo "$diary: still running after 5 s, stopped"
done

step "the office's data, settings and backups before the upgrade"
office_files > home.before
cat home.before
step "apt install ./$new over it"
apt-get install -y -q "./$new" > apt-upgrade.log || { cat apt-upgrade.log; exit 1; }
grep -E 'Preparing to unpack|Unpacking davivedo|Setting up davivedo' apt-upgrade.log
dpkg-query -W -f='${Package} ${Version}\n' davivedo
office_files > home.after-upgrade
cmp home.before home.after-upgrade || { echo "FAIL: the upgrade changed the office's files"; exit 1; }
echo "the office's files are as they were"
as_office env DAVIVEDO_SCREENSHOT=/home/office/upgraded.png timeout 120 davivedo 2> /dev/null
ls -l /home/office/upgraded.png

step "removal: the uninstall launcher from the menu entry, as the office's person"
office_files > home.before-remove
status=0; as_office "$(exec_of davivedo-uninstall)" 2> launcher.err || status=$?
cat launcher.err; echo "(launcher status $status)"
if dpkg-query -W -f='${Status}' davivedo 2>/dev/null | grep -q 'install ok installed'; then
  step "not removed by the launcher: the command it told, as root"
  grep -q 'sudo apt-get remove --yes davivedo' launcher.err || { echo "FAIL: no command told"; exit 1; }
  apt-get remove --yes -q davivedo > apt-remove.log || { cat apt-remove.log; exit 1; }
  grep -E 'Removing davivedo' apt-remove.log
fi
dpkg-query -W -f='${Package} ${Status}\n' davivedo 2>&1 || true
left=0
while read -r f; do if [ -e "$f" ]; then echo "FAIL: left behind: $f"; left=1; fi; done < installed.list
[ $left = 0 ] && echo "all $(wc -l < installed.list) files of the package are gone"
for folder in /usr/share/davivedo /usr/lib/davivedo /usr/share/doc/davivedo; do
  [ ! -e $folder ] || { echo "FAIL: $folder left"; left=1; }
done
office_files > home.after-remove
if cmp home.before-remove home.after-remove; then
  echo "the office's data, settings and backups stay: $(wc -l < home.after-remove) files"
else
  echo "FAIL: the removal touched the office's files"; left=1
fi
ls -R /home/office/.local/share/davivedo | head -20
[ $left = 0 ]
echo "TRIAL PASSED"
TRIAL
chroot "$root" /bin/sh /root/trial.sh
