#!/usr/bin/env bash
# One command from a fresh clone: install what is missing, build, and run
# the main job on the bundled example project.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

echo
echo "== corvane attrs example/orbit/orbit.qpx (the plug-in describes itself for the example project)"
build/bin/corvane attrs example/orbit/orbit.qpx
