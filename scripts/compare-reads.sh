#!/bin/sh
# Compares what two builds of read_workbook report for workbooks: the cell checksum with the warnings, and the
# drawing objects. Used to show that a reader change leaves every read as it was.
#
#   scripts/compare-reads.sh BEFORE_BIN AFTER_BIN FILE_OR_FOLDER...
#
# Folders are searched for .xls and .xlsx files. Prints one line per file whose output differs and exits 1 when any
# does.
set -u
if [ $# -lt 3 ]; then
    echo "usage: $0 BEFORE_BIN AFTER_BIN FILE_OR_FOLDER..." >&2
    exit 2
fi
before=$1
after=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
differ=0
count=0
for file in $(find "$@" -type f \( -name '*.xls' -o -name '*.xlsx' \) | sort); do
    count=$((count + 1))
    for mode in "--checksum --warnings" "--drawings"; do
        # shellcheck disable=SC2086 # the mode is two options
        "$before" $mode "$file" >"$scratch/before" 2>&1
        echo "exit $?" >>"$scratch/before"
        # shellcheck disable=SC2086
        "$after" $mode "$file" >"$scratch/after" 2>&1
        echo "exit $?" >>"$scratch/after"
        if ! cmp -s "$scratch/before" "$scratch/after"; then
            echo "differs ($mode): $file"
            differ=1
        fi
    done
done
echo "$count workbooks compared"
exit $differ
