#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy over the program's sources, on the release build's compile commands.
source "$(dirname "$0")/common.sh"

install_packages
build release
cd "$root"
# The compile commands are GCC's; clang does not know all of its warning options.
exec run-clang-tidy-14 -p build/release -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
  "$root/(src|tools|bench)/"
