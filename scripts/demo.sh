#!/usr/bin/env bash
# Installs what the build needs, builds the release configuration (every program the README's
# walk-throughs use, the printer simulator and the Node-API addon) and runs the demo job, then the
# addon's status demo.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# Configured once: later builds re-run CMake by themselves when a CMake file changed. A build tree
# that another checkout configured is configured again for this one.
cache=build/release/CMakeCache.txt
if [ ! -f "$cache" ] || [ "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")" != "$PWD" ]; then
  cmake --preset release >/dev/null
fi
cmake --build --preset release -j "$(nproc)" --target duvidu_programs duvidu-demo printer-sim make-qwf \
  zubbidi_bindings
# The setting files the build generated stand in for an installed printer driver.
DUVIDU_DRIVER_DIR="${DUVIDU_DRIVER_DIR:-$PWD/build/release/drivers}" build/release/demo/duvidu-demo "$@"
# The addon reads a simulated printer's identifiers and live status; it starts its own simulator.
ZUBBIDI_BINDINGS_MODULE="$PWD/build/release/addon/zubbidi_bindings.node" \
  PRINTER_SIM_PROGRAM="$PWD/build/release/testing/printer-sim/printer-sim" \
  node demo/addon-status.mjs
