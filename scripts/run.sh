#!/usr/bin/env bash
# Starts the program from a build folder.
#
# With the updater built: makes a work folder with a generated firmware image, starts the simulated
# phone (its port appears a few seconds after start, and it is throttled so that the transfer takes
# about ten seconds), and starts the updater in that folder. Without a display that answers, the
# updater runs headless with --auto-start (without it the updater refuses to run headless), starts
# the update by itself and writes a picture of its window with the final message box to
# work-run/updater.png. Until the updater exists, it starts the demo window instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
bin="$build/bin"

if [ ! -x "$bin/q88-updater" ]; then
  if [ -x "$bin/q88-demo" ]; then
    exec "$bin/q88-demo"
  fi
  echo "error: nothing to run in $bin (build first with 'make build')" >&2
  exit 1
fi

work="$root/work-run"
devices="$work/devices"
image="$work/Q88-TAVU-TW-D103-1-V4_2_0.bin"
mkdir -p "$devices"
rm -f "$devices"/com*
if ! "$bin/q88-mkimage" --check "$image" >/dev/null 2>&1; then
  "$bin/q88-mkimage" --size 5242880 --seed 1 -o "$image"
fi

"$bin/q88-bromsim" --device-map "$devices" --com 7 --plug-in-after 4 --baud 5000000 \
  --erase-ms 2000 --report "$work/bromsim-report.json" &
sim=$!
trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true' EXIT

cd "$work"
if [ "${Q88_DISPLAY:-}" != headless ] && [ -n "${DISPLAY:-}" ] && { ! command -v xdpyinfo >/dev/null || xdpyinfo >/dev/null 2>&1; }; then
  echo "Simulated phone on COM7 (it appears in about 4 seconds); press 開始更新 to flash it."
  Q88_DEVICE_MAP="$devices" "$bin/q88-updater"
else
  echo "No display: flashing the simulated phone headless; the window is written to $work/updater.png."
  Q88_DISPLAY=headless Q88_DEVICE_MAP="$devices" "$bin/q88-updater" --auto-start --png "$work/updater.png"
fi
