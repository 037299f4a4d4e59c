#!/usr/bin/env bash
# Builds and runs the benchmarks, which print one "name: value" line a figure.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_packages build test
build release benchmarks
for benchmark in "$ROOT"/build/release/bench/bench_*; do
    "$benchmark"
done
