#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan, and runs one.
# Usage: scripts/fuzz.sh [TARGET] [SECONDS] [extra libFuzzer flags]
#   TARGET: scan_source (the Quick-Link scanner, the default), load_dictionary
#   (the dictionary file reader), parse_interface (interface descriptions and
#   autodocs), import_project (StormC project files) or update_help_list (help
#   as you type at random cursor places). SECONDS defaults to 600.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=scan_source
if [[ $# -gt 0 && ! $1 =~ ^[0-9]+$ ]]; then
  target=$1
  shift
fi
seconds=${1:-600}
shift || true
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DVENDRAL_FUZZ=ON -DVENDRAL_SANITIZE=ON \
  -DVENDRAL_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${target}_fuzz"

corpus=$build/corpus/$target
mkdir -p "$corpus"
extra=()
case $target in
  scan_source)
    # The scanner's fixture sources and the inputs that once crashed it or
    # took it quadratic time, behind a mode byte and a cursor line.
    for input in "$root"/main/GetFunctions/testdata/*/input.*; do
      { printf '\000\005'; cat "$input"; } >"$corpus/$(basename "$(dirname "$input")")"
    done
    for input in "$root"/main/GetFunctions/fuzzdata/*; do
      { printf '\000\005'; cat "$input"; } >"$corpus/$(basename "$input")"
    done
    extra=(-dict="$root/main/GetFunctions/ScanSource_fuzz.dict" -max_len=65536)
    ;;
  load_dictionary)
    cp "$root"/main/dictionary/testdata/fuzz_dictionary/* "$corpus"/
    extra=(-dict="$root/main/dictionary/Dictionary_fuzz.dict" -max_len=65536)
    ;;
  parse_interface)
    cp "$root"/main/dictionary/testdata/fuzz_interface/* "$corpus"/
    extra=(-dict="$root/main/dictionary/Dictionary_fuzz.dict" -max_len=65536)
    ;;
  import_project)
    cp "$root"/import/testdata/fuzz/* "$corpus"/
    extra=(-dict="$root/import/ImportProject_fuzz.dict" -max_len=65536)
    ;;
  update_help_list)
    # An options byte and two cursor bytes, then the document.
    cp "$root"/help/fuzzdata/* "$corpus"/
    extra=(-dict="$root/main/GetFunctions/ScanSource_fuzz.dict" -max_len=16384)
    ;;
  *)
    echo "fuzz.sh: unknown target $target" >&2
    exit 2
    ;;
esac

UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$build/fuzz/${target}_fuzz" "$corpus" "${extra[@]}" \
  -max_total_time="$seconds" -print_final_stats=1 "$@"
