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
    usr/share/applications/tessavox.desktop \
    usr/share/metainfo/tessavox.metainfo.xml \
    usr/share/tessavox/readme.txt usr/share/tessavox/FAQS.txt \
    usr/share/icons/hicolor/scalable/apps/tessavox.svg; do
    [ -s "$root/$f" ] || fail "missing $f"
done
for size in 16 32 48 64 128 256; do
    [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/tessavox.png" ] || fail "missing ${size}px icon"
done
[ -x "$root/usr/bin/tessavox" ] || fail "program not executable"
grep -qx 'Exec=tessavox' "$root/usr/share/applications/tessavox.desktop" || fail "desktop Exec"
grep -qx 'Categories=Game;' "$root/usr/share/applications/tessavox.desktop" || fail "desktop category"
grep -q '<launchable type="desktop-id">tessavox.desktop</launchable>' \
    "$root/usr/share/metainfo/tessavox.metainfo.xml" || fail "metainfo launchable"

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
echo "installed program OK"
