#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time,
# all at once (one process a target, or FUZZ_WORKERS of them). Fails if any target reports a crash,
# an uncaught exception, a sanitizer error, a leak, a timeout or running out
# of memory; the input that did it is saved under build/fuzz/artifacts/.
#
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
#   FUZZ_TARGETS="item_stream_fuzzer ..."  run only these targets
#   FUZZ_WORKERS=N                          N fuzzing processes a target
#                                           (libFuzzer -fork=N)
# Working corpora grow in build/fuzz/corpus/<target>/ and are kept between
# runs, so each run starts where the last one ended. Seeds are made afresh
# by fuzz/make-seeds.sh; the shared RTF corpus is only read.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build/fuzz
jobs=$(nproc)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DKORDALEN_FUZZ=ON -DKORDALEN_TESTS=OFF >/dev/null

# The targets named in FUZZ_TARGETS, else all three; one this build does
# not define is reported and left out.
known=(item_stream_fuzzer native_path_fuzzer rtf_fuzzer)
available=$(cmake --build "$build" --target help | sed -n 's/^\([a-z_]*_fuzzer\):.*/\1/p')
targets=()
for t in ${FUZZ_TARGETS:-${known[@]}}; do
    if grep -qx "$t" <<<"$available"; then targets+=("$t"); else echo "fuzz: no target $t in this build, skipped"; fi
done
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: nothing to run" >&2; exit 1; }
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

fuzz/make-seeds.sh "$build/seeds"

# The seed folder and the dictionary of each target: fuzz/<name>/<name>.dict
# or fuzz/<name>.dict.
seeds_of() { echo "$build/seeds/${1%_fuzzer}"; }
dict_of() {
    local name=${1%_fuzzer}
    for d in "fuzz/$name/$name.dict" "fuzz/$name.dict"; do [ -f "$d" ] && { echo "$d"; return; }; done
}

mkdir -p "$build/logs"
pids=()
for t in "${targets[@]}"; do
    corpus=$build/corpus/$t artifacts=$build/artifacts/$t
    mkdir -p "$corpus" "$artifacts"
    args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix="$artifacts/")
    dict=$(dict_of "$t")
    [ -n "$dict" ] && args+=(-dict="$dict")
    # In fork mode libFuzzer would go on past timeouts and OOMs; stop on them
    # as on crashes, so they fail the run the same way.
    [ -n "${FUZZ_WORKERS:-}" ] && args+=(-fork="$FUZZ_WORKERS" -ignore_timeouts=0 -ignore_ooms=0)
    echo "fuzz: $t for ${seconds}s${dict:+ with $dict}"
    "$build/fuzz/${t%_fuzzer}/$t" "${args[@]}" "$corpus" "$(seeds_of "$t")" >"$build/logs/$t.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    t=${targets[$i]} log=$build/logs/${targets[$i]}.log
    status=0
    wait "${pids[$i]}" || status=$?
    runs=$(sed -n -e 's/^stat::number_of_executed_units: *//p' -e 's/^#\([0-9]*\): cov:.*/\1/p' "$log" | tail -1)
    # A finding shows as a non-zero exit and a libFuzzer/sanitizer summary;
    # either alone fails the run.
    finding=$(grep -E -m1 '^==[0-9]+== ?ERROR|^SUMMARY: |ERROR: libFuzzer|deadly signal|-- timeout|out-of-memory|uncaught exception' "$log" || true)
    if [ "$status" -ne 0 ] || [ -n "$finding" ]; then
        echo "fuzz: $t FAILED (exit $status): ${finding:-see log}"
        echo "      log $log, inputs in $build/artifacts/$t/"
        failed=1
    else
        echo "fuzz: $t ok, ${runs:-?} executions, corpus $(find "$build/corpus/$t" -type f | wc -l) inputs"
    fi
done
exit $failed
