#!/bin/bash
# Compares what two builds of read_workbook make of the benchmark sales lists and of every corpus workbook:
# `--checksum --warnings` output, exit status and error text, which must be byte-identical after a change meant only
# to make the read faster or smaller.
#
#   compare_read_outputs.sh READ_WORKBOOK_BEFORE READ_WORKBOOK_AFTER [FILE...]
#
# Without files it reads build/bench-data/sales-200k.xls(x) and every .xls, .xlsx, .xlsm, .xlsb and .ods under /work/shared/corpus
# (CORPUS overrides the folder). Prints each difference and exits 1 when there is one.
set -u
before=$1
after=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
    set -- "$root"/build/bench-data/sales-200k.xls "$root"/build/bench-data/sales-200k.xlsx
    while IFS= read -r -d '' file; do
        set -- "$@" "$file"
    done < <(find "${CORPUS:-/work/shared/corpus}" -type f \( -iname '*.xls' -o -iname '*.xlsx' -o -iname '*.xlsm' -o -iname '*.xlsb' -o -iname '*.ods' \) \
        -print0 | sort -z)
fi
differ=0
count=0
for file in "$@"; do
    [ -f "$file" ] || continue
    count=$((count + 1))
    a=$("$before" --checksum --warnings "$file" 2>&1; echo "exit $?")
    b=$("$after" --checksum --warnings "$file" 2>&1; echo "exit $?")
    if [ "$a" != "$b" ]; then
        differ=1
        echo "DIFFERS: $file"
        diff <(echo "$a") <(echo "$b") | head -10
    fi
done
echo "$count workbooks compared"
exit $differ
