#!/usr/bin/python3
"""Writes libreoffice-pictures.xls (BIFF8, LibreOffice headless), the fixture of the tests of the .xls pictures in the
sheets' drawings: a sheet "One" with the PNG and the JPEG of ../pictures anchored between cells, and a sheet "Two" with
the PNG again and a note on B2.

Needs soffice. Run from this folder: /usr/bin/python3 make_pictures_fixture.py
"""
import base64
import os
import subprocess

HEADER = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:dc="http://purl.org/dc/elements/1.1/"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet>
"""
FOOTER = "</office:spreadsheet></office:body></office:document>\n"


def picture(path):
    with open(os.path.join("..", "pictures", path), "rb") as f:
        return base64.b64encode(f.read()).decode("ascii")


def frame(name, path, end_cell):
    return (f'<draw:frame draw:name="{name}" svg:width="2cm" svg:height="1cm" svg:x="0.3cm" svg:y="0.1cm" '
            f'table:end-cell-address="{end_cell}" table:end-x="0.5cm" table:end-y="0.2cm">'
            f'<draw:image><office:binary-data>{picture(path)}</office:binary-data></draw:image></draw:frame>')


def row(*cells):
    return "<table:table-row>" + "".join(cells) + "</table:table-row>"


def cell(inside=""):
    return f"<table:table-cell>{inside}</table:table-cell>"


def note_cell(text, note):
    return (f'<table:table-cell office:value-type="string"><office:annotation><dc:creator>Tester</dc:creator>'
            f'<text:p>{note}</text:p></office:annotation><text:p>{text}</text:p></table:table-cell>')


def book():
    one = ('<table:table table:name="One">' +
           row(cell(), cell(frame("Png", "picture.png", "One.C4"))) +
           row(cell(), cell(), cell(), cell(frame("Jpeg", "baseline.jpg", "One.F8"))) +
           row(cell("<text:p>a</text:p>")) + "</table:table>")
    two = ('<table:table table:name="Two">' +
           row(cell(frame("Png", "picture.png", "Two.B3"))) +
           row(cell(), note_cell("b", "Check this")) + "</table:table>")
    return HEADER + one + two + FOOTER


def main():
    source = "libreoffice-pictures.fods"
    try:
        with open(source, "w", encoding="utf-8") as f:
            f.write(book())
        subprocess.run(["soffice", "--headless", "--convert-to", "xls:MS Excel 97", "--outdir", ".", source],
                       check=True, stdout=subprocess.DEVNULL)
    finally:
        os.remove(source)


if __name__ == "__main__":
    main()
