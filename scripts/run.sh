#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game (see --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" brawlwood
exec "$root/build/app/game/brawlwood" "$@"
