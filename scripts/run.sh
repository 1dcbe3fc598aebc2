#!/usr/bin/env bash
# Starts the program from a build folder. Until the updater exists this starts the demo window.
set -euo pipefail
build=${1:-build}
bin="$build/bin"
if [ -x "$bin/q88-demo" ]; then
  exec "$bin/q88-demo"
fi
echo "error: nothing to run in $bin (build first with 'make build')" >&2
exit 1
