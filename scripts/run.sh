#!/usr/bin/env bash
# Builds what is missing (Release) and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
exec build/release/bin/ravelstone window "$@"
