# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034,SC2154 # sourced: the lists are for its callers, $top is theirs
# Sourced by the scripts in tools/: the Debian 12 packages each job needs,
# installing the missing ones, and configure and build steps that show their
# output only when they fail. Expects $top, the source folder.

# Building the launcher.
build_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev)
# Running it: faces for its captions (fonts-wine has Tahoma's metrics) and
# Qt's Wayland platform plugin, for Wayland sessions without an X server.
run_packages=(fonts-dejavu-core fonts-wine qt6-wayland)
# The tests: Xvfb, xdotool and xprop drive the window on X11, sway (headless)
# on Wayland, where libwayland-dev and libxkbcommon-dev build the keyboard the
# test types on; desktop-file-utils and libglib2.0-bin (gio, which
# launches a menu entry the way GLib-based menus do) check the menu entry;
# locales, as the order of the games list is tested in en_US.UTF-8 too;
# fuse3, libfuse3-dev and pkg-config for the file system that adds latency
# to reads or hangs them (the benchmarks, the end-to-end test of a stuck
# read), libxcb1-dev for the window timing and closing of the same.
test_packages=(xvfb xauth xdotool x11-utils sway libwayland-dev libxkbcommon-dev desktop-file-utils libglib2.0-bin locales
  fuse3 libfuse3-dev pkg-config libxcb1-dev)

# The time since $1 (a value of $SECONDS), as 1m05s.
elapsed() {
  local seconds=$((SECONDS - $1))
  printf '%dm%02ds' $((seconds / 60)) $((seconds % 60))
}

# quietly LABEL COMMAND...: runs COMMAND with its output kept aside; says
# LABEL and how long it took, or, when it fails, shows all of its output.
quietly() {
  local label=$1 log start=$SECONDS status=0
  shift
  log=$(mktemp)
  printf '%s ... ' "$label"
  "$@" >"$log" 2>&1 </dev/null || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAILED (exit status $status) after $(elapsed "$start"). Its output:"
    cat "$log"
    rm -f "$log"
    return "$status"
  fi
  echo "done in $(elapsed "$start")"
  rm -f "$log"
}

# as_root COMMAND...: through sudo when not root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# need_root WHAT: stops unless root, or sudo can be used (asking for the
# password now, not in the middle of a quiet step).
need_root() {
  [ "$(id -u)" -eq 0 ] && return
  command -v sudo >/dev/null || { echo "Please run as root, or install sudo, to $*" >&2; exit 1; }
  sudo -v
}

# install_packages PACKAGE...: apt-get installs those that are missing.
install_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  need_root "install: ${missing[*]}"
  quietly "Updating the package lists" as_root apt-get update -q
  quietly "Installing ${missing[*]}" as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure BUILD_DIR CMAKE_ARGUMENT...: a Ninja build folder, RelWithDebInfo
# unless the arguments say otherwise.
configure() {
  local build=$1 cache=$1/CMakeCache.txt
  shift
  # A build folder configured with another generator cannot be reused.
  if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
    echo "Removing $build: it was configured with another generator."
    rm -rf "$build"
  fi
  quietly "Configuring $build" cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# build_targets BUILD_DIR [TARGET...]: builds those targets, or everything.
build_targets() {
  local folder=$1 targets=() target
  shift
  for target in "$@"; do targets+=(--target "$target"); done
  quietly "Building ${*:-everything} in $folder" cmake --build "$folder" "${targets[@]}"
}
