#!/usr/bin/env bash
# Builds the fuzz targets of the fuzz preset (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer), and only them, then runs each for SECONDS (default 60) on a scratch
# copy of its corpus, so the committed corpus stays as it is. Every target that duvidu_add_fuzz
# declares is found and run, or only the targets NAMEd. Prints one line per target: runs, new
# corpus entries, crashes. A crash, leak, out-of-memory stop or time-out keeps its input and the
# log in build/fuzz/fuzz-crashes/<target>/, and the script exits 1.
# FUZZ_PARALLEL targets run at once (default 2); FUZZ_BUILD_JOBS compile jobs build them (default 3).
#
# scripts/fuzz.sh --compile-only compiles the fuzz programs' own objects and nothing else (not the
# libraries they link, nor the preset's tests), so that CI sees at once a change that breaks them.
# Needs clang and libclang-rt-14-dev: scripts/install-deps.sh --fuzz installs them.
set -euo pipefail

usage() { echo "usage: scripts/fuzz.sh [SECONDS [NAME...]] | --compile-only" >&2; }
compile_only=0
if [[ ${1:-} == --compile-only ]]; then
  if (($# > 1)); then usage; exit 2; fi
  compile_only=1
  shift
fi
seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then usage; exit 2; fi
shift $(($# > 0 ? 1 : 0))
parallel=${FUZZ_PARALLEL:-2}
if ! [[ $parallel =~ ^[1-9][0-9]*$ ]]; then usage; exit 2; fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build=$root/build/fuzz
# Each fuzz target leaves its program and corpus in fuzz-targets/ when the build is generated;
# emptied first so that a target removed since the last run is not looked for.
rm -rf "$build/fuzz-targets"
cmake --preset fuzz >/dev/null

if ((compile_only)); then
  # The object files of every *_fuzzer program, as Ninja names them.
  mapfile -t objects < <(cmake --build --preset fuzz -- -t targets all |
                         sed -n 's|^\([^:]*_fuzzer\.dir/[^:]*\.o\): .*|\1|p')
  if ((${#objects[@]} == 0)); then
    echo "fuzz.sh: the fuzz preset declares no fuzz programs" >&2
    exit 1
  fi
  cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}" --target "${objects[@]}"
  exit 0
fi

shopt -s nullglob
if (($# > 0)); then
  names=("$@")
else
  names=()
  for entry in "$build"/fuzz-targets/*; do names+=("$(basename "$entry")"); done
fi
if ((${#names[@]} == 0)); then
  echo "fuzz.sh: the fuzz preset declares no fuzz targets" >&2
  exit 1
fi
programs=()
for name in "${names[@]}"; do
  if [[ ! -f $build/fuzz-targets/$name ]]; then
    echo "fuzz.sh: no fuzz target $name" >&2
    exit 2
  fi
  programs+=("${name}_fuzzer")
done
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-3}" --target "${programs[@]}" duvidu_fuzz_data

crashes=$build/fuzz-crashes
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Runs one target and writes its summary line to $scratch/<name>/summary; 1 when it failed.
run_target() {
  local name=$1 program corpus work result before after runs found
  { read -r program; read -r corpus; } <"$build/fuzz-targets/$name"
  work=$scratch/$name
  rm -rf "$crashes/$name"
  mkdir -p "$work/corpus" "$crashes/$name"
  if [[ -d $corpus ]]; then cp -R "$corpus"/. "$work/corpus/"; fi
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
  printf '%-50s runs %10s  new corpus entries %5d  crashes %d\n' "$name" "${runs:-?}" $((after - before)) \
    "$found" >"$work/summary"
  if ((result != 0 || found != 0)); then
    cp "$work/log" "$crashes/$name/fuzzer.log"
    echo "  crash: input and log in $crashes/$name/" >>"$work/summary"
    return 1
  fi
}

status=0
running=0
for name in "${names[@]}"; do
  if ((running >= parallel)); then
    wait -n || status=1
    running=$((running - 1))
  fi
  run_target "$name" &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || status=1
  running=$((running - 1))
done
for name in "${names[@]}"; do cat "$scratch/$name/summary"; done
exit $status
