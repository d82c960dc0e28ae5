#!/usr/bin/env bash
# Installs what building, playing and testing need on Debian: the missing system
# packages (as root; otherwise prints the one command to run) and the browser-test
# and page-building packages from npm.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ googletest libgtest-dev libbenchmark-dev nlohmann-json3-dev
          emscripten chromium fonts-noto-cjk nodejs npm python3
          clang libclang-rt-14-dev  # clang's sanitizers and libFuzzer, for scripts/fuzz.sh
          clang-format)             # the format check of scripts/test.sh

installed() {
  case "$1" in
    # node and npm may come from elsewhere than Debian (npm ships inside some nodejs builds).
    nodejs) command -v node >/dev/null 2>&1 ;;
    npm) command -v npm >/dev/null 2>&1 ;;
    *) dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed' ;;
  esac
}

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done

if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    # Without Recommends: everything here builds, plays and tests without them, and
    # they would bring a desktop's printing and network helpers (about 125 MB more).
    apt-get install -y --no-install-recommends "${missing[@]}"
  else
    echo "setup: missing packages; run this, then try again:" >&2
    echo "sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

# The npm packages of package.json: the browser tests' and the page's minifier.
if ! node -e '
  const deps = Object.keys(require("./package.json").devDependencies || {});
  process.exit(deps.every((d) => require("fs").existsSync("node_modules/" + d)) ? 0 : 1);'; then
  echo "setup: installing the npm packages"
  if [[ -f package-lock.json ]]; then
    npm ci --no-audit --no-fund
  else
    npm install --no-audit --no-fund
  fi
fi
