#!/usr/bin/env bash
# Builds the track-file reader's fuzz target with clang's libFuzzer and runs it
# for a bounded time; exits non-zero when the fuzzer finds a crash.
set -euo pipefail
source_dir="$1"
work_dir="$2"
seconds="${3:-60}"
mkdir -p "$work_dir/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I "$source_dir/src" "$source_dir/tests/race/fuzz/track_file_fuzz.cpp" "$source_dir/src/race/track_file_format.cpp" \
  -o "$work_dir/track_file_fuzz"
# Seed the corpus with the shipped circuits, so the fuzzer starts from real files.
cp -n "$source_dir"/data/Inc/Track_*.trk "$work_dir/corpus/" 2>/dev/null || true
cd "$work_dir"
./track_file_fuzz -max_total_time="$seconds" -max_len=131072 -rss_limit_mb=2048 -print_final_stats=1 corpus
