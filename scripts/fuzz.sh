#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for the given seconds (default 60), from its corpus in
# tests/fuzz/corpus/NAME. What a fuzzer finds is left in build/fuzz/findings/NAME and fails the run.
source "$(dirname "$0")/common.sh"

seconds=${1:-60}
install_packages
cd "$root"
cmake --preset fuzz --log-level=WARNING >/dev/null
fuzzers=$(sed -n 's/^voravelle_fuzzer(\([a-z_]*\) .*/\1/p' tests/fuzz/CMakeLists.txt)
# shellcheck disable=SC2086
cmake --build --preset fuzz --target $fuzzers >&2
for fuzzer in $fuzzers; do
  corpus="$root/build/fuzz/corpus/$fuzzer"
  findings="$root/build/fuzz/findings/$fuzzer"
  mkdir -p "$corpus" "$findings"
  echo "Fuzzing $fuzzer for $seconds s" >&2
  "$root/build/fuzz/$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "$root/tests/fuzz/corpus/$fuzzer"
done
