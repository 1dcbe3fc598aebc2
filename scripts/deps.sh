#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, but only those that are
# missing, without asking questions. Safe to run again and again.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkg-config make
  libx11-dev libxext-dev libxtst-dev libfreetype-dev libfontconfig-dev libharfbuzz-dev
  libpixman-1-dev zlib1g-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
  # run: fonts for Traditional Chinese and the classic UI faces
  fonts-noto-cjk fonts-dejavu-core fonts-wine fontconfig
  # test: a virtual X server, input injection, a window manager and a compositing manager to run
  # the desktop tests under, fuzzers
  xvfb xauth xdotool x11-utils openbox xcompmgr clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo_cmd=(sudo)
  else
    echo "error: need root (or sudo) to install: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
# A fresh machine has no package lists yet; refresh them once if an install fails for that reason.
if ! "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
