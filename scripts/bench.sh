#!/usr/bin/env bash
# Builds and runs the benchmarks. Flags go to Google Benchmark: --benchmark_filter=DrawList
source "$(dirname "$0")/common.sh"

install_packages
build release voravelle_bench
exec "$root/build/release/voravelle_bench" "$@"
