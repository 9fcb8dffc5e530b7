#!/usr/bin/python3
"""Writes long-results.xlsx (Debian's python3-xlsxwriter) and long-results.xls (LibreOffice headless, filter
"MS Excel 97"): a formula whose cached text result is Excel's longest cell text, 32,767 characters, between cells of
other kinds.

Sheet "Results": A1 =REPT("a",32767) with its result, B1 the number 17, A2 the text "beside", B2 =B1*2 with its
result 34. XlsxWriter writes the result as the cell's cached value (t="str"). LibreOffice writes no result of a formula
it read with one, so the .xls comes from a flat OpenDocument sheet of the same cells whose formulas it computes: it
writes the result as the STRING record behind the FORMULA record, continued in three CONTINUE records, since a record
holds at most 8,224 bytes.

Needs python3-xlsxwriter and soffice. Run from this folder: /usr/bin/python3 make_long_results.py
"""
import os
import shutil
import subprocess
import tempfile

import xlsxwriter

LONGEST = 32767

SHEET = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet><table:table table:name="Results">
<table:table-row><table:table-cell table:formula="of:=REPT(&quot;a&quot;;%d)"/>
<table:table-cell office:value-type="float" office:value="17"/></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>beside</text:p></table:table-cell>
<table:table-cell table:formula="of:=[.B1]*2"/></table:table-row>
</table:table></office:spreadsheet></office:body></office:document>
""" % LONGEST


def write_xlsx(path):
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet("Results")
    sheet.write_formula("A1", '=REPT("a",%d)' % LONGEST, None, "a" * LONGEST)
    sheet.write_number("B1", 17)
    sheet.write_string("A2", "beside")
    sheet.write_formula("B2", "=B1*2", None, 34)
    book.close()


def write_xls(path):
    work = tempfile.mkdtemp()
    try:
        source = os.path.join(work, "long-results.fods")
        with open(source, "w", encoding="utf-8") as f:
            f.write(SHEET)
        subprocess.run(["soffice", "--headless", "-env:UserInstallation=file://" + work + "/profile", "--convert-to",
                        "xls:MS Excel 97", "--outdir", work, source], check=True, stdout=subprocess.DEVNULL)
        shutil.copyfile(os.path.join(work, "long-results.xls"), path)
    finally:
        shutil.rmtree(work)


write_xlsx("long-results.xlsx")
write_xls("long-results.xls")
