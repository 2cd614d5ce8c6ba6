#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"
# The game alone: no tests, benchmarks or tools, and warnings never stop it.
build_korvanta korvanta -DKORVANTA_TESTS=OFF -DKORVANTA_BENCH=OFF -DKORVANTA_TOOLS=OFF -DKORVANTA_WERROR=OFF
exec ./build/korvanta "$@"
