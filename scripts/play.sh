#!/usr/bin/env bash
# Sets up, builds the game alone (not the tests and benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh quillmere
exec "${BUILD_DIR:-build}/Quillmere/bin/quillmere" "$@"
