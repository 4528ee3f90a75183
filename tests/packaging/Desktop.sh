#!/usr/bin/env bash
# Installs the game as a player would, checks the desktop files with the desktop's own validators, then starts the
# game from its menu entry on an X server of its own and plays through the consent form to the main menu.
# Usage: Desktop.sh BUILD_FOLDER
set -euo pipefail
build=$1
app_id=org.crosstown.crosstown
work=$(mktemp -d)
game=
display=
cleanup() {
    [[ -n $game ]] && kill "$game" 2>/dev/null || true
    [[ -n $display ]] && kill "$display" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
unit=$prefix/lib/systemd/system/crosstown-server.service
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "the AppStream metadata does not validate"
SYSTEMD_LOG_LEVEL=err systemd-analyze verify "$unit" || fail "the server's unit does not verify"
grep -qx "ExecStart=$prefix/bin/crosstown-server --listen \${LISTEN}" "$unit" || fail "the unit runs another program"

# Every size a desktop asks for, each a PNG of that size.
for size in 16 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [[ -f $icon ]] || fail "no icon of $size pixels"
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [[ $width == "$size" && $height == "$size" ]] || fail "the $size-pixel icon is ${width}x$height"
done

# Start it as the menu would: the Exec line, without field codes, from a folder that is not the build's.
command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[fFuUdDnNickvm]//g')
[[ $command == "$prefix"/* ]] || fail "the entry starts $command, not the installed game"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x720x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
display=$!
for _ in $(seq 1 60); do [[ -s $work/display ]] && break; sleep 0.5; done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")
export HOME=$work/home XDG_DATA_HOME=$work/home/data
mkdir -p "$HOME"
(cd "$HOME" && exec $command) >"$work/terminal.log" 2>&1 &
game=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Crosstown$' >/dev/null || fail "no window called Crosstown appeared"

# The consent form comes first on a new install; its Allow button sits right of centre, below the middle.
analytics=$XDG_DATA_HOME/crosstown/analytics.jsonl
for attempt in $(seq 1 120); do
    grep -q '"currency":"Money"' "$analytics" 2>/dev/null && break
    kill -0 "$game" 2>/dev/null || { cat "$work/terminal.log" >&2; fail "the game ended"; }
    ((attempt % 4 == 0)) && xdotool mousemove 817 495 click 1
    sleep 0.5
done
grep -q '"event":"onboarding_select_home"' "$analytics" 2>/dev/null || fail "the game never reached the menu"
grep -q '"currency":"Money"' "$analytics" || fail "the menu never showed the player's money"

# Without a sound device the game says so once, and the sound libraries say nothing of their own.
if grep -E '^(ALSA lib|AL lib|\[ALSOFT\])' "$work/terminal.log" >&2; then fail "the sound libraries wrote to the terminal"; fi
(($(grep -c 'sound' "$work/terminal.log") <= 1)) || fail "more than one line about sound"
