#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up and draws, without a display, the main window on the demo
# folder into docs/screenshot.png, and both windows and the command-line box
# at scale 1 and 2, in the light and a dark palette, with and without Wine's
# Tahoma, into build/screenshots/ (or the folder named).
# Usage: make-screenshot.sh [FOLDER]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$top/build/screenshots}
bash "$top/tools/setup.sh"
demo=$(mktemp -d)
empty=$(mktemp -d)
trap 'rm -rf "$demo" "$empty"' EXIT
"$top/build/tools/zoot-demo-folder" "$demo"
mkdir -p "$top/docs" "$out"
shot() {
  QT_QPA_PLATFORM=offscreen "$top/build/tools/zoot-screenshot" "$@"
}
shot "$demo" "$top/docs/screenshot.png"
echo "Wrote $top/docs/screenshot.png"

# Without the faces: Wine's font folder is hidden behind an empty one, in a
# mount namespace of the screenshot's own.
hidden=(unshare --map-root-user --mount sh -c 'mount --bind "$0" /usr/share/wine/fonts && exec "$@"' "$empty")
faces=(tahoma)
if "${hidden[@]}" true 2>/dev/null; then
  faces+=(no-tahoma)
else
  echo "Cannot hide Wine's fonts here (no user namespaces): drawing only with Tahoma." >&2
fi
for face in "${faces[@]}"; do
  for scale in 1 2; do
    for palette in light dark; do
      for window in main about command-line; do
        flags=()
        [ "$palette" = dark ] && flags+=(--dark)
        [ "$window" = main ] || flags+=("--$window")
        picture="$out/$window-scale$scale-$palette-$face.png"
        prefix=()
        [ "$face" = no-tahoma ] && prefix=("${hidden[@]}")
        QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=offscreen "${prefix[@]}" "$top/build/tools/zoot-screenshot" \
          "${flags[@]}" "$demo" "$picture"
      done
    done
  done
done
echo "Wrote the windows and the command-line box at scale 1 and 2, light and dark, with and without Tahoma, into $out"
