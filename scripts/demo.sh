#!/usr/bin/env bash
# Installs what the build needs, builds the release configuration and runs the demo job.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target duvidu-demo
build/release/demo/duvidu-demo "$@"
