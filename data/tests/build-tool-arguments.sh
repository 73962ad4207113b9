#!/usr/bin/env bash
# The command lines of the two build tools that write into a folder: --help shows the usage and
# succeeds, any other argument beginning with "-" shows it and fails with status 2, and neither
# makes a folder of that name. make-test-patterns without setting files names the folder it
# looked in and DUVIDU_DRIVER_DIR.
#
#   build-tool-arguments.sh MAKE_SETTING_FILES MAKE_TEST_PATTERNS
set -uo pipefail

scratch=$(mktemp -d "${TMPDIR:-/tmp}/duvidu-tool-arguments-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
export ASAN_OPTIONS=detect_leaks=0
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

for tool in "$1" "$2"; do
  name=$(basename "$tool")
  # arguments | expected status | the stream the usage goes to
  while IFS='|' read -r arguments status stream; do
    read -ra words <<<"$arguments"
    "$tool" "${words[@]}" >out 2>err
    got=$?
    [ "$got" -eq "$status" ] || fail "$name $arguments: status $got, not $status"
    grep -q "^usage: $name" "$stream" || fail "$name $arguments: no usage on $stream: $(cat out err)"
    other=$([ "$stream" = out ] && echo err || echo out)
    [ ! -s "$other" ] || fail "$name $arguments: unexpected $other: $(cat "$other")"
    for word in "${words[@]}"; do
      [ ! -e "$word" ] || fail "$name $arguments: made $word"
    done
  done <<'CASES'
--help|0|out
-x|2|err
--roll --help|0|out
folder -v|2|err
-x folder|2|err
CASES
  rm -rf folder
done

# make-test-patterns with a driver directory that holds no setting files.
mkdir empty-drivers
DUVIDU_DRIVER_DIR=$scratch/empty-drivers "$2" patterns 210 >out 2>err
got=$?
[ "$got" -ne 0 ] || fail "make-test-patterns without setting files succeeded"
grep -q "$scratch/empty-drivers" err || fail "make-test-patterns does not name the folder: $(cat err)"
grep -q "DUVIDU_DRIVER_DIR" err || fail "make-test-patterns does not name DUVIDU_DRIVER_DIR: $(cat err)"
exit "$failed"
