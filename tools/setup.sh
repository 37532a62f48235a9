#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the build and the tests need (Debian 12), then configures and
# builds the whole project, tests and benchmarks included, showing the build's
# output only when it fails. Uses sudo only for apt-get and localedef, and
# only when not root.
# Usage: setup.sh [BUILD_DIR [CMAKE_ARGUMENT ...]]   (default: build/, RelWithDebInfo)
# ZOOT_EXTRA_PACKAGES names further Debian packages to install.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/tools/lib.sh"
build_dir=${1:-$top/build}
shift || true

# shellcheck disable=SC2086 # ZOOT_EXTRA_PACKAGES is a list of names
install_packages "${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}" ${ZOOT_EXTRA_PACKAGES:-}
if ! locale -a 2>/dev/null | grep -qix 'en_US.utf-\?8'; then
  need_root "generate the en_US.UTF-8 locale"
  quietly "Generating the en_US.UTF-8 locale" as_root localedef -i en_US -f UTF-8 en_US.UTF-8
fi
configure "$build_dir" "$@"
build_targets "$build_dir"
