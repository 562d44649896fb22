#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given flags.
source "$(dirname "$0")/common.sh"

install_packages
build release voravelle
exec "$root/build/release/voravelle" "$@"
