#!/usr/bin/env bash
# Installs what the game and its tests need, builds with tests and runs every
# test headless. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_korvanta -DKORVANTA_TESTS=ON

# One private X server for every test that opens a window.
source scripts/xvfb.sh
start_xvfb

cd build
ctest --output-on-failure -j"$(nproc)" --timeout 600
