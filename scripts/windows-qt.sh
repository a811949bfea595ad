#!/usr/bin/env bash
# Builds a static Qt for Windows (MinGW-w64, posix threads) from Debian's own
# qt6-base source package, pinned to the installed host Qt so that the host
# tools (moc, rcc, uic) and the target libraries agree, and SQLite from
# Debian's sqlite3 source package the same way.
#
# The result goes into a cache outside the clone, keyed by the Qt version and
# the configure options, and is built only when missing:
#   ~/.cache/gridvane/qt-<version>-mingw-static-<options hash>
# (GRIDVANE_CACHE_DIR moves the cache.) The prefix is not relocatable, so it
# stays where it was built. The script prints the prefix on its last line.
#
# Fetching uses a private apt configuration inside the work folder: the
# machine's own apt sources are never touched, and no root is needed.
#
# Measured on two cores: about 40 minutes for Qt the first time, seconds after.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

cache=${GRIDVANE_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/gridvane}
mingw=x86_64-w64-mingw32

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)        # e.g. 6.4.2+dfsg-10
qt_upstream=${qt_version%%+*}
qt_upstream=${qt_upstream%%-*}

# Only what the window needs; Qt's own copies of the small libraries, so the
# program carries everything it needs.
configure_options=(
  -release -static -static-runtime -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests
  -qt-zlib -qt-pcre -qt-harfbuzz -qt-freetype -qt-libpng -qt-libjpeg
  -no-opengl -no-dbus -no-icu -no-zstd -no-openssl
  -no-feature-sql -no-feature-network
  # Debian's source drops Qt's copy of the tablet headers.
  -no-feature-tabletevent
)
# Direct2D stays on: without it Qt 6.4.2's Windows plugin still asks for the
# DirectWrite font database and the link fails.

key=$(printf '%s\n' "$qt_version" "${configure_options[@]}" | sha256sum | cut -c1-10)
prefix="$cache/qt-$qt_upstream-mingw-static-$key"
work="$cache/work-$qt_upstream-$key"

toolchain_text() {
  cat <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $mingw-gcc-posix)
set(CMAKE_CXX_COMPILER $mingw-g++-posix)
set(CMAKE_RC_COMPILER $mingw-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$mingw)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

# A private apt: its own source list (deb-src lines only), state and cache.
private_apt() {
  local apt_dir="$work/apt"
  mkdir -p "$apt_dir/parts" "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
  cat >"$apt_dir/sources.list" <<EOF
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
  apt_options=(
    -o Dir::Etc::SourceList="$apt_dir/sources.list"
    -o Dir::Etc::SourceParts="$apt_dir/parts"
    -o Dir::State="$apt_dir/state"
    -o Dir::Cache="$apt_dir/cache"
    -o Debug::NoLocking=1
  )
  if [ ! -e "$apt_dir/state/updated" ]; then
    apt-get "${apt_options[@]}" update >/dev/null
    touch "$apt_dir/state/updated"
  fi
}

# Fetches and unpacks a source package at the given version into $work/<name>.
fetch_source() {
  local package=$1 version=$2 into=$3
  if [ -d "$into" ]; then return; fi
  private_apt
  local downloads="$work/downloads-$package"
  mkdir -p "$downloads"
  (cd "$downloads" && apt-get "${apt_options[@]}" source --download-only "$package=$version" >/dev/null)
  dpkg-source --no-check -x "$downloads"/*.dsc "$into.partial" >/dev/null
  mv "$into.partial" "$into"
}

build_qt() {
  if [ -e "$prefix/.complete" ]; then return; fi
  echo "Building Qt $qt_upstream for Windows into $prefix (about 40 minutes on two cores)" >&2
  mkdir -p "$work"
  fetch_source qt6-base "$qt_version" "$work/qtbase"
  toolchain_text >"$work/toolchain.cmake"
  rm -rf "$work/qt-build" "$prefix"
  mkdir -p "$work/qt-build"
  (
    cd "$work/qt-build"
    "$work/qtbase/configure" -prefix "$prefix" "${configure_options[@]}" \
      -- -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
         -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >configure.log 2>&1 \
      || { tail -40 configure.log >&2; exit 1; }
    cmake --build . --parallel "$(nproc)" >build.log 2>&1 || { tail -60 build.log >&2; exit 1; }
    cmake --install . >install.log 2>&1 || { tail -40 install.log >&2; exit 1; }
  )
  touch "$prefix/.complete"
  rm -rf "$work/qt-build"
}

# SQLite for the version store, from Debian's sqlite3 source: its amalgamation
# compiled once into a static library beside Qt.
build_sqlite() {
  if [ -e "$prefix/lib/libsqlite3.a" ]; then return; fi
  local version
  version=$(dpkg-query -W -f='${Version}' libsqlite3-dev)
  mkdir -p "$work"
  fetch_source sqlite3 "$version" "$work/sqlite3"
  local build="$work/sqlite-build"
  rm -rf "$build"; mkdir -p "$build"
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
}

build_qt
if [ "${1:-}" != "--qt-only" ]; then build_sqlite; fi
echo "$prefix"
