#!/usr/bin/env bash
# Installs every Debian package that building, testing and playing Nibblewick need.
# Idempotent: asks apt only for what dpkg reports missing. Uses sudo when not root.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build make pkg-config git
  # libraries of the game
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libsqlite3-dev nlohmann-json3-dev zlib1g-dev
  libicu-dev libcurl4-openssl-dev libcli11-dev libfmt-dev libfast-float-dev libstb-dev
  # tests, benchmarks, fuzzing and headless screenshots
  libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev xvfb xauth
  libgl1-mesa-dri libegl-mesa0
  sqlite3
  # scripts/subset-fonts.sh: cuts the shipped fonts from Debian's full ones
  fonttools fonts-dejavu-core
  # make lint
  clang-format-14 clang-tidy-14
  # make web: the WebAssembly toolchain (it brings binaryen and runs on node), and GoogleTest's
  # sources, built with it for the store tests that run under node
  emscripten googletest
  # browser tests of the web build (puppeteer-core from npm drives Debian's chromium)
  chromium nodejs
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  elif ((${#missing[@]})); then
    echo "install-deps: missing packages (${missing[*]}) and no root or sudo to install them" >&2
    exit 1
  fi
fi

if ((${#missing[@]})); then
  echo "install-deps: installing ${missing[*]}"
  if ! { $SUDO apt-get update -qq &&
         DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; }; then
    echo "install-deps: apt-get could not install ${missing[*]}" >&2
    exit 1
  fi
fi

# The browser tests' node package, at the versions its lock file pins; again only when missing.
web_tests="$(dirname "$0")/../web/tests"
if [[ ! -d "$web_tests/node_modules/puppeteer-core" ]]; then
  echo "install-deps: installing the browser tests' node package (npm ci in web/tests)"
  if ! (cd "$web_tests" && npm ci --no-audit --no-fund --loglevel=error >/dev/null); then
    echo "install-deps: npm ci in web/tests failed" >&2
    exit 1
  fi
fi
