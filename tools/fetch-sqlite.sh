#!/usr/bin/env bash
# Puts sqlite3.c and sqlite3.h into the given folder. Debian has no MinGW package of SQLite, so
# they are made from its source package, through a private source list and package index.
set -euo pipefail
target=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/sources" "$work/lists/partial" "$work/cache"
cd "$work"

shopt -s nullglob
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    if grep -qs '/debian' "$file"; then
        sed -E 's/^deb /deb-src /; s/^Types:.*/Types: deb-src/' "$file" >"sources/$(basename "$file")"
    fi
done
apt=(apt-get -qq -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/sources"
    -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" -o APT::Sandbox::User="$(id -un)"
    -o Acquire::Retries=3)
"${apt[@]}" update
"${apt[@]}" source sqlite3 >/dev/null

cd sqlite3-*/
(./configure --disable-tcl && make sqlite3.c) >make.log 2>&1 || { tail -n 30 make.log >&2; exit 1; }
mkdir -p "$target"
cp sqlite3.h sqlite3.c "$target"
