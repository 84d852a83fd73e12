#!/usr/bin/env bash
# run-in-wine.sh <32|64> <folder with CodeVantrel.dll and Skins> <job> [argument...]
#
# Installs the add-in into a private Wine prefix, in a path with a blank and Chinese characters, and
# runs one of the jobs below. Under Xvfb (HEADLESS=1) the prefix is new each time; on a real display it
# is kept, and with it the user's settings and database.
set -euo pipefail
bits=$1 add_in=$2 job=$3
shift 3
bin=build/win$bits/bin

if [[ ${HEADLESS:-} ]]; then
    scratch=$(mktemp -d)
    export WINEPREFIX=$scratch/prefix
else
    export WINEPREFIX=$PWD/build/demo/prefix
    mkdir -p build/demo
fi
export WINEARCH=win$bits WINESERVER=/usr/lib/wine/wineserver$bits WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d'
trap '"$WINESERVER" --kill 2>/dev/null || true; "$WINESERVER" --wait; rm -rf "${scratch:-}"' EXIT

# Runs a program as on a Chinese Windows, with code page 936. Debian's own "wine" is no use here: it
# picks 32 or 64 bits by what else is installed.
wine() {
    local loader=/usr/lib/wine/wine
    [[ $bits == 32 ]] || loader=/usr/lib/wine/wine64
    timeout --foreground "${time_limit:-0}" env LOCPATH="$PWD/build/locale" LC_ALL=zh_CN.UTF-8 "$loader" "$@"
}

# Wine reads its display settings only when it starts.
configure() {
    wine reg add "$@" /f >/dev/null
    "$WINESERVER" --wait
}

install() {
    if [[ ! -d $WINEPREFIX ]]; then
        wine wineboot --init >/dev/null 2>&1
        ln -s /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"  # Title-bar glyphs.
    fi
    # Xvfb has no window manager to draw title bars, and Wine would wait for one whenever a window closes.
    [[ ! ${HEADLESS:-} ]] || configure 'HKCU\Software\Wine\X11 Driver' /v Managed /d N
    mkdir -p "$WINEPREFIX/drive_c/代码 助手"
    cp -r "$add_in/CodeVantrel.dll" "$add_in/Skins" "$WINEPREFIX/drive_c/代码 助手"
    wine regsvr32 /s 'C:\代码 助手\CodeVantrel.dll'
}

job_tests() {
    local time_limit=50m
    wine "$bin/end-to-end.exe" "$@"
    configure 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144
    EXPECTED_DPI=144 wine "$bin/end-to-end.exe" --gtest_filter='*.NoCaptionIsClipped'
}

job_bench() {
    wine "$bin/bench.exe" | tr -d '\r'
}

# ide <project> [option...]
job_ide() {
    wine "$bin/standin-ide.exe" "Z:${1//\//\\}" "${@:2}"
}

# tour <project> <screenshot>
job_tour() {
    job_ide "$1" --print --click 程序代码自动缩排 --print --click 代码规模度量 | tr -d '\r' &
    local status=0
    # Again and again: a window that goes away during a search ends xdotool with BadWindow.
    timeout 60 env LC_ALL=C.UTF-8 sh -c \
        'until xdotool search --onlyvisible --name 代码规模度量; do sleep 0.5; done' >/dev/null 2>&1 || status=$?
    sleep 2  # For the painting.
    import -window root -trim "$2"
    ((status == 0)) || echo "The report did not open. $2 shows what did." >&2
    return $status
}

install
"job_$job" "$@"
