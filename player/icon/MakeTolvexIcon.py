#!/usr/bin/env python3
"""Draws the player's icon at 16, 32 and 48 pixels and writes them as one .ico file.

The picture: a blue rounded square carrying a white "T" and an orange play triangle at its
lower right, drawn for each size on its own pixel grid (no scaling, so 16 pixels stay sharp).
Usage: MakeTolvexIcon.py OUTPUT.ico
"""
import struct
import sys

SIZES = (16, 32, 48)
BLUE = (0x1F, 0x5F, 0xA8)
DARK_BLUE = (0x12, 0x3C, 0x70)
WHITE = (0xFF, 0xFF, 0xFF)
ORANGE = (0xF2, 0x8C, 0x28)


def inside_rounded_square(x, y, size, radius):
    """Whether the pixel centre (x + 0.5, y + 0.5) lies in the square with rounded corners."""
    cx, cy = x + 0.5, y + 0.5
    nearest_x = min(max(cx, radius), size - radius)
    nearest_y = min(max(cy, radius), size - radius)
    return (cx - nearest_x) ** 2 + (cy - nearest_y) ** 2 <= radius ** 2


def inside_triangle(x, y, size):
    """The play triangle in the lower right quarter, pointing right."""
    cx, cy = (x + 0.5) / size, (y + 0.5) / size
    left, right, top, bottom = 0.56, 0.90, 0.56, 0.90
    if not (left <= cx <= right and top <= cy <= bottom):
        return False
    half = (bottom - top) / 2
    reach = (cx - left) / (right - left) * half
    return abs(cy - (top + half)) <= half - reach


def inside_letter(x, y, size):
    """The "T": a bar across the top and a stem down the left half."""
    cx, cy = (x + 0.5) / size, (y + 0.5) / size
    bar = 0.16 <= cy <= 0.34 and 0.14 <= cx <= 0.72
    stem = 0.34 <= cy <= 0.84 and 0.34 <= cx <= 0.52
    return bar or stem


def pixel(x, y, size):
    """(red, green, blue, alpha) of one pixel; y counts from the top."""
    radius = size * 0.2
    if not inside_rounded_square(x, y, size, radius):
        return (0, 0, 0, 0)
    if inside_triangle(x, y, size):
        return ORANGE + (0xFF,)
    if inside_letter(x, y, size):
        return WHITE + (0xFF,)
    edge = not inside_rounded_square(x - 1, y - 1, size - 2, radius) if size >= 32 else False
    return (DARK_BLUE if edge else BLUE) + (0xFF,)


def image(size):
    """One icon image: a 32-bit bottom-up bitmap with its AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colours = bytearray()
    mask_rows = bytearray()
    row_bytes = ((size + 31) // 32) * 4
    for y in reversed(range(size)):
        mask = bytearray(row_bytes)
        for x in range(size):
            red, green, blue, alpha = pixel(x, y, size)
            colours += bytes((blue, green, red, alpha))
            if alpha == 0:
                mask[x // 8] |= 0x80 >> (x % 8)
        mask_rows += mask
    return header + bytes(colours) + bytes(mask_rows)


def icon_file():
    images = [image(size) for size in SIZES]
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, bits in zip(SIZES, images):
        data += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(bits), offset)
        offset += len(bits)
    return data + b"".join(images)


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(icon_file())
