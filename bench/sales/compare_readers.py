#!/usr/bin/python3
"""Reads one workbook with our reader and with the peers installable here, side by side, and prints each one's wall
time and peak memory and our ratio to each.

Usage: compare_readers.py WORKBOOK.xlsx|WORKBOOK.xls [--runs N] [--peer NAME]...
                          [--ours build/native/bench/read_workbook] [--node-modules DIR]

Every reader touches every cell of every sheet: ours through read_workbook --summary (the import's calls), R's readxl
(all columns as text) and the npm package xlsx (SheetJS) for both formats, openpyxl in read-only mode for .xlsx and
xlrd for .xls. A peer that is not installed is reported and skipped; install them with scripts/install-bench-peers.sh.
--peer NAME (repeatable: xlrd, openpyxl, readxl, xlsx) runs only those peers beside ours. The readers run --runs times
(5 by default) in rounds, each round every reader once in turn, so that a change of the machine's load falls on all of
them alike; each reader's median time and peak memory are printed with their range, and the ratios are those of the
medians.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys

OPENPYXL = """
import sys
from openpyxl import load_workbook
book = load_workbook(sys.argv[1], read_only=True, data_only=True)
cells = 0
for sheet in book.worksheets:
    for row in sheet.iter_rows(values_only=True):
        for value in row:
            if value is not None:
                cells += 1
print(cells)
"""

XLRD = """
import sys
import xlrd
book = xlrd.open_workbook(sys.argv[1])
cells = 0
for sheet in book.sheets():
    for row in range(sheet.nrows):
        for value in sheet.row_values(row):
            if value != "":
                cells += 1
print(cells)
"""

# %s: read_xlsx or read_xls.
READXL = """
args <- commandArgs(trailingOnly = TRUE)
cells <- 0
for (sheet in readxl::excel_sheets(args[1])) {
  frame <- readxl::%s(args[1], sheet = sheet, col_names = FALSE, col_types = "text", guess_max = 0)
  cells <- cells + sum(!is.na(as.matrix(frame)))
}
cat(cells, "\\n")
"""

SHEETJS = """
const XLSX = require(process.argv[2] + '/xlsx');
const book = XLSX.readFile(process.argv[1], {dense: true});
let cells = 0;
for (const name of book.SheetNames) {
  const sheet = book.Sheets[name];
  // Dense sheets keep their rows in '!data' (newer releases) or are the row array themselves.
  const rows = sheet['!data'] || (Array.isArray(sheet) ? sheet : []);
  for (const row of rows) {
    if (!row) continue;
    for (const cell of row) if (cell && cell.v !== undefined) cells++;
  }
}
console.log(cells);
"""


def measure(command):
    """Runs command under /usr/bin/time; returns (seconds, peak MiB, stdout) or None when it failed."""
    result = subprocess.run(["/usr/bin/time", "-f", "%e %M"] + command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(f"{command[0]} failed: {result.stderr.strip()[-500:]}\n")
        return None
    seconds, kib = result.stderr.strip().splitlines()[-1].split()
    return float(seconds), int(kib) / 1024, result.stdout.strip()


def readers(args):
    """(name, short name for --peer, command, whether it is installed) of ours and of each peer."""
    xls = args.workbook.lower().endswith(".xls")
    yield "tallyvane", None, [args.ours, "--summary", args.workbook], lambda: os.path.exists(args.ours)
    if xls:
        yield "xlrd", "xlrd", ["/usr/bin/python3", "-c", XLRD, args.workbook], lambda: _has_module("xlrd")
    else:
        yield "openpyxl (read-only)", "openpyxl", ["/usr/bin/python3", "-c", OPENPYXL, args.workbook], \
            lambda: _has_module("openpyxl")
    yield "readxl (R)", "readxl", ["Rscript", "-e", READXL % ("read_xls" if xls else "read_xlsx"), args.workbook], \
        _has_readxl
    node_modules = os.path.abspath(args.node_modules)
    yield "xlsx (npm)", "xlsx", ["node", "-e", SHEETJS, args.workbook, node_modules], \
        lambda: os.path.isdir(os.path.join(node_modules, "xlsx"))


def _has_module(name):
    return subprocess.run(["/usr/bin/python3", "-c", f"import {name}"], capture_output=True).returncode == 0


def _has_readxl():
    return shutil.which("Rscript") is not None and subprocess.run(
        ["Rscript", "-e", "library(readxl)"], capture_output=True).returncode == 0


def cell_count(name, output):
    if name == "tallyvane":
        match = re.search(r"(\d+) cells", output)
        return match.group(1) if match else "?"
    return output.split()[-1] if output else "?"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("workbook")
    parser.add_argument("--ours", default="build/native/bench/read_workbook")
    parser.add_argument("--node-modules", default="build/bench-peers/node_modules")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--peer", action="append", choices=["xlrd", "openpyxl", "readxl", "xlsx"])
    args = parser.parse_args()

    available = []
    for name, short, command, installed in readers(args):
        if short is not None and args.peer and short not in args.peer:
            continue
        if installed():
            available.append((name, command))
        else:
            print(f"{name:22} not installed, skipped")
    runs = {name: [] for name, _ in available}
    outputs = {}
    for _ in range(args.runs):
        for name, command in available:
            measured = measure(command)
            if measured is not None:
                runs[name].append(measured[:2])
                outputs[name] = measured[2]
    medians = {}
    for name, measured in runs.items():
        if not measured:
            continue
        seconds = [run[0] for run in measured]
        mib = [run[1] for run in measured]
        medians[name] = (statistics.median(seconds), statistics.median(mib))
        print(f"{name:22} {medians[name][0]:8.2f} s ({min(seconds):.2f}-{max(seconds):.2f}) "
              f"{medians[name][1]:9.1f} MiB ({min(mib):.1f}-{max(mib):.1f})   "
              f"cells: {cell_count(name, outputs[name])}, runs: {len(measured)}")

    ours = medians.get("tallyvane")
    if ours is None:
        sys.exit("our reader did not run")
    for name, (seconds, mib) in medians.items():
        if name != "tallyvane":
            print(f"{name:22} ours / peer: time {ours[0] / max(seconds, 0.001):5.2f}, "
                  f"peak memory {ours[1] / max(mib, 0.001):5.2f}")


if __name__ == "__main__":
    main()
