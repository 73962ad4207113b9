#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs every fuzz target for SECONDS each (default 60) on a scratch copy of its corpus, so the
# committed corpus stays as it is. Prints one line per target: runs, new corpus entries, crashes.
# A crashing input is kept in build/fuzz/fuzz-crashes/<target>/ and the script exits 1.
# Needs clang and libclang-rt-14-dev: scripts/install-deps.sh --fuzz installs them.
set -euo pipefail

usage() { echo "usage: scripts/fuzz.sh [SECONDS]" >&2; }
if (($# > 1)); then usage; exit 2; fi
seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then usage; exit 2; fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-3}"

build=$root/build/fuzz
crashes=$build/fuzz-crashes
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
shopt -s nullglob
targets=("$build"/fuzz-targets/*)
if ((${#targets[@]} == 0)); then
  echo "fuzz.sh: the fuzz preset built no fuzz targets" >&2
  exit 1
fi
for entry in "${targets[@]}"; do
  name=$(basename "$entry")
  { read -r program; read -r corpus; } <"$entry"
  work=$scratch/$name
  rm -rf "$crashes/$name"
  mkdir -p "$work/corpus" "$crashes/$name"
  cp -R "$corpus"/. "$work/corpus/"
  before=$(find "$work/corpus" -type f | wc -l)
  set +e
  "$program" "$work/corpus" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -timeout=30 -print_final_stats=1 -artifact_prefix="$crashes/$name/" >"$work/log" 2>&1
  result=$?
  set -e
  after=$(find "$work/corpus" -type f | wc -l)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
  found=$(find "$crashes/$name" -type f | wc -l)
  if ((result != 0)) && ((found == 0)); then found=1; fi
  printf '%-40s runs %10s  new corpus entries %5d  crashes %d\n' "$name" "${runs:-?}" $((after - before)) "$found"
  if ((result != 0 || found != 0)); then
    cp "$work/log" "$crashes/$name/fuzzer.log"
    echo "  crash: input and log in $crashes/$name/" >&2
    status=1
  fi
done
exit $status
