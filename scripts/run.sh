#!/usr/bin/env bash
# Sets the machine up, builds the trainer (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target trainer
exec build/release/trainer "$@"
