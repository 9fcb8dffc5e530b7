#!/usr/bin/python3
"""Writes the seeds of executable_check_fuzz into executable_check_fuzz/ (run from this folder).

Each is a small Windows executable built byte by byte (PE/COFF: DOS header, PE header, optional header, section table,
one resource section holding a version resource with its fixed part and the string table naming the product):
program64.bin            a 64-bit program with its CheckSum, a COFF symbol table and its string table
program32.bin            the same as a 32-bit program (PE32), without a CheckSum
version-declaring-4gb.bin  a 1.5 KB program whose version resource declares 0xFFFFFFF0 bytes, which the check
                         allocated before comparing it with its limit
"""
import os
import struct

FILE_ALIGNMENT = 0x200
RESOURCE_ADDRESS = 0x1000


def utf16z(text):
    return (text + "\0").encode("utf-16-le")


def pad4(data):
    return data + b"\0" * (-len(data) % 4)


def block(key, value=b"", value_length=0, text=False, children=b""):
    """A block of a version resource: length, value length, type, key, value and the blocks inside it."""
    head = pad4(struct.pack("<HHH", 0, value_length, 1 if text else 0) + utf16z(key))
    body = pad4(head + value) + children
    return struct.pack("<H", len(body)) + body[2:]


def version_resource(version):
    major, minor, release, build = version
    fixed = struct.pack("<13I", 0xFEEF04BD, 0x10000, major << 16 | minor, release << 16 | build,
                        major << 16 | minor, release << 16 | build, 0x3F, 0, 0x40004, 1, 0, 0, 0)
    strings = b"".join(
        pad4(block(key, utf16z(value), len(value) + 1, True))
        for key, value in (("OriginalFilename", "Tallyvane.exe"), ("ProductName", "Tallyvane")))
    table = block("080404B0", text=True, children=strings)
    string_info = block("StringFileInfo", text=True, children=table)
    return block("VS_VERSION_INFO", fixed, len(fixed), children=string_info)


def resource_section(version, declared_size=None):
    """A resource tree of type 16, name 1, language 0x804 and the version resource's data after it."""
    data = version_resource(version)
    tree = bytearray()
    for at, entry_id, target in ((0x00, 16, 0x80000018), (0x18, 1, 0x80000030), (0x30, 0x804, 0x48)):
        tree += struct.pack("<IIHHHH", 0, 0, 0, 0, 0, 1) + struct.pack("<II", entry_id, target)
        assert len(tree) == at + 0x18
    data_at = 0x58
    tree += struct.pack("<IIII", RESOURCE_ADDRESS + data_at, declared_size or len(data), 0, 0)
    tree += b"\0" * (data_at - len(tree))
    return bytes(tree) + data


def checksum(image, field):
    """The PE checksum: 16-bit words summed with their carries folded back, the field counting as 0, plus the size."""
    image = image[:field] + b"\0\0\0\0" + image[field + 4:]
    padded = image + b"\0" * (len(image) % 2)
    total = sum(struct.unpack("<%dH" % (len(padded) // 2), padded))
    while total >> 16:
        total = (total & 0xFFFF) + (total >> 16)
    return total + len(image)


def program(pe32plus, version, with_checksum, with_symbols=False, declared_size=None):
    pe = 0x40
    optional_size = 240 if pe32plus else 224
    directories = 112 if pe32plus else 96
    section_table = pe + 24 + optional_size
    resources = resource_section(version, declared_size)
    raw_size = -(-len(resources) // FILE_ALIGNMENT) * FILE_ALIGNMENT
    image = bytearray(FILE_ALIGNMENT + raw_size)
    image[0:2] = b"MZ"
    struct.pack_into("<I", image, 0x3C, pe)
    image[pe:pe + 4] = b"PE\0\0"
    struct.pack_into("<HH", image, pe + 4, 0x8664 if pe32plus else 0x14C, 1)
    struct.pack_into("<HH", image, pe + 20, optional_size, 0x0022 if pe32plus else 0x0102)
    optional = pe + 24
    struct.pack_into("<H", image, optional, 0x20B if pe32plus else 0x10B)
    struct.pack_into("<II", image, optional + 56, 0x2000, FILE_ALIGNMENT)
    struct.pack_into("<H", image, optional + 68, 2)
    struct.pack_into("<I", image, optional + directories - 4, 16)
    struct.pack_into("<II", image, optional + directories + 2 * 8, RESOURCE_ADDRESS, len(resources))
    image[section_table:section_table + 5] = b".rsrc"
    struct.pack_into("<IIII", image, section_table + 8, len(resources), RESOURCE_ADDRESS, raw_size, FILE_ALIGNMENT)
    struct.pack_into("<I", image, section_table + 36, 0x40000040)
    image[FILE_ALIGNMENT:FILE_ALIGNMENT + len(resources)] = resources
    if with_symbols:
        symbols = len(image)
        struct.pack_into("<II", image, pe + 12, symbols, 2)
        image += b"\0" * 36 + struct.pack("<I", 14) + b"long_name\0"
    if with_checksum:
        struct.pack_into("<I", image, optional + 64, checksum(bytes(image), optional + 64))
    return bytes(image)


def main():
    folder = "executable_check_fuzz"
    os.makedirs(folder, exist_ok=True)
    seeds = {
        "program64.bin": program(True, (1, 2, 0, 0), True, with_symbols=True),
        "program32.bin": program(False, (1, 1, 7, 0), False),
        "version-declaring-4gb.bin": program(True, (1, 2, 0, 0), False, declared_size=0xFFFFFFF0)
        + b"\0" * 0x200,
    }
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as seed:
            seed.write(data)


if __name__ == "__main__":
    main()
