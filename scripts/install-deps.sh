#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when they are all present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache python3
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libpng-dev nlohmann-json3-dev libdeflate-dev
  liblcms2-dev
  libjpeg62-turbo-dev libexif-dev libgif-dev libtiff-dev
  cups-daemon cups cups-client libcups2-dev
  cups-filters cups-filters-core-drivers ghostscript poppler-utils
  qt6-base-dev fonts-dejavu-core
  libfontconfig-dev python3-fonttools
)
# The fuzz preset (scripts/fuzz.sh) also needs clang and its sanitizer and libFuzzer run-times,
# which --no-install-recommends leaves out; only `install-deps.sh --fuzz` installs them.
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The addon: Node.js 18 or later with its Node-API headers and npm. The machine's own Node is
# kept when it has them; Debian's packages only where there is none (they conflict with other
# Node installations). Then node-addon-api as addon/package-lock.json pins it.
root="$(cd "$(dirname "$0")/.." && pwd)"
node_ready() {
  command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 || return 1
  [ "$(node -p 'Number(process.versions.node.split(".")[0])')" -ge 18 ] || return 1
  local prefix
  prefix="$(dirname "$(dirname "$(command -v node)")")"
  [ -f "$prefix/include/node/node_api.h" ] || [ -f /usr/include/node/node_api.h ]
}
if ! node_ready; then
  echo "installing: nodejs libnode-dev npm"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends nodejs libnode-dev npm
fi
locked="$(cd "$root/addon" && node -p "require('./package-lock.json').packages['node_modules/node-addon-api'].version")"
present="$(cd "$root/addon" && node -p "try { require('./node_modules/node-addon-api/package.json').version } catch { '' }")"
if [ "$locked" != "$present" ]; then
  echo "installing: node-addon-api $locked"
  (cd "$root/addon" && npm ci --ignore-scripts --no-audit --no-fund)
fi
