#!/usr/bin/env bash
# One command from a fresh clone: install what is missing, build, and run
# the main job, a build of the bundled example project.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

# The example is built in a copy, so the clone stays as it came.
rm -rf build/example
cp -r example/orbit build/example
echo
echo "== corvane build build/example/orbit.qpx"
build/bin/corvane build build/example/orbit.qpx
echo
echo "== the program it built"
build/example/orbit
