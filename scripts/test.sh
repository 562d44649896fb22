#!/usr/bin/env bash
# Installs what is missing, checks the format, then builds and tests each preset given (default: all). The
# preset fuzz runs each fuzzer briefly.
source "$(dirname "$0")/common.sh"

presets=("$@")
[ $# -gt 0 ] || presets=(release asan tsan fuzz)

install_packages
# The record stream that the analytics tests send to, from its lock file.
stream="$root/tests/support/analytics/kinesalite"
if [ ! -d "$stream/node_modules" ]; then
  command -v npm >/dev/null || apt_install npm
  (cd "$stream" && npm ci --no-audit --no-fund >&2)
fi
"$root/scripts/format.sh" --check

cd "$root"
for preset in "${presets[@]}"; do
  if [ "$preset" = fuzz ]; then
    "$root/scripts/fuzz.sh" 10
    continue
  fi
  if [ "$preset" = tsan ]; then build tsan threaded_tests; else build "$preset"; fi
  ctest --preset "$preset" --parallel "$(nproc)"
done
