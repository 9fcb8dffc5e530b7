#!/usr/bin/python3
"""Writes gnumeric-chartsheets.xls and its twin openpyxl-chartsheets.xlsx, the fixtures of the chart sheets' tests.
Each holds the same workbook: a worksheet "Data" (items and two quarters' numbers, E1 =Notes!B1), a chart sheet
"Sales Chart" (a column chart of the two quarters), a worksheet "Notes" (B1 =SUM(Data!B2:C4)) and a hidden chart
sheet "Trend" (a line chart of the first quarter).

LibreOffice writes a chartsheet into an .xls as a worksheet with an embedded chart, and reads none from an .xlsx into
Gnumeric's chart sheets; so the .xls is written by Gnumeric's ssconvert from the same workbook in Gnumeric's own XML
format, where a chart sheet is an object sheet. Gnumeric ends each chart sheet at the EOF of the chart nested in it,
leaving the chart sheet's own EOF out.

Needs python3-openpyxl and ssconvert (gnumeric). Run from this folder: /usr/bin/python3 make_chartsheet_fixture.py
"""
import os
import subprocess
import tempfile

from openpyxl import Workbook
from openpyxl.chart import BarChart, LineChart, Reference

ROWS = [("Item", "Q1", "Q2"), ("Tea", 3, 5), ("Rice", 4, 2), ("Salt", 1, 6)]


def write_xlsx(path):
    book = Workbook()
    data = book.active
    data.title = "Data"
    for row in ROWS:
        data.append(row)
    data["E1"] = "=Notes!B1"
    bars = BarChart()
    bars.add_data(Reference(data, min_col=2, min_row=1, max_col=3, max_row=4), titles_from_data=True)
    bars.set_categories(Reference(data, min_col=1, min_row=2, max_row=4))
    book.create_chartsheet("Sales Chart").add_chart(bars)
    notes = book.create_sheet("Notes")
    notes["A1"] = "total"
    notes["B1"] = "=SUM(Data!B2:C4)"
    line = LineChart()
    line.add_data(Reference(data, min_col=2, min_row=1, max_row=4), titles_from_data=True)
    line.set_categories(Reference(data, min_col=1, min_row=2, max_row=4))
    trend = book.create_chartsheet("Trend")
    trend.add_chart(line)
    trend.sheet_state = "hidden"
    book.save(path)


def cell(row, col, text):
    kind = "" if text.startswith("=") else (' ValueType="40"' if text.isdigit() else ' ValueType="60"')
    return f'<gnm:Cell Row="{row}" Col="{col}"{kind}>{text}</gnm:Cell>'


def series(columns):
    """One series per column of Data, named by its header, over the items."""
    return "".join(
        f"""<GogObject role="Series"><data>
<dimension id="0" type="GnmGODataScalar">Data!${column}$1</dimension>
<dimension id="1" type="GnmGODataVector">Data!$A$2:$A$4</dimension>
<dimension id="2" type="GnmGODataVector">Data!${column}$2:${column}$4</dimension>
</data></GogObject>""" for column in columns)


def chart_sheet(name, visibility, plot, columns):
    return f"""<gnm:Sheet Visibility="GNM_SHEET_VISIBILITY_{visibility}"><gnm:Name>{name}</gnm:Name>
<gnm:MaxCol>0</gnm:MaxCol><gnm:MaxRow>0</gnm:MaxRow>
<gnm:Objects><gnm:SheetObjectGraph ObjectBound="A1:J30" ObjectOffset="0 0 0 0" Direction="17">
<GogObject type="GogGraph"><GogObject role="Chart"><GogObject role="X-Axis"/><GogObject role="Y-Axis"/>
<GogObject role="Plot" type="{plot}">{series(columns)}</GogObject></GogObject></GogObject>
</gnm:SheetObjectGraph></gnm:Objects><gnm:Cells/></gnm:Sheet>"""


def worksheet(name, cells):
    return f"""<gnm:Sheet Visibility="GNM_SHEET_VISIBILITY_VISIBLE"><gnm:Name>{name}</gnm:Name>
<gnm:Cells>{"".join(cells)}</gnm:Cells></gnm:Sheet>"""


def gnumeric_workbook():
    data = [cell(r, c, str(value)) for r, row in enumerate(ROWS) for c, value in enumerate(row)]
    data.append(cell(0, 4, "=Notes!B1"))
    notes = [cell(0, 0, "total"), cell(0, 1, "=SUM(Data!B2:C4)")]
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd"><gnm:SheetNameIndex>
<gnm:SheetName>Data</gnm:SheetName><gnm:SheetName gnm:SheetType="object">Sales Chart</gnm:SheetName>
<gnm:SheetName>Notes</gnm:SheetName><gnm:SheetName gnm:SheetType="object">Trend</gnm:SheetName>
</gnm:SheetNameIndex><gnm:Sheets>
{worksheet("Data", data)}
{chart_sheet("Sales Chart", "VISIBLE", "GogBarColPlot", "BC")}
{worksheet("Notes", notes)}
{chart_sheet("Trend", "HIDDEN", "GogLinePlot", "B")}
</gnm:Sheets></gnm:Workbook>
"""


def main():
    write_xlsx("openpyxl-chartsheets.xlsx")
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "chartsheets.gnumeric")
        with open(source, "w", encoding="utf-8") as out:
            out.write(gnumeric_workbook())
        subprocess.run(["ssconvert", "-T", "Gnumeric_Excel:excel_biff8", source, "gnumeric-chartsheets.xls"],
                       check=True)


if __name__ == "__main__":
    main()
