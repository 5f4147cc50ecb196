#!/usr/bin/env bash
# Sets up Vellix on a Debian 12 machine: installs the Debian packages it needs
# (skipping those already present), configures and builds.
#   tools/setup.sh run    build the program only, then start it
#   tools/setup.sh test   build, then run every test
#   tools/setup.sh build  build only
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${VELLIX_BUILD_DIR:-$here/build}
action=${1:-build}

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev
  libfreetype-dev libfontconfig-dev libfribidi-dev libharfbuzz-dev
  libjpeg62-turbo-dev libgif-dev libpng-dev zlib1g-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core fonts-tlwg-garuda fonts-wqy-microhei
  poppler-utils
  glabels-data
  libzint-dev zbar-tools
  xvfb openbox xdotool x11-utils imagemagick python3
  clang libclang-rt-14-dev
  dpkg-dev lintian appstream desktop-file-utils man-db bash-completion
  cups cups-client printer-driver-dymo ghostscript
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Starting the program needs only the program (and its data files), not the
# tests and benchmarks.
targets=()
[ "$action" != run ] || targets=(--target vellix)
cmake --build "$build" -j "$jobs" "${targets[@]}"

case "$action" in
  build) ;;
  run) exec "$build/app/vellix" ;;
  test)
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
    ;;
  *) echo "usage: $0 [build|run|test]" >&2; exit 2 ;;
esac
