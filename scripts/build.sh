#!/usr/bin/env bash
# Builds the shipped Release build in build/release: the game, the tools and
# the benches, or only the targets named. With clang it is optimised with a
# profile of one season: an instrumented build in build/train plays it and
# llvm-profdata merges what it recorded. Without clang, or when training
# fails, a plain Release build with the compiler CMake finds.
#
#   scripts/build.sh [TARGET ...]    (CMAKE_BUILD_PARALLEL_LEVEL sets the jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
train=$PWD/build/train
profile=$train/season.profdata

# Trains again only when the instrumented bench has changed.
train_profile() {
  local clang=$1
  use_compiler "$train" "$clang"
  cmake -S . -B "$train" -DCMAKE_BUILD_TYPE=Release -DRAVEL_TESTS=OFF -DCMAKE_CXX_COMPILER="$clang" \
    -DRAVEL_PROFILE_GENERATE=ON -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=OFF >/dev/null || return 1
  cmake --build "$train" -j"$jobs" --target season_bench || return 1
  [ "$profile" -nt "$train/bin/season_bench" ] && return 0
  rm -rf "$train/raw" "$profile"
  local saves
  saves=$(mktemp -d)
  LLVM_PROFILE_FILE="$train/raw/%p.profraw" "$train/bin/season_bench" 1 --saves "$saves" >/dev/null
  local status=$?
  rm -rf "$saves"
  [ $status -eq 0 ] || return 1
  llvm-profdata merge -o "$profile" "$train"/raw/*.profraw
}

# CMake keeps the compiler a folder was configured with; another one means a
# fresh configuration (which would drop the options given with it).
use_compiler() {
  local cached
  cached=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$1/CMakeCache.txt" 2>/dev/null || true)
  [ "$cached" = "$2" ] || rm -rf "$1/CMakeCache.txt" "$1/CMakeFiles"
}

release=(-DCMAKE_BUILD_TYPE=Release -DRAVEL_TESTS=OFF)
clang=$(command -v clang++ || true)
if [ -z "$clang" ] || ! command -v llvm-profdata >/dev/null; then
  echo "No clang++ or llvm-profdata: a Release build without a profile"
  release+=(-DRAVEL_PROFILE=)
elif ! train_profile "$clang"; then
  echo "Training the profile failed: a Release build without a profile"
  release+=(-DRAVEL_PROFILE=)
else
  use_compiler build/release "$clang"
  # Named by its content: a new profile changes every file's flags, so all are
  # built again with it (thin LTO will not link objects of two profiles).
  used=$train/season-$(md5sum <"$profile" | cut -c1-12).profdata
  [ -f "$used" ] || { rm -f "$train"/season-*.profdata && cp "$profile" "$used"; }
  release+=(-DCMAKE_CXX_COMPILER="$clang" -DRAVEL_PROFILE="$used")
fi
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake -S . -B build/release "${release[@]}"
cmake --build build/release -j"$jobs" "${targets[@]}"
