#!/bin/sh
# Makes the Debian package from the built program, unpacks it into a scratch
# root and checks what it installs; then starts the installed program from
# there, unable to write beside itself, with a fresh home that holds the
# game's User.ini. It must come up with the welcome dialog naming that file,
# open the file dialog on its folder, and keep its own files in the data
# folder. Run as root, the program runs as nobody, for whom the root is
# read-only; otherwise the root is made read-only.
set -eu
build=$1
sample_ini=$2

scratch=$(mktemp -d /tmp/tessavox-package.XXXXXX)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# PrintSupport only once the program really uses it: the linker drops it till then.
needs_print=""
readelf -d "$build/tessavox" | grep -q 'libQt6PrintSupport' && needs_print=libqt6printsupport6
for lib in libqt6widgets6 libsodium $needs_print; do
    echo "$depends" | grep -q "$lib" || fail "no dependency on $lib"
done

root="$scratch/root"
dpkg -x "$deb" "$root"
for f in usr/bin/tessavox \
    usr/share/applications/org.tessavox.tessavox.desktop \
    usr/share/metainfo/org.tessavox.tessavox.metainfo.xml \
    usr/share/tessavox/readme.txt usr/share/tessavox/FAQS.txt \
    usr/share/doc/tessavox/copyright usr/share/doc/tessavox/changelog.gz \
    usr/share/man/man1/tessavox.1.gz \
    usr/share/icons/hicolor/scalable/apps/org.tessavox.tessavox.svg; do
    [ -s "$root/$f" ] || fail "missing $f"
done
for size in 16 32 48 64 128 256; do
    [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.tessavox.tessavox.png" ] || fail "missing ${size}px icon"
done
[ -x "$root/usr/bin/tessavox" ] || fail "program not executable"
desktop="$root/usr/share/applications/org.tessavox.tessavox.desktop"
metainfo="$root/usr/share/metainfo/org.tessavox.tessavox.metainfo.xml"
grep -qx 'Exec=tessavox %f' "$desktop" || fail "desktop Exec"
grep -qx 'Categories=Game;' "$desktop" || fail "desktop category"
grep -qx 'Icon=org.tessavox.tessavox' "$desktop" || fail "desktop icon"
grep -q '<launchable type="desktop-id">org.tessavox.tessavox.desktop</launchable>' "$metainfo" ||
    fail "metainfo launchable"
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\" date=" "$metainfo" || fail "metainfo release is not $version"
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section"

# Version and usage: one line each, no window (no display is set).
[ "$(env -i "$root/usr/bin/tessavox" --version)" = "Tessavox $version" ] || fail "--version"
usage=$(env -i "$root/usr/bin/tessavox" --help)
[ "$(echo "$usage" | wc -l)" -eq 1 ] || fail "--help is not one line"
echo "$usage" | grep -q 'User.ini' || fail "--help does not name the User.ini to open"

home="$scratch/home"
mkdir -p "$home/.utpg/System"
cp "$sample_ini" "$home/.utpg/System/User.ini"
run=""
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$home"
    run="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
chmod -R a-w "$root"

status=0
$run env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen TESSAVOX_DISMISS_DIALOGS=1 \
    timeout 60 "$root/usr/bin/tessavox" >"$scratch/out.log" 2>&1 || status=$?
cat "$scratch/out.log"
[ "$status" -eq 0 ] || fail "program exited with $status"

grep -q "^dialog: frmOpeningDialog .*Found your User.ini: $home/.utpg/System/User.ini" "$scratch/out.log" ||
    fail "no welcome dialog naming the found User.ini"
grep -q "^dialog: QFileDialog folder=$home/.utpg/System" "$scratch/out.log" ||
    fail "file dialog not on ~/.utpg/System"
[ "$(grep -c '^dialog: ' "$scratch/out.log")" -eq 3 ] || fail "dialogs other than welcome, file and warning"

data="$home/.local/share/tessavox"
for f in tessavox.INI MaleVoiceOne.VC readme.txt FAQS.txt; do
    [ -f "$data/$f" ] || fail "no $f in the data folder"
done
grep -q 'RESTORING YOUR ORIGINAL USER.INI' "$data/readme.txt" || fail "shipped readme not copied"
[ "$(ls -A "$root/usr/bin")" = "tessavox" ] || fail "files written beside the program"
# A User.ini named on the command line is loaded at once: no welcome, no
# file dialog; only the backup is reported.
status=0
$run env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen TESSAVOX_DISMISS_DIALOGS=1 \
    timeout 60 "$root/usr/bin/tessavox" "$home/.utpg/System/User.ini" >"$scratch/open.log" 2>&1 || status=$?
cat "$scratch/open.log"
[ "$status" -eq 0 ] || fail "program with a User.ini exited with $status"
grep -q "^dialog: .*has been backed-up as:.*$home/.utpg/System/backup-User.ini" "$scratch/open.log" ||
    fail "the User.ini given was not loaded"
[ "$(grep -c '^dialog: ' "$scratch/open.log")" -eq 1 ] || fail "dialogs other than the backup message"
grep -q "^UserIniFileName=User.ini" "$data/tessavox.INI" || fail "the User.ini given is not remembered"
echo "installed program OK"
