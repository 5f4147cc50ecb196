#!/usr/bin/env bash
# Makes the README's pictures (docs/) and the user guide's (data/help/) from
# the program itself: installs the build into a temporary prefix, starts it
# on a private X server, designs a label with the mouse and the keyboard,
# prints a sheet to PDF and renders it.
#   tools/screenshots.sh [BUILD_DIR]    (default: build/, built already)
# Needs xvfb, openbox, xdotool, x11-utils, imagemagick, poppler-utils, python3.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${VELLIX_BUILD_DIR:-$here/build}}
[ -x "$build/app/vellix" ] || { echo "no program in $build: build it first (tools/setup.sh build)" >&2; exit 1; }
python3 "$here/tests/e2e/make_screenshots.py" --build "$build" \
  --out "$here/docs" --guide "$here/data/help"
echo "wrote $here/docs/main-window.png, $here/docs/printed-sheet.png and the guide's pictures in $here/data/help"
