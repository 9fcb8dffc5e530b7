#!/bin/bash
# Compares what two builds of read_workbook report for workbooks: the cell checksum with the warnings, and the
# drawing objects, each with its error text and exit status. A reader change meant only to make the read faster,
# smaller or sounder elsewhere must leave every one of them as it was.
#
#   scripts/compare-reads.sh BEFORE_BIN AFTER_BIN [FILE_OR_FOLDER...]
#
# Folders are searched for workbooks. Without files it reads the two benchmark sales lists (BENCH_DATA, default
# build/bench-data) and every workbook of the shared corpus (CORPUS, default ../shared/corpus beside the repository).
# Prints each file whose output differs with the start of the difference, and exits 1 when any does.
set -u
if [ $# -lt 2 ]; then
    echo "usage: $0 BEFORE_BIN AFTER_BIN [FILE_OR_FOLDER...]" >&2
    exit 2
fi
before=$1
after=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
    data=${BENCH_DATA:-$root/build/bench-data}
    set -- "$data/sales-200k.xls" "$data/sales-200k.xlsx" "${CORPUS:-$root/../shared/corpus}"
fi

files=()
while IFS= read -r -d '' file; do
    files+=("$file")
done < <(find "$@" -type f \( -iname '*.xls' -o -iname '*.xlsx' -o -iname '*.xlsm' -o -iname '*.xlsb' -o -iname '*.ods' \) \
    -print0 | sort -z)

# The whole answer of one build for one file in one mode: standard output, standard error and the exit status.
answer() {
    # shellcheck disable=SC2086 # a mode is one or two options
    "$1" $2 "$3" 2>&1
    echo "exit $?"
}

differ=0
for file in "${files[@]}"; do
    for mode in "--checksum --warnings" "--drawings"; do
        a=$(answer "$before" "$mode" "$file")
        b=$(answer "$after" "$mode" "$file")
        if [ "$a" != "$b" ]; then
            differ=1
            echo "differs ($mode): $file"
            diff <(echo "$a") <(echo "$b") | head -10
        fi
    done
done
echo "${#files[@]} workbooks compared, $([ $differ -eq 0 ] && echo "all the same" || echo "some differ")"
exit $differ
