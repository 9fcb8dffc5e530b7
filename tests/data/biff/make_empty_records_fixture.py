#!/usr/bin/python3
"""Writes xlwt-empty-records.xls (BIFF8, Debian's python3-xlwt): a report of 23 rows by 33 columns (texts in every
third column, numbers in the others) whose sheet has left and top margins, with four empty records of id 0 put after
the margin records, as a report writer puts them there. xlrd reads its 23 rows; they are no zeros after the end of the
stream.

Needs python3-xlwt. Run from this folder: /usr/bin/python3 make_empty_records_fixture.py
"""
import struct

import xlwt
from xlwt import CompoundDoc

MARGIN_RECORDS = (0x0026, 0x0027, 0x0028, 0x0029)
BOF = 0x0809


def records(stream):
    position = 0
    while position < len(stream):
        record, length = struct.unpack_from("<HH", stream, position)
        yield position, record, length
        position += 4 + length


def main():
    book = xlwt.Workbook()
    sheet = book.add_sheet("Report")
    sheet.left_margin = 0.5
    sheet.top_margin = 0.75
    for row in range(23):
        for col in range(33):
            sheet.write(row, col, "r%dc%d" % (row, col) if col % 3 == 0 else row * 100 + col)
    stream = book.get_biff_data()
    sheet_start = [position for position, record, _ in records(stream) if record == BOF][1]
    margins_end = max(position + 4 + length for position, record, length in records(stream)
                      if position > sheet_start and record in MARGIN_RECORDS)
    # The sheet is the workbook's last substream, so no sheet list offset moves.
    stream = stream[:margins_end] + bytes(4 * 4) + stream[margins_end:]
    with open("xlwt-empty-records.xls", "wb") as f:
        CompoundDoc.XlsDoc().save(f, stream)


main()
