#!/usr/bin/env bash
# Runs the libFuzzer targets of a build folder, several side by side.
#
#   scripts/fuzz-smoke.sh [--build DIR] [--parallel N] [--explore SECONDS] [target...]
#
# Without --explore (the smoke run of `make test`): every target replays its committed inputs (tests/data) and then
# mutates them for a fixed number of runs from a fixed seed of its own, so that two runs of the same commit try the
# same inputs and pass or fail alike; the shared corpus is not read and nothing is kept between runs.
# With --explore (`make fuzz`): every target runs for SECONDS from a new random seed, over its committed inputs, the
# shared corpus of real workbooks when present, and the corpus it grew before (kept in DIR/corpus/<target>).
# Either way the log shows each target's seed; a crash, leak or timeout fails the run and leaves the input in
# DIR/artifacts, to be kept under tests/data/fuzz/<target> once mended. DIR is build/fuzz by default; every *_fuzz
# program there runs when no target is named; N is the number of cores by default.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
parallel=$(nproc)
explore_seconds=''
targets=()
while (($# > 0)); do
    case $1 in
    --build) build=$2 && shift 2 ;;
    --parallel) parallel=$2 && shift 2 ;;
    --explore) explore_seconds=$2 && shift 2 ;;
    -*) echo "unknown option $1" >&2 && exit 2 ;;
    *) targets+=("$1") && shift ;;
    esac
done

# Runs of a target in the smoke run, its committed inputs included: a whole-workbook read costs the unoptimised
# native-asan build 20 to 80 ms, a stream or a mask a millisecond; each target takes 30 s at most on a loaded machine.
smoke_runs() {
    case $1 in
    xlsx_fuzz) echo 400 ;;
    xls_fuzz | xls_*_fuzz | chart_fuzz | xml_fuzz) echo 1000 ;;
    *) echo 2000 ;;
    esac
}
corpus_root=../shared/corpus
artifacts=$build/artifacts
mkdir -p "$artifacts"

# The seed folders of a target: the files of its folder tests/data/fuzz/<target> (the inputs kept from earlier finds,
# and all the seeds of the targets that read no workbook), then: the tokenizer the formula texts of its case file (as
# UTF-16LE), xml the XML parts of the fixture packages, chart their chart parts, the xls_* targets the .xls workbooks
# (xls_records_fuzz their record streams, xls_chart_fuzz their chart substreams, xls_drawing_fuzz their drawings), the
# others the packages and zip files, whole. The shared corpus adds its workbooks when exploring.
seeds_for() {
    local target=$1 seeds=$build/seeds/$1
    rm -rf "$seeds" && mkdir -p "$seeds"
    if [[ -d tests/data/fuzz/$target ]]; then
        cp tests/data/fuzz/"$target"/* "$seeds"
    fi
    case $target in
    zip_fuzz | xml_fuzz | chart_fuzz | xlsx_fuzz | xls_fuzz | xls_*_fuzz | tokenizer_fuzz) ;;
    *)
        echo "$seeds"
        return
        ;;
    esac
    if [[ $target == tokenizer_fuzz ]]; then
        local n=0 text
        while IFS=$'\t' read -r text _; do
            n=$((n + 1))
            printf '%s' "$text" | iconv -f UTF-8 -t UTF-16LE >"$seeds/$n"
        done < <(grep -v '^//' tests/data/formula/tokenizer-cases.txt | grep $'\t')
        echo "$seeds"
        return
    fi
    local patterns=(-name '*.xlsx' -o -name '*.xlsm' -o -name '*.zip') limit=-256k extract='' split=''
    if [[ $target == xls_records_fuzz ]]; then
        # The record streams of the workbooks, which the target puts back into a compound document.
        extract=$build/fuzz/xls_record_stream
    elif [[ $target == xls_chart_fuzz ]]; then
        # Their chart substreams, or their drawings, which the target puts into a workbook of its own.
        extract=$build/fuzz/xls_record_stream split=--charts
    elif [[ $target == xls_drawing_fuzz ]]; then
        extract=$build/fuzz/xls_record_stream split=--drawings
    fi
    if [[ $target == xls_* ]]; then
        # Damaged workbooks of up to 1 MB are among the real ones.
        patterns=(-iname '*.xls') limit=-1024k
    fi
    local files
    # Sorted, so that the seeds have the same names on every machine.
    files=$({
        find tests/data -type f \( "${patterns[@]}" \)
        [[ -n $explore_seconds && -d $corpus_root ]] && find "$corpus_root" -type f \( "${patterns[@]}" \) -size "$limit"
    } | LC_ALL=C sort)
    local n=0
    for file in $files; do
        n=$((n + 1))
        if [[ $target == xml_fuzz ]]; then
            mkdir -p "$seeds/$n" && (cd "$seeds/$n" && unzip -qo "$OLDPWD/$file" '*.xml' '*.rels' 2>/dev/null || true)
        elif [[ $target == chart_fuzz ]]; then
            mkdir -p "$seeds/$n" && (cd "$seeds/$n" && unzip -qo "$OLDPWD/$file" 'xl/charts/chart*.xml' 2>/dev/null || true)
        elif [[ -n $split ]]; then
            "$extract" "$split" "$file" "$seeds/$n" 2>/dev/null || true
        elif [[ -n $extract ]]; then
            "$extract" "$file" >"$seeds/$n" 2>/dev/null || rm -f "$seeds/$n"
        else
            cp "$file" "$seeds/$n"
        fi
    done
    echo "$seeds"
}

# A target's seed for the smoke run: fixed, and different from the other targets'.
smoke_seed() {
    echo $(($(printf '%s' "$1" | cksum | cut -d' ' -f1) % 2147483647 + 1))
}

random_seed() {
    echo $(($(od -An -N4 -tu4 /dev/urandom) % 2147483647 + 1))
}

# The smoke run takes the same steps from the same seed only where nothing but the inputs steers the mutations: the
# default schedule weighs inputs by the time they took, and comparison hints carry addresses, which differ from run to
# run unless the address space is laid out the same way each time (setarch -R, where the machine allows it). The seed
# inputs go in one sorted list: equal-sized files would otherwise come in the order the file system lists them.
smoke_launcher=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
    smoke_launcher=(setarch "$(uname -m)" -R)
fi

# Runs one target to its end; its output goes to DIR/<target>.log, whose first line names the seed.
run_target() {
    local target=$1 program=$build/fuzz/$1 seeds seed corpus options launcher=()
    seeds=$(seeds_for "$target")
    if [[ -n $explore_seconds ]]; then
        seed=$(random_seed)
        corpus=$build/corpus/$target
        options=(-max_total_time="$explore_seconds")
        mkdir -p "$corpus"
        set -- "$corpus" "$seeds"
    else
        seed=$(smoke_seed "$target")
        # What the run finds is not kept: the next run starts from the committed inputs again.
        corpus=$build/smoke-corpus/$target
        rm -rf "$corpus" && mkdir -p "$corpus"
        find "$seeds" -type f | LC_ALL=C sort | paste -sd, >"$corpus.inputs"
        options=(-runs="$(smoke_runs "$target")" -entropic=0 -use_cmp=0 -use_memmem=0 -reload=0)
        launcher=("${smoke_launcher[@]}")
        set -- -seed_inputs=@"$corpus.inputs" "$corpus"
    fi
    {
        echo "$target: -seed=$seed ${options[*]}, $(find "$seeds" -type f | wc -l) seed inputs${launcher[*]:+, under ${launcher[*]}}"
        "${launcher[@]}" "$program" -seed="$seed" "${options[@]}" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 \
            -artifact_prefix="$artifacts/$target-" "$@"
    } >"$build/$target.log" 2>&1
}

if ((${#targets[@]} == 0)); then
    for program in "$build"/fuzz/*_fuzz; do
        [[ -x $program ]] && targets+=("$(basename "$program")")
    done
fi
((${#targets[@]} > 0)) || { echo "no fuzz targets in $build/fuzz"; exit 1; }
for target in "${targets[@]}"; do
    [[ -x $build/fuzz/$target ]] || { echo "missing $build/fuzz/$target"; exit 1; }
done

# At most N targets run at once; each log is printed when all have ended.
declare -A pids=()
failed=()
wait_for_one() {
    local ended status=0 target
    wait -n -p ended "${pids[@]}" || status=$?
    for target in "${!pids[@]}"; do
        if [[ ${pids[$target]} == "$ended" ]]; then
            ((status == 0)) || failed+=("$target")
            unset "pids[$target]"
        fi
    done
}
for target in "${targets[@]}"; do
    while ((${#pids[@]} >= parallel)); do
        wait_for_one
    done
    run_target "$target" &
    pids[$target]=$!
done
while ((${#pids[@]} > 0)); do
    wait_for_one
done
for target in "${targets[@]}"; do
    echo "==> $(head -n 1 "$build/$target.log")"
    tail -n 12 "$build/$target.log"
done
if ((${#failed[@]} > 0)); then
    echo "fuzz targets failed: ${failed[*]} (logs in $build/<target>.log, inputs in $artifacts)"
    exit 1
fi
