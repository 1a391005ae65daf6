#!/usr/bin/env python3
"""Draws the icon of one of our programs at 16, 32 and 48 pixels and writes them as one .ico.

Each icon is a rounded square in the program's colour carrying a white sign: the player a "T"
with an orange play triangle, the recorder a record button (a dot in a ring), the practice target a form with
two fields. Every size is drawn on its own pixel grid (no scaling, so 16 pixels stay sharp).
Usage: MakeIcon.py tolvex|penrik|sparlo OUTPUT.ico
"""
import struct
import sys

SIZES = (16, 32, 48)
WHITE = (0xFF, 0xFF, 0xFF)
ORANGE = (0xF2, 0x8C, 0x28)


def inside_rounded_square(x, y, size, radius):
    """Whether the pixel centre lies in the size x size square with rounded corners."""
    cx, cy = x + 0.5, y + 0.5
    nearest_x = min(max(cx, radius), size - radius)
    nearest_y = min(max(cy, radius), size - radius)
    return (cx - nearest_x) ** 2 + (cy - nearest_y) ** 2 <= radius ** 2


def inside_box(u, v, left, top, right, bottom):
    return left <= u <= right and top <= v <= bottom


def tolvex_sign(u, v):
    """A "T" (bar across the top, stem down the left half) and a play triangle at lower right."""
    left, right, top, bottom = 0.56, 0.90, 0.56, 0.90
    if inside_box(u, v, left, top, right, bottom):
        half = (bottom - top) / 2
        if abs(v - (top + half)) <= half - (u - left) / (right - left) * half:
            return ORANGE
    if inside_box(u, v, 0.14, 0.16, 0.72, 0.34) or inside_box(u, v, 0.34, 0.34, 0.52, 0.84):
        return WHITE
    return None


def penrik_sign(u, v):
    """A record button: a white dot in a white ring."""
    distance = ((u - 0.5) ** 2 + (v - 0.5) ** 2) ** 0.5
    return WHITE if distance <= 0.13 or 0.22 <= distance <= 0.34 else None


def sparlo_sign(u, v):
    """A form: a white sheet with two fields in the background's green."""
    if not inside_box(u, v, 0.18, 0.16, 0.82, 0.84):
        return None
    field = inside_box(u, v, 0.30, 0.30, 0.70, 0.42) or inside_box(u, v, 0.30, 0.56, 0.70, 0.68)
    return None if field else WHITE


DESIGNS = {
    "tolvex": ((0x1F, 0x5F, 0xA8), (0x12, 0x3C, 0x70), tolvex_sign),
    "penrik": ((0xB8, 0x32, 0x2C), (0x7A, 0x1E, 0x1A), penrik_sign),
    "sparlo": ((0x2E, 0x8B, 0x57), (0x1C, 0x5C, 0x38), sparlo_sign),
}


def pixel(design, x, y, size):
    """(red, green, blue, alpha) of one pixel; y counts from the top."""
    colour, edge_colour, sign = DESIGNS[design]
    radius = size * 0.2
    if not inside_rounded_square(x, y, size, radius):
        return (0, 0, 0, 0)
    drawn = sign((x + 0.5) / size, (y + 0.5) / size)
    if drawn:
        return drawn + (0xFF,)
    # From 32 pixels on, a darker rim sets the square off from a background of its colour.
    edge = size >= 32 and not inside_rounded_square(x - 1, y - 1, size - 2, radius)
    return (edge_colour if edge else colour) + (0xFF,)


def image(design, size):
    """One icon image: a 32-bit bottom-up bitmap with its AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colours = bytearray()
    mask_rows = bytearray()
    row_bytes = ((size + 31) // 32) * 4
    for y in reversed(range(size)):
        mask = bytearray(row_bytes)
        for x in range(size):
            red, green, blue, alpha = pixel(design, x, y, size)
            colours += bytes((blue, green, red, alpha))
            if alpha == 0:
                mask[x // 8] |= 0x80 >> (x % 8)
        mask_rows += mask
    return header + bytes(colours) + bytes(mask_rows)


def icon_file(design):
    images = [image(design, size) for size in SIZES]
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, bits in zip(SIZES, images):
        data += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(bits), offset)
        offset += len(bits)
    return data + b"".join(images)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in DESIGNS:
        sys.exit("usage: MakeIcon.py tolvex|penrik|sparlo OUTPUT.ico")
    with open(sys.argv[2], "wb") as out:
        out.write(icon_file(sys.argv[1]))
