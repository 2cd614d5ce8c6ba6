#!/usr/bin/env bash
# Runs one fuzz target for a bounded time from its seeds, in its own work
# folder; exits non-zero when the fuzzer finds a crash, a leak, a timeout or
# memory beyond the limit, and then shows the sanitizer's report of the
# input that did it (saved as crash-*, leak-*, timeout-* or oom-* in the work
# folder: copy it into tests/fuzz/regressions/<target>/).
# Usage: run_fuzz.sh TARGET WORK_FOLDER SECONDS MAX_LEN [SEED ...]
# (ctest runs it with 30 s; by hand, any time, see tests/README.md).
set -euo pipefail
target="$1"
work="$2"
seconds="$3"
max_len="$4"
shift 4
mkdir -p "$work/corpus"
# The seeds: shipped files and the hostile fixtures. The corpus the fuzzer
# grows stays in the work folder, so a later run starts where this one ended.
for seed in "$@"; do
  [ -f "$seed" ] && cp -n "$seed" "$work/corpus/" 2>/dev/null || true
done
rm -f "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*
# What a target makes for itself (the skin target's copy of the skin) stays
# in the work folder, however the fuzzer ends.
export TMPDIR="$work/tmp"
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"
cd "$work"
status=0
KORVANTA_FUZZ_QUIET=1 "$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=25 \
  -rss_limit_mb=3072 -malloc_limit_mb=2048 -close_fd_mask=1 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/corpus" || status=$?
for found in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
  [ -e "$found" ] || continue
  echo "=== $found, run again for its report ==="
  "$target" -runs=1 "$found" || true
done
exit "$status"
