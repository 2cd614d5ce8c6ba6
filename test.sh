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

# --- Sanitizers and fuzzing: a second build by clang with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/, whose
# unit and integration tests must run clean, and every libFuzzer target of
# tests/fuzz run for KORVANTA_FUZZ_SECONDS each (see tests/README.md). ---
cd ..
source scripts/sanitizers.sh
build_sanitized -DKORVANTA_FUZZ_SECONDS=30
run_sanitized_tests
