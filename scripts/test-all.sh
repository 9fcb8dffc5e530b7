#!/usr/bin/env bash
# Builds every preset the tests need and runs every test: natively under AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, which also builds the libFuzzer targets), and the Windows build under Wine. The 32-bit Windows build compiles
# the product only (32-bit programs cannot run on these machines). The workbook readers' helper and worker threads
# run again under ThreadSanitizer (only the suites that hold them are built there, and only their thread tests run).
# Each fuzz target then replays its committed inputs and mutates them from a fixed seed for a fixed number of runs
# (scripts/fuzz-smoke.sh), so two runs of one commit try the same inputs. The Wine tests run beside the steps after
# the Windows build: they take turns on the one display and leave most of the cores idle, while the other steps keep
# every core busy. Ends with the time of every step and the count of test cases.
set -uo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
failed_steps=()
step_times=()
passed_total=0
failed_total=0

run_step() {
    local started=$SECONDS
    echo "==> $*"
    "$@" || failed_steps+=("$*")
    step_times+=("$(printf '%5ds  %s' $((SECONDS - started)) "$*")")
}

build_preset() {
    run_step cmake --preset "$1" >/dev/null && run_step cmake --build --preset "$1" -j "$jobs"
}

# Adds the test cases that GoogleTest reports in the preset's last ctest log to the totals.
count_test_cases() {
    local log=build/$1/Testing/Temporary/LastTest.log
    [[ -f $log ]] || return 0
    local passed failed
    passed=$(grep -hoE '^\[  PASSED  \] [0-9]+ test' "$log" | awk '{n += $4} END {print n + 0}')
    failed=$(grep -hoE '^\[  FAILED  \] [0-9]+ test' "$log" | awk '{n += $4} END {print n + 0}')
    passed_total=$((passed_total + passed))
    failed_total=$((failed_total + failed))
}

test_preset() {
    run_step ctest --preset "$1" -j "$jobs"
    count_test_cases "$1"
}

# Runs the tests of a preset in the background; finish_background_tests waits for them and prints their output.
start_background_tests() {
    background_preset=$1
    background_log=build/$1/test-all.log
    echo "==> ctest --preset $1 -j $jobs (in the background, output in $background_log until it ends)"
    mkdir -p "build/$1" && rm -f "$background_log.seconds"
    (
        started=$SECONDS
        ctest --preset "$1" -j "$jobs" >"$background_log" 2>&1
        status=$?
        echo $((SECONDS - started)) >"$background_log.seconds"
        exit $status
    ) &
    background_pid=$!
}

finish_background_tests() {
    local step="ctest --preset $background_preset -j $jobs" status=0
    wait "$background_pid" || status=$?
    echo "==> $step (ended)"
    cat "$background_log"
    step_times+=("$(printf '%5ds  %s (beside the steps after the Windows build)' "$(cat "$background_log.seconds")" "$step")")
    ((status == 0)) || failed_steps+=("$step")
    count_test_cases "$background_preset"
}

build_preset native-asan
build_preset windows
start_background_tests windows
build_preset windows-i686
run_step cmake --preset native-tsan >/dev/null && run_step cmake --build --preset native-tsan-threads -j "$jobs"
test_preset native-asan
# The same test cases as in native-asan, so not counted again.
run_step ctest --preset native-tsan-threads -j "$jobs"
run_step scripts/fuzz-smoke.sh --build build/native-asan --parallel "$jobs"
finish_background_tests

echo
printf '%s\n' "${step_times[@]}"
if ((${#failed_steps[@]} > 0)); then
    printf 'FAILED: %s\n' "${failed_steps[@]}"
fi
echo "Total: $passed_total test cases passed, $failed_total failed"
((${#failed_steps[@]} == 0))
