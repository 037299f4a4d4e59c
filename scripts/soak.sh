#!/usr/bin/env bash
# Lets the random player play under the sanitizers for longer than the tests do, a quarter of an hour to each seed:
#   scripts/soak.sh [HOURS [FIRST_SEED [JOBS]]]
# By default a day, on every core; the build uses as many jobs as the games. A failed game prints what went wrong and
# how to replay it.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

hours=${1:-24}
first=${2:-1000}
jobs=${3:-$(nproc)}

play() {
    local output
    if output=$(BRACKENFOLD_SOAK_SEED=$2 BRACKENFOLD_SOAK_MINUTES=15 "$1" --gtest_filter='Games/SoakTest.*/0' 2>&1); then
        echo "seed $2 passed"
    else
        printf 'seed %s FAILED\n%s\n' "$2" "$output"
        return 1
    fi
}
export -f play

[[ -f $ROOT/build/sanitize/build.ninja ]] || configure sanitize
cmake --build "$ROOT/build/sanitize" --parallel "$jobs" --target test_soak >&2
seq "$first" $((first + hours * 4 - 1)) |
    xargs --max-procs "$jobs" --max-args 1 bash -c 'play "$@"' play "$ROOT/build/sanitize/tests/test_soak"
