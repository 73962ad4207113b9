#!/usr/bin/env bash
# Installs what the build needs, builds everything (tests, benchmarks, fuzz replays) under the
# sanitizers and runs every test; compiles the libFuzzer programs with clang; then builds the
# Node-API addon without sanitizers (Node cannot load an instrumented module) and runs its node
# tests against the test build's simulator.
set -euo pipefail
cd "$(dirname "$0")/.."

# --fuzz: clang and its libFuzzer run-time as well, for the fuzz programs below.
scripts/install-deps.sh --fuzz
cmake --preset test
cmake --build --preset test -j "$(nproc)"
ctest --preset test -j "$(nproc)"

# The fuzz programs' own objects under clang, compiled but not linked or run (scripts/fuzz.sh
# runs them), so that a change that breaks one is seen here.
scripts/fuzz.sh --compile-only

# The addon's lock tables and operation frame once more under ThreadSanitizer, alone.
cmake --preset tsan
cmake --build --preset tsan -j "$(nproc)" --target zubbidi_bindings_core_tests zubbidi_shared
build/tsan/addon/zubbidi_bindings_core_tests

cmake --preset release
cmake --build --preset release -j "$(nproc)" --target zubbidi_bindings zubbidi_fake zubbidi_fake_missing
ZUBBIDI_BINDINGS_MODULE="$PWD/build/release/addon/zubbidi_bindings.node" \
  PRINTER_SIM_PROGRAM="$PWD/build/test/testing/printer-sim/printer-sim" \
  node --test addon/tests/*.test.mjs
