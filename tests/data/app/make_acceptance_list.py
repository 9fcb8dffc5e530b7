#!/usr/bin/python3
"""Writes the sales list that the end-to-end run of the program imports, twice: acceptance-list.xlsx with Debian's
python3-openpyxl and its twin acceptance-list.xls (Excel 97-2003) with python3-xlwt, cell for cell the same.

Five lines as the template has them: a price times a quantity for most, one amount typed as the text "12.345" (the
import rounds it to 12.35), one line at another tax rate, one deduction that is no number ("无", reported as a cell
the import cannot take); 19-digit tax classification codes; then a totals row without a product name, which ends
the list. acceptance-list.xml beside them is the invoice file the program must write from either, typed by hand.

long-list.xlsx holds 25 lines, more than the main window's grid shows at once, each with a model text (规格型号) wider than
the grid, so that the grid scrolls both ways; its total stays under the smallest invoice limit.

acceptance-refused.xlsx holds a whole line, then one line for each cell the import refuses: a rate written as 13, an
amount that is a date, a model text with a bullet, a unit "€" and a company's own code with a private-use character
(both outside GBK, though code page 936 has bytes for them), and a last line whose policy description, which the
invoice file never takes, holds a bullet.

acceptance-cases.xlsx holds last month's list on a hidden first sheet, then the list in use: a whole line, a model
that is the error value #N/A, a rate of 1, a name and a unit with ideographic blanks around them, a model with a line
break (Alt+Enter), a name of ideographic blanks that ends the list, and a line below it.

acceptance-formulas.xlsx is written by python3-xlsxwriter, which asks every workbook to be calculated when opened and
writes the formulas' results its caller gives: amounts =ROUND(D*E,2) with their results, models kept as numbers under
the formats "BG-"0000 and 0%, a unit 12 under 0"只". acceptance-kinds.xlsx, by XlsxWriter too, holds beside whole
lines a quantity =ISNUMBER(...) whose result is TRUE and a rate =1.13-0.13 whose result, 0.9999999999999999, is 1
in 15 digits.

acceptance-formats.xlsx holds a first sheet with a table frame drawn (cells with borders) and no value, then the list
on its second sheet, whose text columns hold numbers under the formats of Chinese Excel and WPS: 19-digit tax
classification codes kept as numbers under 0_ and 0_);[Red]\(0\) (what Excel's 数值 format of no decimals gives
1.06E+18), a model 1.5 under 0.##, a unit 12 under General"只" and a model 7 under G/通用格式.

Run from this folder: /usr/bin/python3 make_acceptance_list.py
"""
import datetime

import xlsxwriter
import xlwt
from openpyxl import Workbook
from openpyxl.styles import Border, Side

HEADER = ["商品名称", "规格型号", "计量单位", "数量", "单价", "金额", "税率", "税收分类编码", "企业自编码",
          "是否使用优惠政策", "零税率标识", "优惠政策说明", "差额税计算扣除额"]

# Columns A to M of each line; None leaves the cell out.
LINES = [
    ["办公椅", "人体工学", "把", 2, 565, 1130, 0.13, "1050201020000000000", "BG001"],
    ["打印纸", "A4 70克", "箱", 10, 22.6, 226, 0.13, "1060101000000000000", "BG002"],
    ["技术服务费", None, None, None, None, "12.345", 0.13, "3040201000000000000"],
    ["运输服务", "市内", "次", 1, 106, 106, 0.06, "3010102000000000000"],
    ["包装箱", "纸箱", "个", 5, 2.26, 11.3, 0.13, "1060201000000000000", None, None, None, None, "无"],
    [None, "合计", None, None, None, 1485.65],
]

SHEET_TITLE = "销货清单"

LONG_MODEL = "不锈钢材质，双层真空保温，容量五百毫升，附带滤网与提绳，适合办公室及户外使用"
LONG_LINES = [["保温杯%d号" % (n + 1), LONG_MODEL, "个", 1, 10, 10, 0.13, "1060201000000000000"]
              for n in range(25)]


REFUSED_LINES = [
    ["办公椅", "人体工学", "把", 2, 565, 1130, 0.13, "1050201020000000000", "BG001"],
    ["打印纸", "A4 70克", "箱", 10, 22.6, 226, 13, "1060101000000000000", "BG002"],
    ["技术服务费", None, None, None, None, datetime.date(2024, 3, 15), 0.13, "3040201000000000000"],
    ["无线鼠标", "静音版\u2022", "个", 1, 59.9, 59.9, 0.13, "1090511030000000000"],
    ["欧元结算服务", None, "\u20ac", 1, 100, 100, 0.06, "3040201000000000000"],
    ["包装箱", "纸箱", "个", 5, 2.26, 11.3, 0.13, "1060201000000000000", "BG\ue000"],
    ["运输服务", "市内", "次", 1, 106, 106, 0.06, "3010102000000000000", None, None, None, "市内\u2022配送"],
]


CASES_LINES = [
    ["办公椅", "人体工学", "把", 2, 565, 1130, 0.13, "1050201020000000000", "BG001"],
    ["打印纸", "#N/A", "箱", 10, 22.6, 226, 0.13, "1060101000000000000"],
    ["技术服务费", None, None, None, None, 1000, 1, "3040201000000000000"],
    ["\u3000东北大米\u3000", "珍珠米", "\u3000袋", 3, 68.8, 206.4, 0.09, "1010101020000000000"],
    ["无线鼠标", "静音\n版", "个", 1, 59.9, 59.9, 0.13, "1090511030000000000"],
    ["\u3000\u3000", None, None, None, None, 50, 0.13],
    ["运输服务", "市内", "次", 1, 106, 106, 0.06, "3010102000000000000"],
]


def write_cases(path):
    book = Workbook()
    last_month = book.active
    last_month.title = "上月"
    last_month.append(HEADER)
    last_month.append(["旧商品", None, "个", 1, 100, 100, 0.13, "1050201020000000000"])
    last_month.sheet_state = "hidden"
    sheet = book.create_sheet(SHEET_TITLE)
    for row in [HEADER] + CASES_LINES:
        sheet.append(row)
    book.active = 1
    book.save(path)


# Lines of the list behind the framed sheet: a cell is a value, or a number and its format.
FORMATS_LINES = [
    ["办公椅", "人体工学", "把", 2, 565, 1130, 0.13, (1060503010000000000, "0_ ")],
    ["打印纸", "A4", "箱", 10, 22.6, 226, 0.13, (1060503010000000000, "0_);[Red]\\(0\\)")],
    ["酒精", (1.5, "0.##"), (12, 'General"只"'), 1, 113, 113, 0.13, "1070214020000000000"],
    ["纸杯", (7, "G/通用格式"), "个", 5, 2.26, 11.3, 0.13, "1060201000000000000"],
]
# The table frame of the first sheet: rows and columns of cells with borders and no value.
FRAME_ROWS = 10
FRAME_COLUMNS = 8


def write_formats(path):
    book = Workbook()
    frame = book.active
    frame.title = "表格"
    side = Side(style="thin")
    for row in range(1, FRAME_ROWS + 1):
        for column in range(1, FRAME_COLUMNS + 1):
            frame.cell(row=row, column=column).border = Border(left=side, right=side, top=side, bottom=side)
    sheet = book.create_sheet(SHEET_TITLE)
    sheet.append(HEADER)
    for row, line in enumerate(FORMATS_LINES, start=2):
        sheet.append([cell[0] if isinstance(cell, tuple) else cell for cell in line])
        for column, cell in enumerate(line, start=1):
            if isinstance(cell, tuple):
                sheet.cell(row=row, column=column).number_format = cell[1]
    book.save(path)


def rows():
    return [HEADER] + LINES


def write_xlsx(path, lines=LINES, number_formats=None):
    """number_formats: the number format of a cell by its reference ("F4"), where it is not openpyxl's own."""
    book = Workbook()
    sheet = book.active
    sheet.title = SHEET_TITLE
    for row in [HEADER] + lines:
        sheet.append(row)
    for reference, number_format in (number_formats or {}).items():
        sheet[reference].number_format = number_format
    book.save(path)


def write_xls(path):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet(SHEET_TITLE)
    for r, row in enumerate(rows()):
        for c, value in enumerate(row):
            if value is not None:
                sheet.write(r, c, value)
    book.save(path)


# Lines of XlsxWriter: a cell is a value, a formula and its result ("=..." , result), or a number and its format.
FORMULA_LINES = [
    ["办公椅", (1, '"BG-"0000'), "把", 2, 565, ("=ROUND(D2*E2,2)", 1130), 0.13, "1050201020000000000"],
    ["酒精", (0.75, "0%"), "瓶", 10, 22.6, ("=ROUND(D3*E3,2)", 226), 0.13, "1070214020000000000"],
    ["纸杯", "250ml", (12, '0"只"'), 5, 2.26, ("=ROUND(D4*E4,2)", 11.3), 0.13, "1060201000000000000"],
]

KINDS_LINES = [
    ["办公椅", "人体工学", "把", 2, 565, ("=ROUND(D2*E2,2)", 1130), 0.13, "1050201020000000000"],
    ["打印纸", "A4", "箱", ("=ISNUMBER(E3)", True), 22.6, 22.6, 0.13, "1060101000000000000"],
    ["技术服务费", None, None, None, None, 1000, ("=1.13-0.13", 1.13 - 0.13), "3040201000000000000"],
    ["运输服务", "市内", "次", 1, 106, 106, 0.06, "3010102000000000000"],
]


def write_xlsxwriter(path, lines):
    book = xlsxwriter.Workbook(path)
    book.set_properties({"created": datetime.datetime(2026, 1, 1)})
    sheet = book.add_worksheet(SHEET_TITLE)
    sheet.write_row(0, 0, HEADER)
    for row, line in enumerate(lines, start=1):
        for col, cell in enumerate(line):
            if isinstance(cell, tuple) and isinstance(cell[0], str) and cell[0].startswith("="):
                sheet.write_formula(row, col, cell[0], None, cell[1])
            elif isinstance(cell, tuple):
                sheet.write_number(row, col, cell[0], book.add_format({"num_format": cell[1]}))
            elif cell is not None:
                sheet.write(row, col, cell)
    book.close()


def main():
    write_xlsx("acceptance-list.xlsx")
    write_xls("acceptance-list.xls")
    write_xlsx("long-list.xlsx", LONG_LINES)
    write_xlsx("acceptance-refused.xlsx", REFUSED_LINES, {"F4": "yyyy/m/d"})
    write_cases("acceptance-cases.xlsx")
    write_xlsxwriter("acceptance-formulas.xlsx", FORMULA_LINES)
    write_xlsxwriter("acceptance-kinds.xlsx", KINDS_LINES)
    write_formats("acceptance-formats.xlsx")


if __name__ == "__main__":
    main()
