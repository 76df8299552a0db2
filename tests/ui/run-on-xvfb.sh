#!/bin/sh
# Runs a test program on an X display of its own: Xvfb with the openbox window
# manager. Exits with 77 (skipped) when Xvfb is missing or cannot start.
#   run-on-xvfb.sh OPENBOX_RC PROGRAM [ARGUMENT...]
set -u
rc=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift

if [ ! -r "$rc" ]; then
    echo "no openbox configuration at $rc"
    exit 1
fi
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: Xvfb is not installed"
    exit 77
fi

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Xvfb picks a free display number itself and writes it to fd 3, so that
# tests running side by side never share a display.
# XVFB_SCREEN gives the screen's size, 1280x1024 unless told.
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
i=0
until [ -s "$work/display" ]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ $i -ge 100 ]; then
        echo "SKIPPED: Xvfb could not start:"
        cat "$work/xvfb.log"
        exit 77
    fi
    i=$((i + 1))
    sleep 0.1
done
DISPLAY=:$(tr -d '\n' <"$work/display")
export DISPLAY

openbox --sm-disable --config-file "$rc" --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
wm_pid=$!
i=0
until [ -e "$work/wm-ready" ]; do
    if ! kill -0 "$wm_pid" 2>/dev/null || [ $i -ge 100 ]; then
        echo "openbox did not start:"
        cat "$work/openbox.log"
        exit 1
    fi
    i=$((i + 1))
    sleep 0.1
done

QT_QPA_PLATFORM=xcb timeout 120 "$@"
status=$?
if [ $status -ne 0 ] && [ -s "$work/openbox.log" ]; then
    echo "openbox said:"
    cat "$work/openbox.log"
fi
exit $status
