#!/usr/bin/env bash
# Installs what the game and its tests need, builds with tests and runs every
# test headless. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# Everything, and a warning is an error.
build_korvanta all -DKORVANTA_TESTS=ON -DKORVANTA_BENCH=ON -DKORVANTA_TOOLS=ON -DKORVANTA_WERROR=ON

# One private X server for every test that opens a window.
source scripts/xvfb.sh
start_xvfb

cd build
ctest --output-on-failure -j"$(nproc)" --timeout 600
