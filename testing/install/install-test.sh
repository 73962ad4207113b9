#!/usr/bin/env bash
# Installs a build tree into a scratch DESTDIR with the prefix /usr and checks what a user gets:
# each program and library in its place, every shared library that an installed program or
# library needs found from where it lies (ldd reports nothing "not found"; the scratch folder is no
# folder the loader searches by itself, so only the RUNPATHs find them), and the installed
# `lumcare -demo` opening its window offscreen.
#
#   install-test.sh BUILD_TREE WINDOW_PROBE_LIBRARY [CMAKE]
set -euo pipefail

build=${1:?build tree}
probe=${2:?window probe library}
cmake=${3:-cmake}
root=$(mktemp -d "${TMPDIR:-/tmp}/duvidu-install-XXXXXX")
trap 'rm -rf "$root"' EXIT
failed=0
fail() {
  echo "install test: $*" >&2
  failed=1
}

if ! DESTDIR=$root/dest "$cmake" --install "$build" --prefix /usr >"$root/install.log" 2>&1; then
  cat "$root/install.log" >&2
  fail "cmake --install failed"
  exit 1
fi
dest=$root/dest

for file in usr/bin/lumsetup usr/bin/lummsg usr/bin/lumview usr/bin/lumcare usr/bin/lumcareroll \
            usr/bin/lumfwup usr/bin/duvidu-preferences usr/bin/lumclear usr/bin/pngmake usr/bin/pngprofdel \
            usr/lib/libzubbidi.so usr/lib/libDuviduApi.so usr/lib/libZub5Api.so usr/lib/libOrmagix.so usr/lib/duvidu/liblumviewcore.so \
            usr/lib/duvidu/drivers/liblumimgproc.so usr/lib/duvidu/drivers/libDuviduUi.so \
            usr/lib/duvidu/drivers/libDuviduUni.so usr/lib/duvidu/drivers/liblumadvui.so \
            usr/lib/duvidu/drivers/Duvidu.ppd usr/lib/duvidu/drivers/Duvidu.zkpi usr/lib/duvidu/drivers/Duvidu.zkt \
            usr/lib/duvidu/drivers/Zub5.zkpi \
            usr/lib/cups/filter/duvidu-raster-filter etc/xdg/autostart/lummsg.desktop; do
  [ -f "$dest/$file" ] || fail "$file is not installed"
done
for program in "$dest"/usr/bin/* "$dest"/usr/lib/cups/filter/*; do
  [ -x "$program" ] || fail "${program#"$dest"/} is not executable"
done

# Every ELF file installed, programs and libraries alike.
elf_files=0
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = "177ELF" ] || continue
  elf_files=$((elf_files + 1))
  if ! listing=$(ldd "$file" 2>&1); then
    fail "ldd ${file#"$dest"/} failed: $listing"
  elif grep -q "not found" <<<"$listing"; then
    fail "${file#"$dest"/} needs what is not found: $(grep "not found" <<<"$listing" | tr -s ' \t' ' ')"
  fi
done < <(find "$dest" -type f -print0)
[ "$elf_files" -ge 15 ] || fail "only $elf_files programs and libraries installed"

# The installed maintenance program in demonstration mode, offscreen, with nothing of the
# machine's own configuration. The probe ends it once its first window shows.
mkdir -m 0700 "$root/run" "$root/config"
status=0
env -i PATH=/usr/bin:/bin HOME="$root" XDG_RUNTIME_DIR="$root/run" DUVIDU_CONFIG_DIR="$root/config" \
  DUVIDU_SPOOLER=local QT_QPA_PLATFORM=offscreen DUVIDU_WINDOW_PROBE="$root/window" LD_PRELOAD="$probe" \
  ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 \
  "$dest/usr/bin/lumcare" -demo >"$root/lumcare.out" 2>&1 </dev/null || status=$?
if [ "$status" -ne 0 ] || [ ! -s "$root/window" ]; then
  fail "the installed lumcare -demo did not open its window (status $status): $(cat "$root/lumcare.out")"
elif grep -q "^QMessageBox" "$root/window"; then
  fail "the installed lumcare -demo showed a message box instead of its window: $(cat "$root/window")"
else
  echo "the installed lumcare -demo opened: $(cat "$root/window")"
fi
exit "$failed"
