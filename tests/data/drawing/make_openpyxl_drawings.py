#!/usr/bin/python3
"""Writes openpyxl-drawings.xlsx, the fixture of the drawing objects' tests: a sheet with a picture and a bar chart of
two series each anchored to one cell (as openpyxl anchors them), a picture between two cells, and a line chart of one
series at an absolute position; a second sheet with a pie chart between two cells.

Run from this folder with Debian's python3 (python3-openpyxl, python3-pil): /usr/bin/python3 make_openpyxl_drawings.py
"""
import os

import openpyxl
from openpyxl.chart import BarChart, LineChart, PieChart, Reference
from openpyxl.drawing.image import Image
from openpyxl.drawing.spreadsheet_drawing import AbsoluteAnchor, AnchorMarker, TwoCellAnchor
from openpyxl.drawing.xdr import XDRPoint2D, XDRPositiveSize2D

PICTURE = os.path.join("..", "pictures", "picture.png")


def data(sheet):
    sheet.append(("Month", "Sales", "Costs"))
    for month, sales, costs in ((1, 10, 7), (2, 12, 8), (3, 9, 9)):
        sheet.append((month, sales, costs))


def main():
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Charts"
    data(sheet)
    sheet.add_image(Image(PICTURE), "E2")
    bars = BarChart()
    bars.add_data(Reference(sheet, min_col=2, max_col=3, min_row=1, max_row=4), titles_from_data=True)
    sheet.add_chart(bars, "E10")
    framed = Image(PICTURE)
    framed.anchor = TwoCellAnchor(_from=AnchorMarker(col=1, colOff=9525, row=6, rowOff=19050),
                                  to=AnchorMarker(col=3, colOff=0, row=8, rowOff=0))
    sheet.add_image(framed)
    lines = LineChart()
    lines.add_data(Reference(sheet, min_col=2, min_row=1, max_row=4), titles_from_data=True)
    lines.anchor = AbsoluteAnchor(pos=XDRPoint2D(x=1270000, y=2540000), ext=XDRPositiveSize2D(cx=3600000, cy=2160000))
    sheet.add_chart(lines)
    second = book.create_sheet("Pie")
    data(second)
    pie = PieChart()
    pie.add_data(Reference(second, min_col=2, min_row=1, max_row=4), titles_from_data=True)
    pie.anchor = TwoCellAnchor(_from=AnchorMarker(col=4, row=1), to=AnchorMarker(col=10, row=15))
    second.add_chart(pie)
    book.save("openpyxl-drawings.xlsx")


if __name__ == "__main__":
    main()
