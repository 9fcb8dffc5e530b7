#!/usr/bin/python3
"""Writes the sales lists of the import's table of cell kinds and columns, one small workbook per kind of cell the
reader gives, with Debian's python3-openpyxl, python3-xlsxwriter and python3-xlwt:

- kind-<kind>.xlsx: a header, then one line per column B to M whose cell in that column is of the kind (the other
  cells a whole line's), then a line whose product name (column A) is of the kind, last, since an empty name ends the
  list. The kinds: number (0.5), text ("0.5"), boolean (TRUE), error (#N/A), date (2024/3/15), blank (a cell with a
  format and no value), missing (no cell) by openpyxl; number-formula, text-formula, boolean-formula and
  error-formula with their results (0.5, "0.5", TRUE, #N/A) by XlsxWriter; number-formula-stand-in by XlsxWriter
  without the result, for which it writes 0 into a workbook that asks to be calculated when opened;
  number-formula-without-result by openpyxl, which writes no result; boolean-, error- and text-formula-without-result:
  XlsxWriter's formulas of those results with the value element taken out, as writers that do not calculate leave
  them.
- kind-<kind>.xls: the kinds number to blank by xlwt; number-formula-without-result by xlwt, which writes an empty
  text in place of every formula's result; number-formula, boolean-formula and error-formula converted from the
  .xlsx by LibreOffice headless, which writes their results, and text-formula-stand-in converted from
  kind-text-formula.xlsx, for which LibreOffice writes the number 0 in place of the text.
- formats-in-text-columns.xlsx (openpyxl): numbers under number formats in the text columns (规格型号, 计量单位,
  税收分类编码, 企业自编码, 商品名称) and in the policy description, which the invoice file never takes: formats the
  program lays out as Excel does, and formats it does not follow.
- formulas-with-results.xlsx (XlsxWriter, which asks for calculation when opened and writes the results its caller
  gives): amounts =ROUND(D*E,2), a quantity =ISNUMBER(...) whose result is TRUE, and a rate =1.13-0.13 whose result is
  0.9999999999999999, written as 1 in 15 digits.
- formulas-without-values.xlsx (XlsxWriter): the same formulas without the results, each written as 0.
- exempt-rate-formula.xlsx (XlsxWriter): four lines whose rate is =IF(J="1",0,0.13) with its result, the first an
  exempt line (policy use "1") whose result is 0.
- second-sheet-list.xlsx (openpyxl): a list pasted into the second sheet of a new workbook, whose first sheet is
  empty, with one amount that is no number. framed-first-sheet.xlsx (openpyxl) and framed-first-sheet.xls (xlwt): the
  same list behind a first sheet that holds a table frame drawn (cells with borders) and no value.
  blank-text-first-sheet.xlsx (openpyxl) and blank-text-first-sheet.xls (xlwt): behind a first sheet that holds
  texts of blanks only (ASCII and ideographic). empty-formula-first-sheet.xlsx (XlsxWriter): behind a first sheet
  that holds formulas ="" (one saved with XlsxWriter's stand-in 0, one with the empty result XlsxWriter writes as
  none), =" " with its text result and ="　" (an ideographic blank) with the stand-in 0;
  empty-formula-first-sheet-libreoffice.xlsx and empty-formula-first-sheet.xls: the same saved by LibreOffice
  headless, which calculates the formula saved without a result and keeps the stand-ins.
- end-by-empty-formula-name.xlsx (XlsxWriter): a list ended by a product name ="", saved with the stand-in 0; below it
  a row whose name is a formula saved without its result, and a row of ="" and =" " formulas.
  end-by-empty-formula-name.xls: the same saved by LibreOffice headless, which calculates the name saved without its
  result and keeps the stand-ins.
- blank-text-formulas.xlsx (XlsxWriter): a line per column B to M whose cell there is ="" or =" " saved with the
  stand-in 0; blank-text-formulas-libreoffice.xlsx and blank-text-formulas.xls: the same saved by LibreOffice headless,
  which keeps the stand-ins; typed-blank-texts.xlsx (XlsxWriter): the same lines with a blank typed in their place.
- dialog-formats.xlsx (openpyxl) and dialog-formats.xls (xlwt): the numbers 0, 7, 12.5 and -3 in the model column and
  the tax classification code 1060503010000000000 in its column, each on a line of its own, under each number format
  of DIALOG_FORMATS: those the Format Cells dialogs of Chinese Excel and of WPS write, those users type to drop zeros
  or add a unit, and some the import refuses. The formats equal to a built-in one go into the file by its id.
- deduction-formats.xlsx (openpyxl) and deduction-formats.xls (xlwt): deductions (差额税计算扣除额) under number formats
  whose text is no number (thousands, percent, literals, exponent, parentheses), under the general format, and a date.
- large-totals.xlsx (openpyxl): a list of two lines whose totals have 12 and 15 digits before the point.
- escapes-and-exponents.xlsx (openpyxl) and escapes-and-exponents.xls (xlwt): numbers in text columns under formats
  with the escape ! among their digit placeholders (0!.0000"万元", 0!-0000), then numbers whose general text needs an
  exponent, in the general format (General, @, G/通用格式, G/通用格式"件") in the text columns 商品名称, 规格型号,
  计量单位, 企业自编码 and 优惠政策说明, under a date format that shows no date for them, and as a rate.

Run from this folder: /usr/bin/python3 make_cell_kind_lists.py
"""
import datetime
import os
import re
import subprocess
import tempfile

import xlsxwriter
import xlwt
from openpyxl import Workbook
from openpyxl.styles import Border, Side

from make_sales_lists import libreoffice_convert, rewrite_parts

HEADER = ["商品名称", "规格型号", "计量单位", "数量", "单价", "金额", "税率", "税收分类编码", "企业自编码",
          "是否使用优惠政策", "零税率标识", "优惠政策说明", "差额税计算扣除额"]
TAX_CODE = "1090511030000000000"
SHEET_TITLE = "销货清单"


def whole_line(column):
    """The cells of a whole line for the column (from 0) that holds the kind: its name tells the column."""
    return ["品" + chr(ord("A") + column), "M1", "个", 2, 50, 100, 0.13, TAX_CODE, "SP01", "0", "0", "说明", 0]


# The columns in the order of the lines: B to M, then A.
COLUMNS = list(range(1, 13)) + [0]


def kind_lines():
    """Each line's cells and the column of its cell of the kind, from the first line below the header."""
    return [(whole_line(column), column) for column in COLUMNS]


# The plain kinds: a function writing the kind's cell through openpyxl, and the value xlwt writes (with its format).
def openpyxl_cell(sheet, row, column, kind):
    cell = sheet.cell(row=row, column=column + 1)
    if kind == "number":
        cell.value = 0.5
    elif kind == "text":
        cell.value = "0.5"
    elif kind == "boolean":
        cell.value = True
    elif kind == "error":
        cell.value = "#N/A"
        cell.data_type = "e"
    elif kind == "date":
        cell.value = datetime.date(2024, 3, 15)
        cell.number_format = "yyyy/m/d"
    elif kind == "blank":
        cell.number_format = "@"
    elif kind == "number-formula-without-result":
        cell.value = "=0.25*2"


def openpyxl_kind(path, kind):
    book = Workbook()
    sheet = book.active
    sheet.title = SHEET_TITLE
    sheet.append(HEADER)
    for row, (line, column) in enumerate(kind_lines(), start=2):
        line[column] = None
        sheet.append(line)
        openpyxl_cell(sheet, row, column, kind)
    book.save(path)


XLWT_CELLS = {
    "number": (0.5, None),
    "text": ("0.5", None),
    "boolean": (True, None),
    "date": (datetime.date(2024, 3, 15), "yyyy/m/d"),
}


def xlwt_kind(path, kind):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet(SHEET_TITLE)
    for col, caption in enumerate(HEADER):
        sheet.write(0, col, caption)
    for row, (line, column) in enumerate(kind_lines(), start=1):
        for col, value in enumerate(line):
            if col != column:
                sheet.write(row, col, value)
        if kind == "error":
            sheet.row(row).set_cell_error(column, 0x2A)
        elif kind == "number-formula-without-result":
            sheet.write(row, column, xlwt.Formula("0.25*2"))
        elif kind == "blank":
            sheet.write(row, column, None, xlwt.easyxf(num_format_str="@"))
        else:
            value, number_format = XLWT_CELLS[kind]
            style = xlwt.easyxf(num_format_str=number_format) if number_format else xlwt.Style.default_style
            sheet.write(row, column, value, style)
    book.save(path)


# The formula kinds XlsxWriter writes: the formula and the result it is given (None: no result, written as 0).
XLSXWRITER_FORMULAS = {
    "number-formula": ("=0.25*2", 0.5),
    "text-formula": ('="0."&"5"', "0.5"),
    "boolean-formula": ("=ISNUMBER(0.5)", True),
    "error-formula": ("=NA()", "#N/A"),
    "number-formula-stand-in": ("=0.25*2", None),
    "boolean-formula-without-result": ("=ISNUMBER(0.5)", True),
    "error-formula-without-result": ("=NA()", "#N/A"),
    "text-formula-without-result": ('="0."&"5"', "0.5"),
}


def xlsxwriter_book(path):
    book = xlsxwriter.Workbook(path)
    book.set_properties({"created": datetime.datetime(2026, 1, 1)})
    return book, book.add_worksheet(SHEET_TITLE)


def xlsxwriter_kind(path, kind):
    formula, result = XLSXWRITER_FORMULAS[kind]
    book, sheet = xlsxwriter_book(path)
    sheet.write_row(0, 0, HEADER)
    for row, (line, column) in enumerate(kind_lines(), start=1):
        sheet.write_row(row, 0, line)
        if result is None:
            sheet.write_formula(row, column, formula)
        else:
            sheet.write_formula(row, column, formula, None, result)
    book.close()
    if kind.endswith("-without-result"):
        drop_formula_results(path)


def drop_formula_results(path):
    rewrite_parts(path, {"xl/worksheets/sheet1.xml": lambda text: re.sub(r"(</f>)<v>[^<]*</v>", r"\1", text)})


# A line of numbers under a format in one column: the column (from 0), the number and its format.
FORMAT_LINES = [
    (1, 1, '"BG-"0000'), (1, 1, "0000;-0000"), (1, 7, "000000_ "), (1, 0.75, "0%"), (1, 0.5, "0.00"),
    (1, 1200, "#,##0"), (2, 12, '0"只"'), (8, 1200.5, '[$￥-804]#,##0.00'), (0, -3, "0;(0)"),
    (7, 1060201070000000000, "0"), (1, 2.5, "0000"), (1, 1234, "0.00E+00"),
    # Not followed: a condition, a fraction, a fill, a thousands scaling comma.
    (1, 150, "[>100]0;0.0"), (2, 1.5, "# ?/?"), (8, 5, "_-* #,##0_-"), (1, 1500, "#,##0,"),
    # The policy description, which the invoice file never takes: laid out, or its general text.
    (11, 0.75, "0%"), (11, 1.5, "# ?/?"),
]


def libreoffice_xls(source, target):
    """Converts the .xlsx source to the .xls target with LibreOffice headless, in a profile of its own."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["soffice", "--headless", "--norestore", "-env:UserInstallation=file://" + folder + "/profile",
                        "--convert-to", "xls:MS Excel 97", "--outdir", folder, source], check=True,
                       stdout=subprocess.DEVNULL)
        os.replace(os.path.join(folder, os.path.splitext(os.path.basename(source))[0] + ".xls"), target)


def formats_in_text_columns(path):
    book = Workbook()
    sheet = book.active
    sheet.title = SHEET_TITLE
    sheet.append(HEADER)
    for row, (column, number, number_format) in enumerate(FORMAT_LINES, start=2):
        line = ["品%d" % row, None, "个", 1, 100, 100, 0.13, TAX_CODE]
        line += [None] * (13 - len(line))
        line[column] = number
        sheet.append(line)
        sheet.cell(row=row, column=column + 1).number_format = number_format
    book.save(path)


# Lines whose amount is =ROUND(quantity*price,2), as lists made by programs are, one with a quantity of
# =ISNUMBER(...) (TRUE) and one with a rate of =1.13-0.13.
# A formula is given as the formula and its result.
FORMULA_LINES = [
    ("办公椅", 2, 565, 0.13),
    ("打印纸", 10, 22.6, 0.13),
    ("墨盒", ("=ISNUMBER(E4)", True), 89.9, 0.13),
    ("技术服务费", 1, 1000, ("=1.13-0.13", 1.13 - 0.13)),
]


def formulas_list(path, with_results):
    book, sheet = xlsxwriter_book(path)
    sheet.write_row(0, 0, HEADER)
    for index, (name, quantity, price, rate) in enumerate(FORMULA_LINES):
        row = index + 1
        sheet.write_row(row, 0, [name, None, "个"])
        quantity_value = 1 if isinstance(quantity, tuple) else quantity
        amount = ("=ROUND(D%d*E%d,2)" % (row + 1, row + 1), round(quantity_value * price, 2))
        for column, value in ((3, quantity), (4, price), (5, amount), (6, rate)):
            if not isinstance(value, tuple):
                sheet.write(row, column, value)
            elif with_results:
                sheet.write_formula(row, column, value[0], None, value[1])
            else:
                sheet.write_formula(row, column, value[0])
        sheet.write(row, 7, TAX_CODE)
    book.close()


SECOND_SHEET_LINES = [
    HEADER,
    ["办公椅", "人体工学", "把", 2, 565, 1130, 0.13, TAX_CODE],
    ["打印纸", "A4", "箱", 10, 22.6, "金额", 0.13, TAX_CODE],
]
# The frame drawn on the first sheet: rows and columns of cells with borders and no value.
FRAME_ROWS = 12
FRAME_COLUMNS = 8


def exempt_rate_formula(path):
    book, sheet = xlsxwriter_book(path)
    sheet.write_row(0, 0, HEADER)
    for row in range(1, 5):
        exempt = row == 1
        sheet.write_row(row, 0, ["品%d" % row, None, "个", 1, 100, 100])
        sheet.write_formula(row, 6, '=IF(J%d="1",0,0.13)' % (row + 1), None, 0 if exempt else 0.13)
        sheet.write_row(row, 7, [TAX_CODE, None, "1" if exempt else "0"])
    book.close()


# The texts of blanks of a first sheet that shows nothing: their cells by row and column (from 0).
BLANK_TEXTS = {(0, 0): "   ", (1, 1): "\u3000\u3000", (2, 0): " "}


def second_sheet_list(path, framed=False, blank_texts=False):
    book = Workbook()
    first = book.active
    first.title = "Sheet1"
    if framed:
        side = Side(style="thin")
        for row in range(1, FRAME_ROWS + 1):
            for column in range(1, FRAME_COLUMNS + 1):
                first.cell(row=row, column=column).border = Border(left=side, right=side, top=side, bottom=side)
    if blank_texts:
        for (row, column), text in BLANK_TEXTS.items():
            first.cell(row=row + 1, column=column + 1, value=text)
    sheet = book.create_sheet("Sheet2")
    for line in SECOND_SHEET_LINES:
        sheet.append(line)
    book.active = 1
    book.save(path)


def second_sheet_list_xls(path, framed=False, blank_texts=False):
    book = xlwt.Workbook(encoding="utf-8")
    first = book.add_sheet("Sheet1")
    if framed:
        frame = xlwt.easyxf("borders: left thin, right thin, top thin, bottom thin")
        for row in range(FRAME_ROWS):
            for column in range(FRAME_COLUMNS):
                first.write(row, column, None, frame)
    if blank_texts:
        for (row, column), text in BLANK_TEXTS.items():
            first.write(row, column, text)
    sheet = book.add_sheet("Sheet2")
    for row, line in enumerate(SECOND_SHEET_LINES):
        for column, value in enumerate(line):
            sheet.write(row, column, value)
    book.active_sheet = 1
    book.save(path)


def empty_formula_first_sheet(path):
    book = xlsxwriter.Workbook(path)
    book.set_properties({"created": datetime.datetime(2026, 1, 1)})
    first = book.add_worksheet("Sheet1")
    first.write_formula(0, 0, '=""')
    first.write_formula(1, 1, '=""', None, "")
    first.write_formula(2, 0, '=" "', None, " ")
    first.write_formula(3, 2, '="\u3000"')
    sheet = book.add_worksheet("Sheet2")
    for row, line in enumerate(SECOND_SHEET_LINES):
        sheet.write_row(row, 0, line)
    sheet.activate()
    book.close()


def end_by_empty_formula_name(path):
    book, sheet = xlsxwriter_book(path)
    sheet.write_row(0, 0, HEADER)
    sheet.write_row(1, 0, ["甲", None, None, None, None, 100, 0.13])
    sheet.write_row(2, 0, ["乙", None, None, None, None, 200, 0.13])
    sheet.write_formula(3, 0, '=""')
    sheet.write_row(3, 1, ["合计", None, None, None, 300])
    sheet.write_formula(4, 0, '="丙"', None, "丙")
    sheet.write_row(4, 5, [400, 0.13])
    sheet.write_formula(5, 0, '=""')
    sheet.write_formula(5, 1, '=" "', None, " ")
    book.close()
    # The name below the end saved without its result, as writers that calculate nothing leave a formula.
    rewrite_parts(path, {"xl/worksheets/sheet1.xml": lambda text: re.sub(r'(<c r="A5"[^>]*><f>[^<]*</f>)<v>[^<]*</v>',
                                                                          r"\1", text)})


def blank_text_lines(path, formulas):
    """A line per column B to M whose cell there is a formula of a text of blanks alone (="" and =" " by turns, saved
    with XlsxWriter's stand-in 0), or, not formulas, the text of a blank typed."""
    book, sheet = xlsxwriter_book(path)
    sheet.write_row(0, 0, HEADER)
    for row, (line, column) in enumerate(kind_lines()[:-1], start=1):
        line[column] = None
        sheet.write_row(row, 0, line)
        if formulas:
            sheet.write_formula(row, column, '=""' if column % 2 else '=" "')
        else:
            sheet.write_string(row, column, " ")
    book.close()


# The number formats of the table of shown numbers, in the order of its lines. The test's table lists the same
# formats in the same order, with the text each number shows under each.
DIALOG_FORMATS = [
    # 数值: 0 to 4 decimals, with and without the thousands separator, and each negative style.
    "0_ ", "0.0_ ", "0.00_ ", "0.000_ ", "0.0000_ ", "#,##0_ ", "#,##0.00_ ",
    "0;[Red]0", "0.00;[Red]0.00", "0;[Red]\\-0", "#,##0.0;[Red]\\-#,##0.0",
    "0_);\\(0\\)", "0_);[Red]\\(0\\)", "#,##0.00_);[Red]\\(#,##0.00\\)",
    # 货币, 百分比, 科学记数, 文本.
    '"￥"#,##0.00;"￥"\\-#,##0.00', "0%", "0.00%", "0.00E+00", "0E+00", "@",
    # The general format as Chinese Excel and WPS name it, alone and with a unit; the formats users type.
    "G/通用格式", 'G/通用格式"件"', "0.##", "#.##", '0"只"', 'General"只"',
    # Refused: a fill (会计专用), Chinese numerals, a fraction, the engineering exponent (built-in 48).
    '_ * #,##0.00_ ;_ * \\-#,##0.00_ ;_ * "-"??_ ;_ @_ ', "[DBNum1][$-804]G/通用格式", "# ?/?", "##0.0E+0",
]
# The numbers of each format, each on a line of its own: the first four in the model column (B), the last, a tax
# classification code, in its own column (H).
DIALOG_NUMBERS = [0, 7, 12.5, -3, 1060503010000000000]


def dialog_format_lines():
    """Each line's cells, the sheet column (from 0) of its number and its format."""
    lines = []
    for number_format in DIALOG_FORMATS:
        for index, number in enumerate(DIALOG_NUMBERS):
            column = 7 if index == len(DIALOG_NUMBERS) - 1 else 1
            line = ["品%d" % (len(lines) + 1), None, "个", 1, 100, 100, 0.13, TAX_CODE]
            line[column] = number
            lines.append((line, column, number_format))
    return lines


def numbers_under_formats(path, lines):
    """A list of the lines given as (cells, sheet column of the number, its format), by openpyxl."""
    book = Workbook()
    sheet = book.active
    sheet.title = SHEET_TITLE
    sheet.append(HEADER)
    for row, (line, column, number_format) in enumerate(lines, start=2):
        sheet.append(line)
        sheet.cell(row=row, column=column + 1).number_format = number_format
    book.save(path)


def numbers_under_formats_xls(path, lines):
    """The same by xlwt."""
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet(SHEET_TITLE)
    for column, caption in enumerate(HEADER):
        sheet.write(0, column, caption)
    for row, (line, number_column, number_format) in enumerate(lines, start=1):
        for column, value in enumerate(line):
            if column == number_column:
                sheet.write(row, column, value, xlwt.easyxf(num_format_str=number_format))
            elif value is not None:
                sheet.write(row, column, value)
    book.save(path)


# Numbers under the escape !, then numbers whose general text needs an exponent: a line each, the column (from 0) of
# the number, the number and its format. The test's table lists what each line shows, in the same order.
ESCAPE_AND_EXPONENT_LINES = [
    (1, 123456, '0!.0000"万元"'), (2, 12345, "0!-0000"),
    (0, 1060503010000000000, "General"), (1, 1e16, "@"), (2, 1e-7, "G/通用格式"),
    (8, 1060503010000000000, 'G/通用格式"件"'), (11, 1e20, "General"), (1, 1e20, "yyyy/m/d"), (6, 1e-5, "General"),
]


def escape_and_exponent_lines():
    """Each line's cells, the column of its number and its format."""
    lines = []
    for column, number, number_format in ESCAPE_AND_EXPONENT_LINES:
        line = ["品%d" % (len(lines) + 1), None, "个", 1, 100, 100, 0.13, TAX_CODE, None, None, None, None, None]
        line[column] = number
        lines.append((line, column, number_format))
    return lines


# Numbers in the deduction's column under formats that show them as no number text would give them back: a line
# each, the number and its format. The test's table lists the same numbers in the same order.
DEDUCTION_LINES = [(1234.5, "#,##0.00"), (0.5, "0%"), (123456, '0!.0000"万元"'), (1234, "0.00E+00"), (-3, "0;(0)"),
                   (12, "General"), (45366, "yyyy/m/d")]


def deduction_lines():
    """Each line's cells, the column of its deduction and its format."""
    lines = []
    for number, number_format in DEDUCTION_LINES:
        line = ["品%d" % (len(lines) + 1), None, "个", 1, 100, 100, 0.13, TAX_CODE, None, None, None, None, number]
        lines.append((line, 12, number_format))
    return lines


def large_totals(path):
    book = Workbook()
    sheet = book.active
    sheet.title = SHEET_TITLE
    sheet.append(HEADER)
    sheet.append(["设备", None, "台", 1, 250752702990.98, 250752702990.98, 0.13, TAX_CODE])
    sheet.append(["工程", None, "项", 1, 899999999999999.99, 899999999999999.99, 0.13, TAX_CODE])
    book.save(path)


def main():
    for kind in ("number", "text", "boolean", "error", "date", "blank", "missing",
                 "number-formula-without-result"):
        openpyxl_kind("kind-%s.xlsx" % kind, kind)
    for kind in ("number", "text", "boolean", "error", "date", "blank", "number-formula-without-result"):
        xlwt_kind("kind-%s.xls" % kind, kind)
    for kind in XLSXWRITER_FORMULAS:
        xlsxwriter_kind("kind-%s.xlsx" % kind, kind)
    for kind in ("number-formula", "boolean-formula", "error-formula"):
        libreoffice_xls("kind-%s.xlsx" % kind, "kind-%s.xls" % kind)
    libreoffice_xls("kind-text-formula.xlsx", "kind-text-formula-stand-in.xls")
    formats_in_text_columns("formats-in-text-columns.xlsx")
    formulas_list("formulas-with-results.xlsx", True)
    formulas_list("formulas-without-values.xlsx", False)
    exempt_rate_formula("exempt-rate-formula.xlsx")
    second_sheet_list("second-sheet-list.xlsx")
    second_sheet_list("framed-first-sheet.xlsx", framed=True)
    second_sheet_list_xls("framed-first-sheet.xls", framed=True)
    second_sheet_list("blank-text-first-sheet.xlsx", blank_texts=True)
    second_sheet_list_xls("blank-text-first-sheet.xls", blank_texts=True)
    empty_formula_first_sheet("empty-formula-first-sheet.xlsx")
    libreoffice_convert("empty-formula-first-sheet.xlsx", "empty-formula-first-sheet.xls", "xls:MS Excel 97")
    libreoffice_convert("empty-formula-first-sheet.xlsx", "empty-formula-first-sheet-libreoffice.xlsx",
                        "xlsx:Calc MS Excel 2007 XML")
    end_by_empty_formula_name("end-by-empty-formula-name.xlsx")
    libreoffice_convert("end-by-empty-formula-name.xlsx", "end-by-empty-formula-name.xls", "xls:MS Excel 97")
    blank_text_lines("blank-text-formulas.xlsx", True)
    libreoffice_convert("blank-text-formulas.xlsx", "blank-text-formulas-libreoffice.xlsx", "xlsx:Calc MS Excel 2007 XML")
    libreoffice_convert("blank-text-formulas.xlsx", "blank-text-formulas.xls", "xls:MS Excel 97")
    blank_text_lines("typed-blank-texts.xlsx", False)
    numbers_under_formats("dialog-formats.xlsx", dialog_format_lines())
    numbers_under_formats_xls("dialog-formats.xls", dialog_format_lines())
    large_totals("large-totals.xlsx")
    numbers_under_formats("deduction-formats.xlsx", deduction_lines())
    numbers_under_formats_xls("deduction-formats.xls", deduction_lines())
    numbers_under_formats("escapes-and-exponents.xlsx", escape_and_exponent_lines())
    numbers_under_formats_xls("escapes-and-exponents.xls", escape_and_exponent_lines())


if __name__ == "__main__":
    main()
