# Sourced, from the repository's root, by the scripts that start Wine.

# use_wine <32|64> <folder>: chooses a private prefix, and makes it if it is missing. Needs a display.
use_wine() {
    export WINEARCH=win$1 WINEPREFIX=$2 WINESERVER=/usr/lib/wine/wineserver$1
    export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d'
    wine_locales=$PWD/build/locale
    [[ ! -f $WINEPREFIX/ready ]] || return 0

    wine wineboot --init >/dev/null 2>&1
    # Wine is to draw the title bars itself: under Xvfb there is no window manager that would.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
    "$WINESERVER" --wait
    touch "$WINEPREFIX/ready"
}

# Runs a program as on a Chinese Windows, with code page 936. Debian's own "wine" is no use here: it
# picks 32 or 64 bits by what else is installed.
wine() {
    local loader=/usr/lib/wine/wine
    [[ $WINEARCH == win32 ]] || loader=/usr/lib/wine/wine64
    env LOCPATH="$wine_locales" LC_ALL=zh_CN.UTF-8 "$loader" "$@"
}

stop_wine() {
    "$WINESERVER" --kill 2>/dev/null || true
    "$WINESERVER" --wait
}
