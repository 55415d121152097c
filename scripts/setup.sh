#!/usr/bin/env bash
# Installs what is missing (Debian 12) and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# libqt5gui5 carries the ico and jpeg image plugins the icons and pictures
# need and the offscreen platform the tests run on; the tests read exported
# workbooks back with python3-openpyxl under /usr/bin/python3, and the written
# PDF reports with poppler-utils; CI checks the format with clang-format.
packages=(cmake make g++ pkg-config qtbase5-dev qtbase5-dev-tools libqt5gui5
          libqt5charts5-dev libxlsxwriter-dev libminizip-dev fonts-wqy-microhei
          python3-openpyxl poppler-utils clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
