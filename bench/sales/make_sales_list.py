#!/usr/bin/python3
"""Writes the benchmark sales list: a header row and ROWS rows of 13 columns, the shape of a real invoicing export.

Usage: make_sales_list.py OUTPUT.xlsx [ROWS]   (default 200000 data rows)
       make_sales_list.py OUTPUT.xls [ROWS]    the same rows as an Excel 97-2003 workbook, in sheets of 50,000 rows
                                               each (a BIFF8 sheet holds 65,536): 4 sheets by default
       make_sales_list.py --notes OUTPUT.xlsx [ROWS]
                                               the .xls layout (sheets of 50,000 rows) with a note on every 50th row
                                               and a picture every 10,000 rows: 4,000 notes and 20 pictures by
                                               default; LibreOffice turns it into the .xls with drawings
       make_sales_list.py --import OUTPUT.xlsx [ROWS]
                                               the same lines in the columns of the program's import template (one
                                               sheet), as a user fills it in to import them
       make_sales_list.py --import-distinct OUTPUT.xlsx [ROWS]
                                               the import template's lines with every product name distinct: the
                                               product followed by the line's number ("笔记本电脑A123-000001"), as a
                                               list of serial-numbered goods has them

Columns: order number (mostly unique text), order date, customer (Chinese, from a pool), product name (Chinese, from a
pool), product code (19-digit text), size and model, unit, quantity, unit price, amount, tax rate, tax amount, remark.
Text goes to the shared-string table, as Excel writes it. The output depends only on ROWS (fixed random seed). Needs
Debian's python3-xlsxwriter, and python3-xlwt for the .xls.
"""
import datetime
import io
import random
import struct
import sys
import zlib


# Rows of one sheet of the .xls.
XLS_SHEET_ROWS = 50000

HEADER = ["订单编号", "订单日期", "客户名称", "商品名称", "商品编码", "规格型号", "单位",
          "数量", "单价", "金额", "税率", "税额", "备注"]
SURNAMES = "赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦尤许何吕施张孔曹严华金魏陶姜"
CITIES = ["北京", "上海", "广州", "深圳", "杭州", "南京", "成都", "武汉", "西安", "苏州", "天津", "重庆"]
TRADES = ["商贸", "科技", "电子", "机械", "食品", "建材", "化工", "服饰", "医药", "物流"]
GOODS = ["笔记本电脑", "激光打印机", "办公椅", "不锈钢保温杯", "电动牙刷", "无线鼠标", "机械键盘", "显示器",
         "空气净化器", "电饭煲", "羽绒服", "运动鞋", "绿茶", "矿泉水", "复印纸", "墨盒", "投影仪", "路由器"]
UNITS = ["台", "个", "件", "箱", "瓶", "包", "双", "套"]
RATES = [0.13, 0.09, 0.06, 0.03]
# The import template's columns: product name, model, unit, quantity, unit price, amount, rate, tax code, own code,
# preferential policy, zero-rate flag, policy description, deduction.
IMPORT_HEADER = ["商品名称", "规格型号", "计量单位", "数量", "单价", "金额", "税率", "税收分类编码", "企业自编码",
                 "是否使用优惠政策", "零税率标识", "优惠政策说明", "差额税计算扣除额"]


def valid_code(code):
    """The invoicing software refuses a tax code whose second and third digits are both 0; the random draws stay as
    they were, so the rest of the list does not change."""
    return code[0] + "10" + code[3:] if code[1:3] == "00" else code


def pools(rng):
    customers = [f"{c}{rng.choice(SURNAMES)}{rng.choice(SURNAMES)}{rng.choice(TRADES)}有限公司"
                 for c in CITIES for _ in range(40)]
    products = [f"{g}{rng.choice('ABCDEFGHJK')}{rng.randint(100, 999)}" for g in GOODS for _ in range(60)]
    codes = [valid_code("".join(rng.choice("0123456789") for _ in range(19))) for _ in range(len(products))]
    models = [f"{rng.randint(1, 99)}*{rng.randint(1, 99)}mm" for _ in range(300)]
    return customers, products, codes, models


def rows(count, rng):
    customers, products, codes, models = pools(rng)
    for i in range(count):
        product = rng.randrange(len(products))
        quantity = rng.randint(1, 500)
        price = round(rng.uniform(0.5, 9999), 2)
        amount = round(quantity * price, 2)
        rate = rng.choice(RATES)
        # Every 50th order number repeats the previous one: orders with several lines.
        order = f"SO{20260000000 + (i - 1 if i % 50 == 49 else i)}"
        yield [order, datetime.datetime(2026, 1, 1) + datetime.timedelta(days=i % 365), rng.choice(customers), products[product],
               codes[product], rng.choice(models), rng.choice(UNITS), quantity, price, amount, rate,
               round(amount * rate, 2), "加急" if i % 97 == 0 else "常规"]


def write_xlsx(output, count, rng):
    import xlsxwriter
    workbook = xlsxwriter.Workbook(output)
    date_format = workbook.add_format({"num_format": "yyyy-mm-dd"})
    sheet = workbook.add_worksheet("销货清单")
    sheet.write_row(0, 0, HEADER)
    for index, row in enumerate(rows(count, rng), start=1):
        sheet.write_row(index, 0, row)
        sheet.write_datetime(index, 1, row[1], date_format)
    workbook.close()


def write_import_xlsx(output, count, rng, distinct_names=False):
    import xlsxwriter
    workbook = xlsxwriter.Workbook(output)
    sheet = workbook.add_worksheet("开票清单")
    sheet.write_row(0, 0, IMPORT_HEADER)
    for index, row in enumerate(rows(count, rng), start=1):
        order, _, _, product, code, model, unit, quantity, price, amount, rate, _, _ = row
        if distinct_names:
            product = f"{product}-{index:06d}"
        sheet.write_row(index, 0, [product, model, unit, quantity, price, amount, rate])
        sheet.write_string(index, 7, code)
        sheet.write_string(index, 8, order)
    workbook.close()


# A note every NOTE_STEP rows and a picture every PICTURE_STEP rows of the workbook with drawings.
NOTE_STEP = 50
PICTURE_STEP = 10000


def small_png():
    """A 16 x 16 opaque PNG in two colours."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + bytes([200, 40 * (y % 4), 30] * 16) for y in range(16))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def sheet_rows(count, rng):
    """The rows in sheets of XLS_SHEET_ROWS rows under a header: (sheet name, row index, row number, row), the name
    with a sheet's first row only and None after it."""
    for number, row in enumerate(rows(count, rng)):
        first = number % XLS_SHEET_ROWS == 0
        yield (f"销货清单{number // XLS_SHEET_ROWS + 1}" if first else None), number % XLS_SHEET_ROWS + 1, number, row


def write_notes_xlsx(output, count, rng):
    import xlsxwriter
    workbook = xlsxwriter.Workbook(output)
    date_format = workbook.add_format({"num_format": "yyyy-mm-dd"})
    picture = small_png()
    sheet = None
    for name, index, number, row in sheet_rows(count, rng):
        if name:
            sheet = workbook.add_worksheet(name)
            sheet.write_row(0, 0, HEADER)
        for col, value in enumerate(row):
            if col == 1:
                sheet.write_datetime(index, col, value, date_format)
            else:
                sheet.write(index, col, value)
        if number % NOTE_STEP == 0:
            sheet.write_comment(index, 12, f"核对：{row[0]}", {"author": "审核"})
        if number % PICTURE_STEP == 0:
            sheet.insert_image(index, 14, "stamp.png", {"image_data": io.BytesIO(picture)})
    workbook.close()


def write_xls(output, count, rng):
    import xlwt
    workbook = xlwt.Workbook(encoding="utf-8")
    date_format = xlwt.easyxf(num_format_str="yyyy-mm-dd")
    sheet = None
    for name, index, _, row in sheet_rows(count, rng):
        if name:
            sheet = workbook.add_sheet(name)
            for col, title in enumerate(HEADER):
                sheet.write(0, col, title)
        for col, value in enumerate(row):
            if col == 1:
                sheet.write(index, col, value, date_format)
            else:
                sheet.write(index, col, value)
    workbook.save(output)


def main():
    arguments = sys.argv[1:]
    import_layout = arguments[:1] in (["--import"], ["--import-distinct"])
    distinct_names = arguments[:1] == ["--import-distinct"]
    notes = arguments[:1] == ["--notes"]
    if import_layout or notes:
        arguments = arguments[1:]
    output = arguments[0]
    count = int(arguments[1]) if len(arguments) > 1 else 200000
    rng = random.Random(20261210)
    if import_layout:
        write_import_xlsx(output, count, rng, distinct_names)
    elif notes:
        write_notes_xlsx(output, count, rng)
    elif output.lower().endswith(".xls"):
        write_xls(output, count, rng)
    else:
        write_xlsx(output, count, rng)


if __name__ == "__main__":
    main()
