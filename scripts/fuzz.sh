#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan, and runs the
# Quick-Link scanner's target. Usage: scripts/fuzz.sh [SECONDS] [extra libFuzzer flags]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DVENDRAL_FUZZ=ON -DVENDRAL_SANITIZE=ON \
  -DVENDRAL_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target scan_source_fuzz

# Seeds: the scanner's fixture sources and the inputs that once crashed it
# or took it quadratic time (fuzzdata/), behind a mode byte and a cursor line.
corpus=$build/corpus/scan_source
mkdir -p "$corpus"
for input in "$root"/main/GetFunctions/testdata/*/input.*; do
  { printf '\000\005'; cat "$input"; } >"$corpus/$(basename "$(dirname "$input")")"
done
for input in "$root"/main/GetFunctions/fuzzdata/*; do
  { printf '\000\005'; cat "$input"; } >"$corpus/$(basename "$input")"
done

UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$build/fuzz/scan_source_fuzz" "$corpus" \
  -dict="$root/main/GetFunctions/ScanSource_fuzz.dict" -max_len=65536 \
  -max_total_time="$seconds" -print_final_stats=1 "$@"
