#!/usr/bin/env bash
# Builds the private-profile fuzz target with clang (libFuzzer, ASan, UBSan) in build-fuzz/ and
# runs it for a bounded time: scripts/fuzz.sh [seconds] (default 600). The corpus grows in
# build-fuzz/corpus/ from the seeds in tests/fuzz/seeds/; an input that breaks a property or
# crashes is saved in build-fuzz/findings/ and the script exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"

if ! command -v clang++ >/dev/null; then
    echo "clang++ is missing: run scripts/setup.sh first" >&2
    exit 1
fi
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDRAVEL_FUZZ=ON -DDRAVEL_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target profile_fuzz -j "$(nproc)"

mkdir -p build-fuzz/corpus build-fuzz/findings
build-fuzz/tests/fuzz/profile_fuzz -max_total_time="$seconds" -use_value_profile=1 -print_final_stats=1 \
    -dict=tests/fuzz/profile.dict -artifact_prefix=build-fuzz/findings/ \
    build-fuzz/corpus tests/fuzz/seeds
