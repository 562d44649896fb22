#!/usr/bin/env bash
# Formats every source file in place; with --check, only reports what is not formatted.
source "$(dirname "$0")/common.sh"

mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
cd "$root"
find . \( -name build -o -name node_modules -o -name .git \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
