#!/usr/bin/env bash
# Builds SQLite for Windows (MinGW-w64) from Debian's sqlite3 source package,
# at the version of the installed libsqlite3-dev, into a cache outside the
# clone, once:
#   ~/.cache/gridvane/sqlite-<version>-mingw    (GRIDVANE_CACHE_DIR moves it)
# with include/sqlite3.h and lib/libsqlite3.a. The version store of the
# Windows programs links it. Prints the prefix on its last line. About a
# minute the first time, nothing after.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/debian-source.sh

cache=${GRIDVANE_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/gridvane}
mingw=x86_64-w64-mingw32
version=$(dpkg-query -W -f='${Version}' libsqlite3-dev)
prefix="$cache/sqlite-${version%%-*}-mingw"
work="$cache/work-sqlite-${version%%-*}"

if [ ! -e "$prefix/lib/libsqlite3.a" ]; then
  mkdir -p "$work"
  fetch_source sqlite3 "$version" "$work" "$work/sqlite3"
  build="$work/build"
  rm -rf "$build" "$prefix"
  mkdir -p "$build"
  (
    cd "$build"
    # The amalgamation (one sqlite3.c) is made by tools built and run on
    # this machine (lemon, mkkeywordhash, tclsh), so it is configured for
    # this machine; only the compile below is for Windows.
    "$work/sqlite3/configure" --disable-tcl --disable-readline >configure.log 2>&1 \
      || { tail -40 configure.log >&2; exit 1; }
    make sqlite3.c >make.log 2>&1 || { tail -40 make.log >&2; exit 1; }
    "$mingw-gcc-posix" -O2 -c sqlite3.c -o sqlite3.o \
      -DSQLITE_THREADSAFE=1 -DSQLITE_DEFAULT_WAL_SYNCHRONOUS=1 -DSQLITE_OMIT_LOAD_EXTENSION
    "$mingw-ar" rcs libsqlite3.a sqlite3.o
    mkdir -p "$prefix/lib" "$prefix/include"
    cp sqlite3.h sqlite3ext.h "$prefix/include/"
    cp libsqlite3.a "$prefix/lib/"
  )
  rm -rf "$build"
fi
echo "$prefix"
