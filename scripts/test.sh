#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite three ways:
#   1. every test in a process of its own (ctest), in build/;
#   2. the whole test binary in one process, shuffled, so what one test leaves behind cannot hide;
#   3. the whole test binary in one process built with AddressSanitizer and UndefinedBehaviorSanitizer,
#      in build-asan/ (leaks inside the graphics drivers are suppressed by tests/lsan.supp).
# `--no-sanitize` (or BW_NO_SANITIZE=1) skips the third pass on a developer's machine; CI always runs it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

sanitize=1
for arg in "$@"; do
  case "$arg" in
    --no-sanitize) sanitize=0 ;;
    *) echo "usage: $0 [--no-sanitize]" >&2; exit 2 ;;
  esac
done
if [ "${BW_NO_SANITIZE:-0}" = "1" ]; then sanitize=0; fi
if [ "${CI:-}" = "true" ]; then sanitize=1; fi

"$root/scripts/check-layers.sh"

"$root/scripts/deps.sh"
"$root/scripts/build.sh"
jobs="$(nproc 2>/dev/null || echo 2)"
cd "$root/build"
ctest --output-on-failure -j "$jobs"

echo "== the whole test binary in one process, in a shuffled order (${SECONDS}s so far)"
# A fixed seed: a test that depends on another's leftovers shows up, the same way on every run.
./tests/brawlwood_tests --gtest_brief=1 --gtest_shuffle --gtest_random_seed=1

if [ "$sanitize" = "1" ]; then
  echo "== the whole test binary in one process under AddressSanitizer and UndefinedBehaviorSanitizer (${SECONDS}s so far)"
  # Warnings are held to errors by the plain build; instrumented code draws false ones from g++.
  cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBW_SANITIZE=ON \
    -DBRAWLWOOD_BENCH=OFF -DBRAWLWOOD_WERROR=OFF >/dev/null
  cmake --build "$root/build-asan" --target brawlwood_tests
  cd "$root/build-asan"
  # Mesa unloads its software driver when the last GL context goes, and what it leaves behind can no
  # longer be traced to it. Loaded up front, the driver stays, its memory stays reachable, and any
  # leak it has is named and matched by the suppressions.
  preload="$("${CXX:-c++}" -print-file-name=libasan.so)"
  driver="$(find /usr/lib -name swrast_dri.so -print -quit 2>/dev/null || true)"
  if [ -n "$driver" ]; then preload="$preload $driver"; fi
  LD_PRELOAD="$preload" \
    ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1" \
    LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ./tests/brawlwood_tests --gtest_brief=1
fi
echo "== all passes passed in ${SECONDS}s"
