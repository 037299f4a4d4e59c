#!/usr/bin/env bash
# Checks the formatting and runs clang-tidy, with warnings as errors.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages build test lint
cd "$ROOT"
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format-16 --dry-run --Werror
configure lint
git ls-files -z '*.cpp' | xargs -0 -P "$(nproc)" -n 4 clang-tidy-16 --quiet -p build/lint 2> >(grep -v 'warnings\? generated' >&2)
echo "Formatting and clang-tidy are clean."
