#!/usr/bin/env bash
# A long career under AddressSanitizer and UndefinedBehaviorSanitizer, built
# by both compilers (they catch different faults): season_bench from the test
# build (gcc, as the README's test command builds it) and from a clang build
# of its own (build/soak-clang), each through 20 seasons, or the number
# given, with its histories in a folder of its own. Not part of the tests: it
# takes a long while.
#
#   scripts/soak.sh [SEASONS] [--seed S]
set -euo pipefail
cd "$(dirname "$0")/.."
seasons=${1:-20}
[ $# -gt 0 ] && shift
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DRAVEL_SANITIZE=ON >/dev/null
builds=(build/test)
if command -v clang++ >/dev/null; then
  cmake -S . -B build/soak-clang -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DCMAKE_CXX_COMPILER=clang++ -DRAVEL_SANITIZE=ON -DRAVEL_TESTS=OFF >/dev/null
  builds+=(build/soak-clang)
else
  echo "soak: no clang++, the gcc build only"
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
for build in "${builds[@]}"; do
  nice cmake --build "$build" -j"$(nproc)" --target season_bench world_database >/dev/null
  start=$(date +%s)
  nice "$build"/bin/season_bench "$seasons" --saves "$saves" "$@"
  echo "soak: $seasons seasons clean under the sanitizers ($build) in $(($(date +%s) - start)) s"
done
