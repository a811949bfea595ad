# Sourced by the Windows build scripts: Debian's source packages fetched
# with a private apt configuration inside the cache (its own deb-src list,
# state and cache), so the machine's own apt sources are never touched and
# no root is needed.
#
# fetch_source PACKAGE VERSION WORK INTO: unpacks the source of PACKAGE at
# VERSION into INTO (nothing when it is there already), using WORK for apt.

fetch_source() {
  local package=$1 version=$2 work=$3 into=$4
  if [ -d "$into" ]; then return; fi
  local apt_dir="$work/apt"
  mkdir -p "$apt_dir/parts" "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
  cat >"$apt_dir/sources.list" <<LIST
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
LIST
  local apt_options=(
    -o Dir::Etc::SourceList="$apt_dir/sources.list"
    -o Dir::Etc::SourceParts="$apt_dir/parts"
    -o Dir::State="$apt_dir/state"
    -o Dir::Cache="$apt_dir/cache"
    -o Debug::NoLocking=1
    # The downloads land in our own folders, which apt's sandbox account
    # may not be able to write.
    -o APT::Sandbox::User="$(id -un)"
  )
  if [ ! -e "$apt_dir/state/updated" ]; then
    apt-get "${apt_options[@]}" update >/dev/null
    touch "$apt_dir/state/updated"
  fi
  local downloads="$work/downloads-$package"
  rm -rf "$downloads" "$into.partial"
  mkdir -p "$downloads"
  (cd "$downloads" && apt-get "${apt_options[@]}" source --download-only "$package=$version" >/dev/null)
  dpkg-source --no-check -x "$downloads"/*.dsc "$into.partial" >/dev/null 2>&1
  mv "$into.partial" "$into"
}
