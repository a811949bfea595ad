#!/usr/bin/env bash
# Builds a static Qt for Windows (MinGW-w64, posix threads) from Debian's own
# qt6-base source package, pinned to the installed host Qt so that the host
# tools (moc, rcc, uic) and the target libraries agree.
#
# The result goes into a cache outside the clone, keyed by the Qt version and
# the configure options, and is built only when missing:
#   ~/.cache/gridvane/qt-<version>-mingw-static-<options hash>
# (GRIDVANE_CACHE_DIR moves the cache.) The prefix is not relocatable, so it
# stays where it was built. The script prints the prefix on its last line.
#
# Fetching uses a private apt configuration inside the work folder
# (scripts/debian-source.sh): the machine's own apt sources are never
# touched, and no root is needed.
#
# Measured on two cores: about 40 minutes the first time, seconds after.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/debian-source.sh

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

build_qt() {
  if [ -e "$prefix/.complete" ]; then return; fi
  echo "Building Qt $qt_upstream for Windows into $prefix (about 40 minutes on two cores)" >&2
  mkdir -p "$work"
  fetch_source qt6-base "$qt_version" "$work" "$work/qtbase"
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

build_qt
echo "$prefix"
