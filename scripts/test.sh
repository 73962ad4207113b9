#!/usr/bin/env bash
# Installs what the build needs, builds everything (tests, benchmarks, fuzz replays) under the
# sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset test
cmake --build --preset test -j "$(nproc)"
ctest --preset test -j "$(nproc)"
