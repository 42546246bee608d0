#!/usr/bin/env bash
# Sets everything up (packages, build) and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
exec build/game/mfc/DravelMFC
