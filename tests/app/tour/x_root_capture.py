#!/usr/bin/python3
"""Reads the X display's root window on request, for the component tour's test under Wine.

Started once by the test (through Wine's start of host programs), it stays up so that a capture costs one
XGetImage instead of a program start. The test asks by writing a file "request" into the folder named as the
argument, holding one line: a number, the rectangle "left top width height" and optionally the path of a PNG file
to keep the picture as. The answer is "<number>.raw": the width and height as two little-endian 32-bit numbers, then
the pixels, 4 bytes each (blue, green, red, unused), row by row. The line "quit", or no request for a minute, ends it.
"""

import ctypes
import os
import struct
import sys
import time
import zlib

IDLE_LIMIT = 60.0
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def open_display():
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    return x11, display, x11.XDefaultRootWindow(display)


def capture(x11, display, root, left, top, width, height):
    image = x11.XGetImage(display, root, left, top, width, height, ALL_PLANES, Z_PIXMAP)
    if not image or image.contents.bits_per_pixel != 32:
        return None
    stride = image.contents.bytes_per_line
    data = ctypes.string_at(image.contents.data, stride * height)
    x11.XFree(image.contents.data)
    x11.XFree(image)
    if stride != width * 4:
        data = b"".join(data[row * stride:row * stride + width * 4] for row in range(height))
    return data


def write_png(path, width, height, bgrx):
    rows = bytearray()
    for row in range(height):
        line = bgrx[row * width * 4:(row + 1) * width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3] = line[2::4]
        rgb[1::3] = line[1::4]
        rgb[2::3] = line[0::4]
        rows += b"\0" + rgb

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path + ".part", "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 1)) +
                   chunk(b"IEND", b""))
    os.replace(path + ".part", path)


def main():
    folder = sys.argv[1]
    x11, display, root = open_display()
    request = os.path.join(folder, "request")
    last = time.monotonic()
    while time.monotonic() - last < IDLE_LIMIT:
        try:
            with open(request) as file:
                words = file.read().split()
            os.remove(request)
        except FileNotFoundError:
            time.sleep(0.002)
            continue
        last = time.monotonic()
        if not words or words[0] == "quit":
            break
        number, left, top, width, height = words[0], *map(int, words[1:5])
        pixels = capture(x11, display, root, left, top, width, height) or b""
        answer = os.path.join(folder, number + ".raw")
        with open(answer + ".part", "wb") as file:
            file.write(struct.pack("<II", width if pixels else 0, height if pixels else 0) + pixels)
        os.replace(answer + ".part", answer)
        if pixels and len(words) > 5:
            write_png(" ".join(words[5:]), width, height, pixels)


if __name__ == "__main__":
    main()
