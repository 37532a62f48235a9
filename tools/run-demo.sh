#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and running the launcher need, builds only the
# launcher and the demo folder tool, prepares a demo application folder in
# build/demo (the program and its user guide beside a Roms folder of generated
# games and two pictures) and starts the launcher there. The demo keeps its
# options in build/demo/config, never in the user's own settings file. When
# no ZOOT emulator is installed, a stand-in that only reports the command line
# it was given is put first on PATH.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/tools/lib.sh"
install_packages "${build_packages[@]}" "${run_packages[@]}"
configure "$top/build"
build_targets "$top/build" ZOOTfront zoot-demo-folder

# A fresh folder each time, but the demo's options stay from one run to the next.
demo="$top/build/demo"
mkdir -p "$demo"
find "$demo" -mindepth 1 -maxdepth 1 ! -name config -exec rm -rf {} +
"$top/build/tools/zoot-demo-folder" "$demo"
cp "$top/build/ZOOTfront" "$top/docs/ZOOTfront.txt" "$demo/"

path_line=
if ! command -v ZOOT >/dev/null; then
  mkdir -p "$demo/stand-in"
  cat > "$demo/stand-in/ZOOT" <<'STANDIN'
#!/bin/sh
# Stand-in for the ZOOT emulator: reports what it was asked to run.
{ printf 'ZOOT stand-in started in %s with %d argument(s):' "$(pwd)" "$#"; printf ' [%s]' "$@"; echo; } | tee -a "$(dirname "$0")/calls.log"
STANDIN
  chmod +x "$demo/stand-in/ZOOT"
  path_line='PATH="$here/stand-in:$PATH"; export PATH'
  echo "No ZOOT emulator installed: the stand-in in $demo/stand-in reports each launch here."
fi

# The launcher reads its settings from $XDG_CONFIG_HOME/ZOOTfront.
cat > "$demo/start-demo.sh" <<START
#!/bin/sh
# Starts the demo launcher with its options kept in this folder.
here=\$(cd "\$(dirname "\$0")" && pwd)
$path_line
# The desktop's own settings (theme, fonts, default programs) stay the user's:
# each is linked in; only the launcher's own folder is the demo's.
mine=\${XDG_CONFIG_HOME:-\$HOME/.config}
mkdir -p "\$here/config"
for entry in "\$mine"/* "\$mine"/.[!.]*; do
  name=\$(basename "\$entry")
  if [ -e "\$entry" ] && [ "\$name" != ZOOTfront ] && [ ! -e "\$here/config/\$name" ] && [ ! -L "\$here/config/\$name" ]; then
    ln -s "\$entry" "\$here/config/\$name"
  fi
done
XDG_CONFIG_HOME="\$here/config" exec "\$here/ZOOTfront" "\$@"
START
chmod +x "$demo/start-demo.sh"
echo "The demo keeps its options in $demo/config/ZOOTfront/ZOOTfront.conf; your own settings are neither read nor changed."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so the launcher cannot open its window." >&2
  echo "The demo folder is ready; start it from a terminal in a desktop session with:" >&2
  printf '  %q\n' "$demo/start-demo.sh" >&2
  exit 1
fi
echo "Starting $demo/ZOOTfront"
exec "$demo/start-demo.sh"
