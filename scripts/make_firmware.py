#!/usr/bin/env python3
"""Writes sensor firmware containers in the two formats the program reads.

The real sensor images are not part of this repository. The build embeds placeholder containers
(version 0, payload marked with PLACEHOLDER_MARK) so that sensors are recognised as supported;
the program refuses to write a marked image to a sensor. Tests use the same script to build
valid and deliberately broken containers.

  make_firmware.py placeholders OUTDIR [--qrc]
      every placeholder container the program looks up, plus OUTDIR/firmware.qrc with --qrc
  make_firmware.py usb OUTFILE --product P --hw H [--version V] [--loader-id L] [--fill B]
                   [--placeholder] [--break FAULT ...]
  make_firmware.py general OUTFILE --product P --hw H [--version V] [--loader-id L]
                   [--section ADDR:SIZE ...] [--placeholder] [--break FAULT ...]

Numbers accept 0x prefixes. The kind of a general container follows from OUTFILE's extension
(.kavrifirmware main, .stub boot loader, .wifi Wi-Fi module).
"""

import argparse
import os
import struct
import sys
import zlib

# Text every placeholder image starts with; FirmwareManager looks for it.
PLACEHOLDER_MARK = b"KAVRI PLACEHOLDER FIRMWARE - NOT A SENSOR IMAGE"

USB_TEXT = b"\r\nKAVRI USB firmware file     \r\n"
USB_BLOCK = 57518
USB_IMAGE = 57088
GENERAL_TEXT = b"\r\nKAVRI firmware4 file     \r\n"

USB_FAULTS = ("crc", "size", "marker", "text", "format", "product", "hw", "trailing", "short")
GENERAL_FAULTS = ("crc", "marker", "text", "container-version", "payload-size", "product", "hw",
                  "trailing", "truncated", "empty", "not-zlib")


def image_bytes(size, fill, placeholder, seed):
    if placeholder:
        body = PLACEHOLDER_MARK + b"\xff" * max(0, size - len(PLACEHOLDER_MARK))
        return body[:size]
    if fill is not None:
        return bytes([fill]) * size
    # A position-dependent pattern, so that a piece written at the wrong offset shows.
    return bytes(((i * 7 + seed) ^ (i >> 8)) & 0xFF for i in range(size))


def start_block(product, hw):
    return struct.pack("<HHI", product, hw, 0x5A17B10C)


def usb_container(product, hw, version, loader_id, image, faults, name):
    b = bytearray(USB_BLOCK)
    b[0] = 32
    b[1:33] = USB_TEXT
    struct.pack_into("<I", b, 97, 2)
    b[101:109] = start_block(product, hw)
    b[109:109 + USB_IMAGE] = image
    struct.pack_into("<H", b, 57205, product)
    struct.pack_into("<H", b, 57207, loader_id)
    struct.pack_into("<H", b, 57234, hw)
    struct.pack_into("<H", b, 57236, version)
    if "product" in faults:
        struct.pack_into("<H", b, 57205, (product + 1) & 0xFFFF)
    if "hw" in faults:
        struct.pack_into("<H", b, 57234, (hw + 1) & 0xFFFF)
    if "format" in faults:
        struct.pack_into("<I", b, 97, 3)
    struct.pack_into("<I", b, 57494, zlib.crc32(bytes(b[101:57494])) & 0xFFFFFFFF)
    if "crc" in faults:
        b[5000] ^= 0x01  # after the CRC was taken: the stored CRC no longer matches
    if "marker" in faults:
        b[0] = 33
    if "text" in faults:
        b[10] = ord("k")
    trailer = name.encode("utf-8")
    struct.pack_into("<I", b, 57514, len(trailer))
    out = bytes(b) + trailer
    if "size" in faults:
        out = out[:-1]
    if "trailing" in faults:
        out += b"\x00"
    if "short" in faults:
        out = out[:USB_BLOCK - 1]
    return out


def general_payload(product, hw, version, loader_id, sections, faults):
    p = bytearray()
    p += b"\x00" * 8
    p += start_block(product, hw)
    p += struct.pack("<I", len(sections))
    for address, data in sections:
        p += struct.pack("<II", address, len(data)) + data
    p += b"\x00" * 8
    p += b"\x00" * 2
    p += struct.pack("<H", (product + 1) & 0xFFFF if "product" in faults else product)
    p += struct.pack("<H", (hw + 1) & 0xFFFF if "hw" in faults else hw)
    p += struct.pack("<H", version)
    p += struct.pack("<H", loader_id)
    p += b"\x00" * 8
    name = b"kavri-quorix"
    p += struct.pack("<I", len(name)) + name
    p += struct.pack("<I", 0)
    if "trailing" in faults:
        p += b"\x00"
    if "truncated" in faults:
        p = p[:-3]
    return bytes(p)


def general_container(payload, faults):
    h = bytearray(104)
    h[0] = 29
    h[1:30] = GENERAL_TEXT
    struct.pack_into("<I", h, 100, 2 if "container-version" in faults else 1)
    if "marker" in faults:
        h[0] = 30
    if "text" in faults:
        h[8] = ord("k")
    size = len(payload) + (1 if "payload-size" in faults else 0)
    crc = zlib.crc32(payload) & 0xFFFFFFFF
    if "crc" in faults:
        crc ^= 0x00010000
    packed = zlib.compress(payload, 9)
    if "empty" in faults:
        packed = b""
    if "not-zlib" in faults:
        packed = b"\x00not a zlib stream\x00"
    return bytes(h) + struct.pack("<II", size, crc) + packed


def parse_int(text):
    return int(text, 0)


def parse_section(text):
    address, size = text.split(":")
    return parse_int(address), parse_int(size)


def write(path, data):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


# The combinations the drivers look up: the wired sensor's hardware versions 2 to 5 and the
# wireless sensor's main, boot loader and Wi-Fi module images.
PLACEHOLDERS = [("usb", 0x1F01, hw, ".kavriusbfw") for hw in (2, 3, 4, 5)] + [
    ("general", 0x2017, 1, ext) for ext in (".kavrifirmware", ".stub", ".wifi")]


def placeholder_name(product, hw, ext):
    return "pid%04xhw%04x%s" % (product, hw, ext)


def make_placeholders(outdir, qrc):
    names = []
    for fmt, product, hw, ext in PLACEHOLDERS:
        name = placeholder_name(product, hw, ext)
        if fmt == "usb":
            data = usb_container(product, hw, 0, 0, image_bytes(USB_IMAGE, None, True, 0), (),
                                 "placeholder")
        else:
            sections = [(0x08000000, image_bytes(4096, None, True, 0))]
            data = general_container(general_payload(product, hw, 0, 0, sections, ()), ())
        write(os.path.join(outdir, name), data)
        names.append(name)
    if qrc:
        lines = ['<RCC>', '    <qresource prefix="/firmware">']
        lines += ['        <file>%s</file>' % n for n in names]
        lines += ['    </qresource>', '</RCC>', '']
        write(os.path.join(outdir, "firmware.qrc"), "\n".join(lines).encode("utf-8"))


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="command", required=True)

    p = sub.add_parser("placeholders")
    p.add_argument("outdir")
    p.add_argument("--qrc", action="store_true")

    for fmt in ("usb", "general"):
        p = sub.add_parser(fmt)
        p.add_argument("output")
        p.add_argument("--product", type=parse_int, required=True)
        p.add_argument("--hw", type=parse_int, required=True)
        p.add_argument("--version", type=parse_int, default=1)
        p.add_argument("--loader-id", type=parse_int, default=0)
        p.add_argument("--placeholder", action="store_true")
        p.add_argument("--break", dest="faults", action="append", default=[],
                       choices=USB_FAULTS if fmt == "usb" else GENERAL_FAULTS)
        if fmt == "usb":
            p.add_argument("--fill", type=parse_int)
        else:
            p.add_argument("--section", type=parse_section, action="append", default=[])

    a = ap.parse_args(argv)
    if a.command == "placeholders":
        make_placeholders(a.outdir, a.qrc)
    elif a.command == "usb":
        image = image_bytes(USB_IMAGE, a.fill, a.placeholder, a.version)
        write(a.output, usb_container(a.product, a.hw, a.version, a.loader_id, image, a.faults,
                                      os.path.basename(a.output)))
    else:
        specs = a.section or [(0x08000000, 256)]
        sections = [(addr, image_bytes(size, None, a.placeholder, i)) for i, (addr, size) in enumerate(specs)]
        payload = general_payload(a.product, a.hw, a.version, a.loader_id, sections, a.faults)
        write(a.output, general_container(payload, a.faults))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
