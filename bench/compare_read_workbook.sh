#!/bin/bash
# compare_read_workbook.sh BEFORE AFTER [FILE...]: runs two builds of read_workbook with --checksum --warnings over
# the files (by default the two benchmark sales lists and every workbook of the shared corpus) and reports each file
# whose output, error text or exit status differs. A reader made faster must give the same answers, failures
# included. Exits 0 when all agree, 1 otherwise.
#
#   bench/compare_read_workbook.sh /tmp/read_workbook.main build/native/bench/read_workbook
#
# BENCH_DATA (default build/bench-data) and CORPUS (default /work/shared/corpus) name where the files are.

set -u
if [ $# -lt 2 ]; then
    echo "usage: $0 BEFORE AFTER [FILE...]" >&2
    exit 2
fi
before=$1
after=$2
shift 2

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
    data=${BENCH_DATA:-build/bench-data}
    files=("$data/sales-200k.xls" "$data/sales-200k.xlsx")
    while IFS= read -r -d '' file; do
        files+=("$file")
    done < <(find "${CORPUS:-/work/shared/corpus}" -type f \
        \( -name '*.xls' -o -name '*.xlsx' -o -name '*.xlsm' -o -name '*.xlsb' -o -name '*.ods' \) -print0 | sort -z)
fi

# The whole answer of one build for one file: standard output, standard error and the exit status.
answer() {
    "$1" --checksum --warnings "$2" 2>&1
    echo "exit $?"
}

differ=0
for file in "${files[@]}"; do
    if [ ! -f "$file" ]; then
        echo "missing: $file"
        differ=1
    elif [ "$(answer "$before" "$file")" != "$(answer "$after" "$file")" ]; then
        echo "differs: $file"
        differ=1
    fi
done
echo "${#files[@]} files compared, $([ $differ -eq 0 ] && echo "all the same" || echo "some differ")"
exit $differ
