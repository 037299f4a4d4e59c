#!/usr/bin/env bash
# Checks the formatting and runs clang-tidy, with warnings as errors.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

# sources PATTERN: not asked of git, so that an exported tree or another user's checkout can be checked too.
sources() {
    find Classes apps bench cmake engine platform tests -name "$1" -print0
}

install_packages build test lint
cd "$ROOT"
{ sources '*.h'; sources '*.cpp'; } | xargs -0 clang-format-16 --dry-run --Werror
configure lint
sources '*.cpp' | xargs -0 -P "$(nproc)" -n 4 clang-tidy-16 --quiet -p build/lint 2> >(grep -v 'warnings\? generated' >&2)
echo "Formatting and clang-tidy are clean."
