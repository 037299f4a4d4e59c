#!/usr/bin/env bash
# Installs what is missing and runs every test under the sanitizers. Options go to ctest: ./test.sh -R Shop
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_packages build test
build sanitize
exec env -u DISPLAY -u WAYLAND_DISPLAY \
    ctest --test-dir "$ROOT/build/sanitize" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
