#!/usr/bin/env bash
# Checks that a DLL is fit to ship: 32-bit, small, with the four plain exports, a version, and no need
# for anything that Windows does not bring.
set -euo pipefail
dll=$1
fail() { echo "$dll: $*" >&2; exit 1; }
headers=$(i686-w64-mingw32-objdump -p "$dll")

grep -q 'file format pei-i386' <<<"$headers" || fail "is not 32-bit"
(($(stat -c %s "$dll") <= 3000000)) || fail "is larger than 3 MB"

exports=$(sed -nE '/Ordinal\/Name Pointer/,/^$/s/^\s*\[ *[0-9]+\] //p' <<<"$headers" | xargs)
[[ $exports == 'DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer' ]] || fail "exports $exports"

system='advapi32|comctl32|comdlg32|gdi32|kernel32|msvcrt|ole32|oleaut32|shlwapi|user32'
foreign=$(sed -n 's/.*DLL Name: //p' <<<"$headers" | grep -viE "^($system)\.dll$" || true)
[[ ! $foreign ]] || fail "imports $foreign"
! grep -q GetTickCount64 <<<"$headers" || fail "imports GetTickCount64, which Windows XP lacks"

grep -q VS_VERSION_INFO < <(i686-w64-mingw32-strings -el "$dll") || fail "has no version resource"
