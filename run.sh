#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_packages build
build release
exec "$ROOT/build/release/brackenfold" "$@"
