#!/usr/bin/env bash
# Installs what the build needs, builds the release configuration (the demo, the printer
# simulator and the Node-API addon) and runs the demo job, then the addon's status demo.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target duvidu-demo printer-sim zubbidi_bindings
# The setting files the build generated stand in for an installed printer driver.
DUVIDU_DRIVER_DIR="${DUVIDU_DRIVER_DIR:-$PWD/build/release/drivers}" build/release/demo/duvidu-demo "$@"
# The addon reads a simulated printer's identifiers and live status; it starts its own simulator.
ZUBBIDI_BINDINGS_MODULE="$PWD/build/release/addon/zubbidi_bindings.node" \
  PRINTER_SIM_PROGRAM="$PWD/build/release/testing/printer-sim/printer-sim" \
  node demo/addon-status.mjs
