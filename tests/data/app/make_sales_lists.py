#!/usr/bin/python3
"""Writes the sales lists of the application's import tests with Debian's python3-openpyxl, and lets LibreOffice
(libreoffice-calc-nogui) save the ones that need formula results or the .xls format:

- sales-list.xlsx: a whole list as the template has it (Chinese names, 20 lines, one cell that cannot be taken, a
  totals row at the bottom); sales-list.xls: the same list saved by LibreOffice as Excel 97-2003.
- cell-kinds.xlsx: every kind of cell in the columns the import converts, saved by LibreOffice so that its formulas
  carry their results.
- end-by-missing-name.xlsx, end-by-blank-name.xlsx, end-by-blank-text-name.xlsx, end-by-boolean-name.xlsx,
  end-by-error-name.xlsx: the row that ends a list, with its product name missing, a blank cell, only blanks, a
  boolean or an error value (which give no product name either).
- header-below-top.xlsx: two empty rows above the header. header-only.xlsx: a header and nothing else.
  swapped-columns.xlsx: a list whose quantity and unit price columns are swapped, their captions with them (spaced
  out as forms space them);
  own-captions.xlsx: a list whose captions of the columns of numbers are the user's own ("数量(个)", "含税金额").
  no-header-row.xlsx: two lines without the header row; no-header-row-texts.xlsx: the same with the amounts and
  rates typed as texts.
- unwritable-text.xlsx: a model text with a character that GBK has no bytes for.
- unwritable-name.xlsx: a list of 12 lines whose second product name (sheet row 3) holds a bullet pasted from a web
  page, a character that GBK has no bytes for.
- blank-row-in-list.xlsx: a list of 10 lines with an empty sheet row 6 among them.
- over-long-model.xlsx: a list whose second line has a model text (规格型号) of 26 Chinese characters, 52 bytes in
  GBK, and a line whose model has 20 of them, 40 bytes, the most the invoicing software takes.
- many-bad-cells.xlsx: texts right of column M and lines whose amounts are words, as a workbook that is no sales
  list gives.
- chart-sheet-first.xlsx: a chart sheet before the list's worksheet, as Excel inserts one (F11) before the sheet in
  use.
- dates-in-text-columns.xlsx: dates and times typed into text columns under date, time and Chinese built-in number
  formats, beside plain numbers; dates-in-text-columns.xls: the same saved by LibreOffice as Excel 97-2003 in a
  Chinese locale, which writes the short date as yyyy-m-d;
  dates-1904.xlsx: dates of a workbook that counts from 1904.
- east-asian-dates.xlsx: one date and time under each East Asian built-in format (ids 27 to 36 and 50 to 58), which
  a workbook names by id alone, with no text. (LibreOffice saves these as Excel 97-2003 with FORMAT records of its
  own, so the .xls tests build theirs byte by byte.)
- tiny-and-huge-numbers.xlsx: quantities and unit prices typed as numbers whose general form needs an exponent
  (0.000001, 0.000005, 2000000000000000).
- rates-outside-fraction.xlsx: tax rates written as percentages (13 as a number and as a text), below 0 and above
  1, beside the rates 0, 1 and 0.13 that a sales list may hold.
- dates-in-number-columns.xlsx: a quantity, a unit price, an amount and a rate under date and time number formats
  (the amount 2024/3/15), beside a whole line; dates-in-number-columns.xls: the same written by python3-xlwt.
- unwritable-columns.xlsx: characters that strict GBK readers refuse in the written columns but the name (an emoji in
  the model, "€" in the unit, a private-use character in the company's own code), "€" in a product name, and a
  bullet in the policy description, which the invoice file never takes.
- tax-code-as-number.xlsx: 19-digit tax classification codes typed as numbers.
- repeated-strings.xlsx: texts that repeat across columns and rows, as the shared strings of a list do: "€" and a
  private-use character in written columns and in columns the invoice file never takes, names and units with
  blanks around them, an empty text and blank ones (a blank name ends the list), a 19-digit tax code as text (also
  in the company's own code) and as a number, and number texts in text and amount columns.
- many-lines.xlsx: 2,600 lines of the first seven products' names, each with its own code, whose amount is the line's
  number, except that every 250th line's amount is a word: more rows than the import hands at once from the thread
  that converts them to the thread that stores them, with ten cells that cannot be taken far apart.
- xlsx-named-xls.xls: a workbook of openpyxl (a zip package) under the name .xls; xls-named-xlsx.xlsx: a workbook of
  python3-xlwt (a compound file) under the name .xlsx.
- error-values.xlsx: an error value typed into each column the invoice file takes but the name (#N/A in the model,
  #DIV/0! in the unit, #REF! in the quantity, #VALUE! in the unit price, #NAME? in the amount, #NUM! in the rate,
  #NULL! in the tax code, #GETTING_DATA in the company's own code) and one in the policy description, which the file
  never takes; error-values.xls: the same written by python3-xlwt.
- error-formulas.xlsx: formulas whose cached results are errors, as a spreadsheet program saves them: a VLOOKUP that
  found nothing in the company's own code, a division by zero in the amount, a text added to a number in the
  quantity; saved by LibreOffice, which computes the results, and as Excel 97-2003 in error-formulas.xls.
- later-errors.xlsx: formulas whose cached results are error values of later spreadsheet versions, as Excel saves
  them (#SPILL! in the model, #CALC! in the amount, #BLOCKED! in the company's own code): openpyxl's formulas with
  those results written into the sheet, since no producer here computes them; later-typed-errors.xlsx: such errors
  typed (#FIELD! in the model, #CONNECT! in the amount, #BUSY! in the company's own code), as Excel keeps a value
  pasted from a formula.
- zero-padded-numbers.xlsx: numbers in text columns under formats of zeros, as codes with leading zeros are kept
  (1 shown as 0001), beside a number that is not whole, a negative one and the one-zero format.
- merged-cells.xlsx: a list whose first amount is merged over two lines, whose third unit is merged with the
  fourth, and whose policy use, which the invoice file never takes, is merged over all four.
- formulas-without-results.xlsx: formulas as openpyxl writes them, without their results and with the workbook asking
  to be calculated when opened: a product name, an amount, a quantity and a rate, and a policy use, which the invoice
  file never takes. formulas-without-results-unasked.xlsx: the same formulas as a writer leaves them that neither
  calculates them nor asks for it (no result, the workbook asking nothing).
- hidden-first-sheet.xlsx: last month's list on a hidden first sheet, a very hidden sheet, then the list in use;
  hidden-first-sheet.xls: the same written by python3-xlwt. no-visible-worksheet.xlsx: its only worksheet hidden
  behind a chart sheet.
- blanks-and-breaks.xlsx: texts with ideographic and no-break blanks around them, texts with a line break (Alt+Enter)
  or a tab inside (one model twice), a name of ideographic blanks that ends the list, and a line below it;
  blanks-and-breaks.xls: the same written by python3-xlwt, whose repeated texts are shared strings.
- long-numbers.xlsx: 20-digit tax classification codes (one ending in 0), and quantities and unit prices typed as
  texts: "0012.50", "1e3", 20 digits, "1e308", a word and a price of 17 significant digits.
- cut-short-list.xlsx: the lines of sales-list.xlsx whose worksheet part ends after its fourth row, before its root
  element closes, as a writer that failed while writing and still closed the zip leaves it; cut-short-list.xls: six
  lines written by python3-xlwt whose sheet's records from the fourth line to its end (EOF) are zeros, as a copy that
  lost a block of the file leaves it.

Run from this folder: /usr/bin/python3 make_sales_lists.py
"""
import os
import re
import shutil
import struct
import subprocess
import tempfile
import zipfile

import datetime

import xlwt
from openpyxl import Workbook
from openpyxl.styles.numbers import BUILTIN_FORMATS
from openpyxl.utils.datetime import CALENDAR_MAC_1904
from openpyxl.chart import BarChart, Reference

HEADER = ["商品名称", "规格型号", "计量单位", "数量", "单价", "金额", "税率", "税收分类编码", "企业自编码",
          "是否使用优惠政策", "零税率标识", "优惠政策说明", "差额税计算扣除额"]

PRODUCTS = [
    ("笔记本电脑", "ThinkPad X1", "台", 2, 8999, 17998, 0.13, "1090511030000000000"),
    ("无线鼠标", "M185", "个", 10, 59.9, 599, 0.13, "1090511030000000000"),
    ("机械键盘", "K8 青轴", "个", 5, 329.5, 1647.5, 0.13, "10905110300"),
    ("显示器", "27英寸 4K", "台", 3, 2199, 6597, 0.13, "1090511030000000000"),
    ("打印纸", "A4 70克", "箱", 20, 135, 2700, 0.13, "10601010000"),
    ("墨盒", "HP 803 黑色", "个", 8, 89.9, 719.2, 0.13, "1060101"),
    ("办公椅", "人体工学", "把", 6, 799, 4794, 0.13, "1050201020000000000"),
    ("文件柜", "四门钢制", "组", 2, 1280, 2560, 0.13, "10502010200"),
    ("咨询服务", None, "次", 1, 5000, 5000, 0.06, "3040203000000000000"),
    ("软件维护费", "年度", "年", 1, 12000, 12000, 0.06, "3040201"),
    ("大米", "东北珍珠米 10kg", "袋", 30, 68.8, 2064, 0.09, "1010101020000000000"),
    ("食用油", "5L 花生油", "桶", 12, 139, 1668, 0.09, "10301"),
    ("矿泉水", "550ml×24", "箱", 40, 36, 1440, 0.13, "1030307020000000000"),
    ("路由器", "AX3000", "台", 4, 399, 1596, 0.13, "1090511030000000000"),
    ("网线", "六类 305米", "箱", 2, 560.3, 1120.6, 0.13, "10905110300"),
    ("投影仪", "1080P", "台", 1, 4599, 4599, 0.13, "1090511030000000000"),
    ("白板", "120×90cm", "块", 3, 260, 780, 0.13, "1050201"),
    ("培训费", None, None, None, None, 3000, 0.06, "3070201000000000000"),
    ("运输费", "市内", "次", 2, 150, 300, 0.09, "3010102"),
    ("茶叶", "西湖龙井 250g", "盒", 10, 328, 3280, 0.13, "1030207"),
]


def new_sheet(title="销货清单"):
    book = Workbook()
    sheet = book.active
    sheet.title = title
    return book, sheet


def sales_list(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    total = 0
    for index, (name, model, unit, quantity, price, amount, rate, code) in enumerate(PRODUCTS):
        own_code = "SP%04d" % (index + 1)
        # One amount entered as text, as users paste them; one deduction that is no number.
        amount_cell = "%.2f" % amount if index == 4 else amount
        deduction = "无" if index == 7 else None
        sheet.append([name, model, unit, quantity, price, amount_cell, rate, code, own_code, "0", None, None,
                      deduction])
        total += amount
    # The totals row: no product name, so it ends the list.
    sheet.append([None, "合计", None, None, None, round(total, 2), None])
    book.save(path)


def cell_kinds(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    sheet.append(["甲", None, None, 2, "6.17", "12.345", 0.13])
    sheet.append([123, None, None, None, None, 12.345, 0.123456789, "1234567890123456789"])
    sheet.append(["丙", None, None, None, None, "abc", "13%"])
    sheet.append(["丁", None, None, None, None, "=2*3", "0.06", None, None, None, None, None, "无"])
    sheet.append(["戊", '=CONCATENATE("规","格")', None, None, None, 100, 0.13, None, None, None, None, None, None,
                  "多余", True, "=1/0"])
    sheet.append(["庚", None, None, None, None, 1e300, 0.13])
    sheet.append(["辛", None, None, "=1+1", None, '=TEXT(7.5,"0.00")', "=0.1+0.03"])
    sheet.append([None, None, None, None, None, 50, 0.13])
    sheet.append(["壬", None, None, None, None, 1, 0.13])
    book.save(path)


def ending_list(path, end_name, blank_cell=False):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    sheet.append(["甲", None, None, None, None, 100, 0.13])
    sheet.append(["乙", None, None, None, None, 200, 0.13])
    sheet.append([end_name, "合计", None, None, None, 300, None])
    sheet.append(["丙", None, None, None, None, 400, 0.13])
    if blank_cell:
        # A cell that is there but blank: openpyxl writes a styled cell without a value.
        sheet["A4"].number_format = "@"
    book.save(path)


def header_below_top(path):
    book, sheet = new_sheet()
    for col, caption in enumerate(HEADER, start=1):
        sheet.cell(row=3, column=col, value=caption)
    sheet.append(["甲", None, None, None, None, 113, 0.13])
    sheet.append(["乙", None, None, None, None, 226, 0.13])
    book.save(path)


def captioned_list(path, captions, swap_quantity_and_price=False):
    book, sheet = new_sheet()
    sheet.append(HEADER[:3] + captions + HEADER[7:])
    for product in PRODUCTS[:2]:
        line = plain_line(product)
        if swap_quantity_and_price:
            line[3], line[4] = line[4], line[3]
        sheet.append(line)
    book.save(path)


def no_header_row(path, as_texts=False):
    book, sheet = new_sheet()
    for product in PRODUCTS[:2]:
        line = plain_line(product)
        if as_texts:
            line[5:7] = [str(value) for value in line[5:7]]
        sheet.append(line)
    book.save(path)


def header_only(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    book.save(path)


def unwritable_text(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    code = "1090511030000000000"
    sheet.append(["甲", "普通规格", None, None, None, 100, 0.13, code])
    sheet.append(["乙", "笑脸\U0001F600", None, None, None, 200, 0.13, code])
    sheet.append(["丙", None, None, None, None, 300, 0.13, code])
    book.save(path)


def plain_line(product):
    name, model, unit, quantity, price, amount, rate, code = product
    return [name, model, unit, quantity, price, amount, rate, code.ljust(19, "0")]


def unwritable_name(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    for index, product in enumerate(PRODUCTS[:12]):
        line = plain_line(product)
        if index == 1:
            line[0] = "无线鼠标\u2022静音版"
        sheet.append(line)
    book.save(path)


def blank_row_in_list(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    for product in PRODUCTS[:4]:
        sheet.append(plain_line(product))
    sheet.append([])
    for product in PRODUCTS[4:10]:
        sheet.append(plain_line(product))
    book.save(path)


def save_list(path, lines):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    for line in lines:
        sheet.append(line)
    book.save(path)


def over_long_model(path):
    lines = [plain_line(product) for product in PRODUCTS[:3]]
    lines[0][1] = "不锈钢材质双层真空保温杯容量五百毫升附带"
    lines[1][1] = "不锈钢材质双层真空保温杯容量五百毫升附带滤网与提绳盒"
    save_list(path, lines)


def many_bad_cells(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    # The first line has ten texts right of column M, then every line an amount that is a word.
    sheet.append(["品1", None, None, None, None, 100, 0.13, None, None, None, None, None, None] + ["多余"] * 10)
    for index in range(1, 12):
        sheet.append(["品%d" % (index + 1), None, None, None, None, "金额", 0.13])
    book.save(path)


def many_lines(path):
    lines = []
    for number in range(1, 2601):
        name = PRODUCTS[number % 7][0]
        amount = "金额" if number % 250 == 0 else number
        lines.append([name, None, None, 1, None, amount, 0.13, None, "SP%05d" % number])
    save_list(path, lines)


def chart_sheet_first(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    sheet.append(["甲", None, "个", 2, 50, 100, 0.13])
    sheet.append(["乙", None, "个", 1, 200, 200, 0.13])
    chart = BarChart()
    chart.add_data(Reference(sheet, min_col=6, min_row=1, max_row=3), titles_from_data=True)
    book.create_chartsheet("图表", 0).add_chart(chart)
    book.save(path)


def dates_in_text_columns(path, epoch_1904=False):
    book, sheet = new_sheet()
    if epoch_1904:
        book.epoch = CALENDAR_MAC_1904
    sheet.append(HEADER)
    rows = [
        # A date under a Chinese custom format in the model column, a date and time in the policy description.
        ("甲", datetime.date(2025, 12, 8), 'yyyy"年"m"月"d"日"', datetime.datetime(2026, 1, 5, 14, 30),
         "yyyy/m/d h:mm"),
        # The built-in short date (id 14) and a time with AM/PM (id 18).
        ("乙", datetime.date(2025, 12, 31), "mm-dd-yy", datetime.time(9, 5), "h:mm AM/PM"),
        # Plain numbers stay numbers: the general format and a number format.
        ("丙", 46000, "General", 12.5, "0.00"),
        # The Chinese built-in date (id 31) and an elapsed time.
        ("丁", datetime.date(2024, 2, 29), 31, datetime.timedelta(hours=30, minutes=15), "[h]:mm"),
    ]
    for row, (name, model, model_format, description, description_format) in enumerate(rows, start=2):
        sheet.append([name, model, None, None, None, 100, 0.13, None, None, None, None, description])
        model_cell = sheet.cell(row=row, column=2)
        if isinstance(model_format, int):
            model_cell.number_format = BUILTIN_FORMATS[model_format] if model_format in BUILTIN_FORMATS else "General"
            model_cell._style.numFmtId = model_format
        else:
            model_cell.number_format = model_format
        sheet.cell(row=row, column=12).number_format = description_format
    book.save(path)


def east_asian_dates(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    moment = datetime.datetime(2025, 12, 8, 14, 30, 5)
    model_ids = range(27, 37)
    description_ids = list(range(50, 59)) + [14]
    for row, (model_id, description_id) in enumerate(zip(model_ids, description_ids), start=2):
        sheet.append(["商品" + str(row), moment, None, None, None, 100, 0.13, None, None, None, None, moment])
        for column, format_id in ((2, model_id), (12, description_id)):
            cell = sheet.cell(row=row, column=column)
            cell.number_format = "General"
            cell._style.numFmtId = format_id
    book.save(path)


def tiny_and_huge_numbers(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    sheet.append(["螺丝", None, "个", 1000000, 0.000001, 1, 0.13, "1090511030000000000"])
    sheet.append(["晶圆", None, "片", 0.000005, 2000000000000000, 10000000000, 0.13, "1090511030000000000"])
    book.save(path)


TAX_CODE = "1090511030000000000"


def rates_outside_fraction(path):
    rates = (("甲", 13), ("乙", "13"), ("丙", -0.13), ("丁", 1.13), ("戊", 1), ("己", 0), ("庚", 0.13))
    save_list(path, [[name, None, None, None, None, 113, rate, TAX_CODE] for name, rate in rates])


# A line: its name, the column (from 1: D to G) of the one cell that holds a date or a time, that date or time and
# its number format, then the quantity, unit price, amount and rate of columns D to G.
DATE_LINES = [
    ("甲", 4, datetime.date(2024, 1, 2), "m月d日", 3, 10, 30, 0.13),
    ("乙", 5, datetime.date(2024, 1, 2), "yyyy-mm-dd", 2, 100, 200, 0.13),
    ("丙", 6, datetime.date(2024, 3, 15), "yyyy/m/d", 1, 100, 100, 0.13),
    ("丁", 7, datetime.time(3, 7, 12), "h:mm", 1, 100, 100, 0.13),
    ("戊", None, None, None, 2, 50, 100, 0.13),
]


def date_line(line):
    name, column, _, _, quantity, price, amount, rate = line
    cells = [name, None, "个", quantity, price, amount, rate, TAX_CODE]
    return cells, column


def dates_in_number_columns(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    for row, line in enumerate(DATE_LINES, start=2):
        cells, column = date_line(line)
        if column is not None:
            cells[column - 1] = line[2]
        sheet.append(cells)
        if column is not None:
            sheet.cell(row=row, column=column).number_format = line[3]
    book.save(path)


def dates_in_number_columns_xls(path):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("销货清单")
    for col, caption in enumerate(HEADER):
        sheet.write(0, col, caption)
    for row, line in enumerate(DATE_LINES, start=1):
        cells, column = date_line(line)
        for col, value in enumerate(cells):
            if value is None:
                continue
            if col == (column or 0) - 1:
                sheet.write(row, col, line[2], xlwt.easyxf(num_format_str=line[3]))
            else:
                sheet.write(row, col, value)
    book.save(path)


def unwritable_columns(path):
    lines = [plain_line(product) + [None] * 5 for product in PRODUCTS[:6]]
    lines[1][1] = "笑脸\U0001F600"
    lines[2][2] = "每\u20ac"
    lines[3][8] = "SP\ue000"
    lines[4][0] = "欧元\u20ac计价"
    lines[5][11] = "说明\u2022"
    save_list(path, lines)


def tax_code_as_number(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    sheet.append(["甲", None, "个", 1, 113, 113, 0.13, 1060201070000000000])
    sheet.append(["乙", None, "个", 1, 226, 226, 0.13, 3040201000000000000])
    sheet.cell(row=3, column=8).number_format = "0"
    book.save(path)


def repeated_strings(path):
    euro = "M6\u20ac"
    private = "规格\ue000"
    code = "1060201070000000000"
    lines = [
        ["  螺丝 ", euro, " 个", 10, 1.5, 15, 0.13, code, code, euro, None, euro],
        ["  螺丝 ", private, " 个", 10, 1.5, 15, 0.13, int(code), "  螺丝 ", private, None, private],
        [private, "", "   ", 1, 2, 2, 0.13, code, euro, None, None, private],
        [" 螺丝", "12.5", "个", "3", "1.5", "12.5", "0.13", code, "12.5", "   ", "", "12.5"],
        ["  螺丝 ", euro, " 个", 10, 1.5, 15, 0.13, code, code, euro, None, euro],
        ["   ", euro, " 个", 10, 1.5, 15, 0.13, code],
        ["  螺丝 ", euro, " 个", 10, 1.5, 15, 0.13, code],
    ]
    save_list(path, lines)


def named_as_the_other_kind(xlsx_path, xls_path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    for product in PRODUCTS[:2]:
        sheet.append(plain_line(product))
    book.save(xlsx_path)
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("销货清单")
    for row, line in enumerate([HEADER] + [plain_line(product) for product in PRODUCTS[:2]]):
        for col, value in enumerate(line):
            if value is not None:
                sheet.write(row, col, value)
    book.save(xls_path)


# The error values of Excel as openpyxl writes them, a cell each; #GETTING_DATA is not among openpyxl's own.
def error_cell(sheet, row, column, text):
    cell = sheet.cell(row=row, column=column, value=text)
    cell.data_type = "e"


# A line's error: the sheet column (from 1) and the error's text and BIFF byte.
ERROR_LINES = [(None, None, None), (2, "#N/A", 0x2A), (3, "#DIV/0!", 0x07), (4, "#REF!", 0x17), (5, "#VALUE!", 0x0F),
               (6, "#NAME?", 0x1D), (7, "#NUM!", 0x24), (8, "#NULL!", 0x00), (9, "#GETTING_DATA", 0x2B),
               (12, "#N/A", 0x2A)]


def error_lines():
    return [plain_line(product) + ["SP%02d" % index, None, None, None, None]
            for index, product in enumerate(PRODUCTS[:len(ERROR_LINES)])]


def error_values(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    for row, (line, (column, text, _)) in enumerate(zip(error_lines(), ERROR_LINES), start=2):
        sheet.append(line)
        if column is not None:
            error_cell(sheet, row, column, text)
    book.save(path)


def error_values_xls(path):
    # xlwt knows the seven older error bytes by number only (its "#VALUE!" is the byte of #NUM!), and not the byte of
    # #GETTING_DATA.
    xlwt.Cell.error_code_map[0x2B] = 0x2B
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("销货清单")
    for col, caption in enumerate(HEADER):
        sheet.write(0, col, caption)
    for row, (line, (column, _, code)) in enumerate(zip(error_lines(), ERROR_LINES), start=1):
        for col, value in enumerate(line):
            if col == (column or 0) - 1:
                sheet.row(row).set_cell_error(col, code)
            elif value is not None:
                sheet.write(row, col, value)
    book.save(path)


def error_formulas(path):
    lines = [plain_line(product) + ["SP%02d" % index] for index, product in enumerate(PRODUCTS[:4])]
    lines[1][8] = '=VLOOKUP("SP99",$N$1:$N$2,1,FALSE)'
    lines[2][5] = "=1/0"
    lines[3][3] = '="件"+1'
    book, sheet = new_sheet()
    sheet.append(HEADER + ["SP01"])
    for line in lines:
        sheet.append(line)
    book.save(path)


# A formula's cell and its cached error: the sheet column (from 1), the formula and the error.
LATER_ERRORS = [(2, "_xlfn.FILTER(N1:N2,N1:N2=\"SP99\")", "#SPILL!"), (6, "_xlfn.LAMBDA(1)", "#CALC!"),
                (9, "_xlfn.STOCKHISTORY(\"SP01\",1)", "#BLOCKED!")]
# The same columns holding such errors typed, as Excel saves a value pasted from a formula: t="e" with no formula.
LATER_TYPED_ERRORS = [(2, None, "#FIELD!"), (6, None, "#CONNECT!"), (9, None, "#BUSY!")]


def later_errors(path, errors=LATER_ERRORS):
    lines = [plain_line(product) + ["SP%02d" % index] for index, product in enumerate(PRODUCTS[:4])]
    book, sheet = new_sheet()
    sheet.append(HEADER + ["SP01"])
    for line in lines:
        sheet.append(line)
    book.save(path)
    cells = {}
    for row, (column, formula, error) in enumerate(errors, start=3):
        reference = sheet.cell(row=row, column=column).coordinate
        formula_xml = "<f>%s</f>" % formula.replace('"', "&quot;") if formula else ""
        cells[reference] = '<c r="%s" t="e">%s<v>%s</v></c>' % (reference, formula_xml, error)
    replace_cells(path, "xl/worksheets/sheet1.xml", cells)


def zero_padded_numbers(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    # Per line the sheet column (from 1), number and format of its padded cells.
    cells = [[(9, 1, "0000"), (12, 42, "0000")], [(2, 7, "000"), (9, -3, "000")], [(9, 2.5, "0000")], [(9, 5, "0")]]
    for row, line_cells in enumerate(cells, start=2):
        sheet.append(plain_line(PRODUCTS[row - 2]))
        for column, number, number_format in line_cells:
            cell = sheet.cell(row=row, column=column, value=number)
            cell.number_format = number_format
    book.save(path)


def merged_cells(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    for product in PRODUCTS[:4]:
        sheet.append(plain_line(product) + [None, "0"])
    for cells in ("F2:F3", "C4:C5", "J2:J5"):
        sheet.merge_cells(cells)
    book.save(path)


def formulas_without_results(path):
    lines = [plain_line(product) for product in PRODUCTS[:4]]
    lines[1][0] = '="乙"&"号"'
    lines[1][5] = "=D3*E3"
    lines[2][3] = "=1+1"
    lines[2][6] = "=0.13"
    lines[3] += [None, "=0"]
    save_list(path, lines)


# Rewrites the parts of the package at path named in edits, each by its function of the part's text.
def rewrite_parts(path, edits):
    with zipfile.ZipFile(path) as package:
        entries = [(info, package.read(info.filename)) for info in package.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for info, data in entries:
            if info.filename in edits:
                data = edits[info.filename](data.decode("utf-8")).encode("utf-8")
            package.writestr(info, data)


# Rewrites the cells named in the sheet part of the package at path, each by the XML given.
def replace_cells(path, part, cells):
    def replace(text):
        for reference, xml in cells.items():
            text, count = re.subn(r'<c r="%s"[^>]*?(/>|>.*?</c>)' % reference, xml, text)
            assert count == 1, reference
        return text

    rewrite_parts(path, {part: replace})


# The same formulas as a writer leaves them that neither calculates them nor asks for it: no result, no request.
def formulas_without_results_unasked(path):
    formulas_without_results(path)
    rewrite_parts(path, {
        "xl/workbook.xml": lambda text: text.replace(' fullCalcOnLoad="1"', ""),
        "xl/worksheets/sheet1.xml": lambda text: text.replace("</f><v></v>", "</f>"),
    })


def hidden_sheet_lines(name):
    return [[name + "一", None, "个", 1, 100, 100, 0.13, TAX_CODE], [name + "二", None, "个", 2, 100, 200, 0.13, TAX_CODE]]


HIDDEN_SHEETS = [("上月", "hidden", 1), ("备用", "veryHidden", 2), ("本月", "visible", 0)]


def hidden_first_sheet(path):
    book = Workbook()
    book.remove(book.active)
    for title, state, _ in HIDDEN_SHEETS:
        sheet = book.create_sheet(title)
        sheet.sheet_state = state
        sheet.append(HEADER)
        for line in hidden_sheet_lines(title):
            sheet.append(line)
    book.active = len(HIDDEN_SHEETS) - 1
    book.save(path)


def hidden_first_sheet_xls(path):
    book = xlwt.Workbook(encoding="utf-8")
    for title, _, visibility in HIDDEN_SHEETS:
        sheet = book.add_sheet(title)
        sheet.visibility = visibility
        for row, line in enumerate([HEADER] + hidden_sheet_lines(title)):
            for col, value in enumerate(line):
                if value is not None:
                    sheet.write(row, col, value)
    book.active_sheet = len(HIDDEN_SHEETS) - 1
    book.save(path)


def cut_short_list(path):
    sales_list(path)
    rewrite_parts(path, {"xl/worksheets/sheet1.xml": lambda text: text[:text.index('<row r="5"')]})


# The offsets of the records of the BIFF stream in data from the first BOF on, with their ids and bodies.
def biff_records(data):
    offset = data.index(b"\x09\x08")
    while offset + 4 <= len(data):
        record_id, size = struct.unpack_from("<HH", data, offset)
        yield offset, record_id, data[offset + 4:offset + 4 + size]
        offset += 4 + size
        if record_id == 0x000A and data[offset:offset + 2] != b"\x09\x08":
            return


def cut_short_list_xls(path):
    lines = [[name, model, unit, quantity, price, amount, rate, code]
             for name, model, unit, quantity, price, amount, rate, code in PRODUCTS[:6]]
    save_list_xls(path, lines)
    with open(path, "rb") as file:
        data = bytearray(file.read())
    # The cells of rows 4 on (0-based, below the header) and every record after them up to the sheet's EOF.
    cells = [offset for offset, record_id, body in biff_records(bytes(data))
             if record_id in (0x0203, 0x00FD, 0x027E) and struct.unpack_from("<H", body)[0] >= 4]
    end = max(offset for offset, record_id, _ in biff_records(bytes(data)) if record_id == 0x000A) + 4
    data[cells[0]:end] = bytes(end - cells[0])
    with open(path, "wb") as file:
        file.write(data)


def no_visible_worksheet(path):
    book, sheet = new_sheet()
    sheet.append(HEADER)
    sheet.append(hidden_sheet_lines("甲")[0])
    sheet.sheet_state = "hidden"
    chart = BarChart()
    chart.add_data(Reference(sheet, min_col=6, min_row=1, max_row=2), titles_from_data=True)
    book.create_chartsheet("图表", 0).add_chart(chart)
    book.active = 0
    book.save(path)


def save_list_xls(path, lines):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("销货清单")
    for row, line in enumerate([HEADER] + lines):
        for col, value in enumerate(line):
            if value is not None:
                sheet.write(row, col, value)
    book.save(path)


def blanks_and_breaks_lines():
    model = "550ml\n×24"
    return [
        ["\u3000东北大米\u3000", "珍珠米\u3000", "\u3000袋", 1, 113, "\u3000113\u3000", 0.13, TAX_CODE],
        ["\u00a0矿泉水", model, "箱", 1, 36, 36, 0.13, TAX_CODE],
        ["无线\t鼠标", "M185", "个", 1, 59.9, 59.9, 0.13, TAX_CODE],
        ["路由器", "AX3000", "台", 1, 399, 399, 0.13, TAX_CODE, "SP\r\n01"],
        ["网线", model, "箱", 1, 560.3, 560.3, 0.13, TAX_CODE],
        ["\u3000\u3000", None, None, None, None, 50, 0.13],
        ["投影仪", "1080P", "台", 1, 4599, 4599, 0.13, TAX_CODE],
    ]


def long_numbers(path):
    save_list(path, [
        ["甲", None, "个", "0012.50", "1e3", 12500, 0.13, "10302030100000000000"],
        ["乙", None, "个", 1, 1, 1, 0.13, "10302030100000000001"],
        ["丙", None, "个", "12345678901234567890", 1, 1, 0.13, TAX_CODE],
        ["丁", None, "个", 1, "1e308", 1, 0.13, TAX_CODE],
        ["戊", None, "个", "若干", 1, 1, 0.13, TAX_CODE],
        ["己", None, "个", 1, "10.619469026548673", 10.62, 0.13, TAX_CODE],
    ])


def libreoffice_convert(source, target, filter_name, locale=None):
    """Saves source as target through LibreOffice headless, with a profile of its own, in the locale given (the
    environment's by default), which decides the text LibreOffice gives the built-in date formats."""
    environment = dict(os.environ, LANG=locale, LC_ALL=locale) if locale else None
    with tempfile.TemporaryDirectory() as work:
        profile = "file://" + os.path.join(work, "profile")
        subprocess.run(["soffice", "-env:UserInstallation=" + profile, "--headless", "--convert-to", filter_name,
                        "--outdir", work, source], check=True, stdout=subprocess.DEVNULL, env=environment)
        produced = os.path.join(work, os.path.splitext(os.path.basename(source))[0] + os.path.splitext(target)[1])
        shutil.move(produced, target)


def main():
    sales_list("sales-list.xlsx")
    libreoffice_convert("sales-list.xlsx", "sales-list.xls", "xls:MS Excel 97")
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "cell-kinds.xlsx")
        cell_kinds(source)
        libreoffice_convert(source, "cell-kinds.xlsx", "xlsx:Calc MS Excel 2007 XML")
    ending_list("end-by-missing-name.xlsx", None)
    ending_list("end-by-blank-name.xlsx", None, blank_cell=True)
    ending_list("end-by-blank-text-name.xlsx", "   ")
    ending_list("end-by-boolean-name.xlsx", True)
    ending_list("end-by-error-name.xlsx", "#N/A")
    header_below_top("header-below-top.xlsx")
    header_only("header-only.xlsx")
    no_header_row("no-header-row.xlsx")
    captioned_list("swapped-columns.xlsx", ["单 价", "数\u3000量", "金额", "税率"], swap_quantity_and_price=True)
    captioned_list("own-captions.xlsx", ["数量(个)", "不含税单价（元）", "含税金额", "税率%"])
    no_header_row("no-header-row-texts.xlsx", as_texts=True)
    unwritable_text("unwritable-text.xlsx")
    unwritable_name("unwritable-name.xlsx")
    blank_row_in_list("blank-row-in-list.xlsx")
    over_long_model("over-long-model.xlsx")
    many_bad_cells("many-bad-cells.xlsx")
    many_lines("many-lines.xlsx")
    chart_sheet_first("chart-sheet-first.xlsx")
    dates_in_text_columns("dates-in-text-columns.xlsx")
    libreoffice_convert("dates-in-text-columns.xlsx", "dates-in-text-columns.xls", "xls:MS Excel 97", "zh_CN.UTF-8")
    dates_in_text_columns("dates-1904.xlsx", epoch_1904=True)
    east_asian_dates("east-asian-dates.xlsx")
    tiny_and_huge_numbers("tiny-and-huge-numbers.xlsx")
    rates_outside_fraction("rates-outside-fraction.xlsx")
    dates_in_number_columns("dates-in-number-columns.xlsx")
    dates_in_number_columns_xls("dates-in-number-columns.xls")
    unwritable_columns("unwritable-columns.xlsx")
    tax_code_as_number("tax-code-as-number.xlsx")
    repeated_strings("repeated-strings.xlsx")
    named_as_the_other_kind("xlsx-named-xls.xls", "xls-named-xlsx.xlsx")
    error_values("error-values.xlsx")
    error_values_xls("error-values.xls")
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "error-formulas.xlsx")
        error_formulas(source)
        libreoffice_convert(source, "error-formulas.xlsx", "xlsx:Calc MS Excel 2007 XML")
        libreoffice_convert(source, "error-formulas.xls", "xls:MS Excel 97")
    later_errors("later-errors.xlsx")
    later_errors("later-typed-errors.xlsx", LATER_TYPED_ERRORS)
    formulas_without_results("formulas-without-results.xlsx")
    formulas_without_results_unasked("formulas-without-results-unasked.xlsx")
    merged_cells("merged-cells.xlsx")
    zero_padded_numbers("zero-padded-numbers.xlsx")
    hidden_first_sheet("hidden-first-sheet.xlsx")
    hidden_first_sheet_xls("hidden-first-sheet.xls")
    no_visible_worksheet("no-visible-worksheet.xlsx")
    save_list("blanks-and-breaks.xlsx", blanks_and_breaks_lines())
    save_list_xls("blanks-and-breaks.xls", blanks_and_breaks_lines())
    long_numbers("long-numbers.xlsx")
    cut_short_list("cut-short-list.xlsx")
    cut_short_list_xls("cut-short-list.xls")


if __name__ == "__main__":
    main()
