#!/usr/bin/python3
"""Writes libreoffice-charts.xls, the fixture of the chart model's tests: ../drawing/openpyxl-drawings.xlsx (a sheet
with a column chart of two series and a line chart, a second sheet with a pie chart) saved by LibreOffice headless
with the filter "MS Excel 97".

Needs soffice (Debian's libreoffice-calc-nogui). Run from this folder: /usr/bin/python3 make_chart_fixture.py
"""
import os
import shutil
import subprocess
import tempfile

SOURCE = os.path.join("..", "drawing", "openpyxl-drawings.xlsx")
TARGET = "libreoffice-charts.xls"


def main():
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "libreoffice-charts.xlsx")
        shutil.copy(SOURCE, source)
        subprocess.run(["soffice", "--headless", "-env:UserInstallation=file://" + os.path.join(work, "profile"),
                        "--convert-to", "xls:MS Excel 97", "--outdir", work, source], check=True)
        shutil.copy(os.path.join(work, TARGET), TARGET)


if __name__ == "__main__":
    main()
