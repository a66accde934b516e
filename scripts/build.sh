#!/usr/bin/env bash
# Configures and builds into build/ (warnings are errors when CI=true). Extra arguments name targets.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRAWLWOOD_WERROR="$werror" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$root/build" --target "$@"
else
  cmake --build "$root/build"
fi
