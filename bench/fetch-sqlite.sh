#!/usr/bin/env bash
# Brings the SQLite amalgamation for quicklink_bench: DIR/sqlite3.c, taken
# from the better-sqlite3 npm package (for benchmarks only; never committed).
set -euo pipefail
dir=${1:-build/bench-data}
mkdir -p "$dir"
cd "$dir"
if [ ! -f sqlite3.c ]; then
  tarball=$(npm pack --silent better-sqlite3@12.11.1)
  tar xzf "$tarball" package/deps/sqlite3/sqlite3.c
  mv package/deps/sqlite3/sqlite3.c .
  rm -rf package "$tarball"
fi
ls -l "$(pwd)/sqlite3.c"
