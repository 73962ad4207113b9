#!/usr/bin/env bash
# Installs what the build needs, builds the release configuration (the demo and the printer
# simulator) and runs the demo job.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target duvidu-demo printer-sim
# The setting files the build generated stand in for an installed printer driver.
DUVIDU_DRIVER_DIR="${DUVIDU_DRIVER_DIR:-$PWD/build/release/drivers}" build/release/demo/duvidu-demo "$@"
