#!/usr/bin/env python3
"""Draws the two programs' window icons as PNG files, with no library beyond
Python's own: shapes are sampled 4 x 4 times per pixel and written with zlib.

    scripts/draw_icons.py          rewrites the committed icons
"""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SAMPLES = 4


def write_png(path, size, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * size * 4:(y + 1) * size * 4]) for y in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                  + chunk(b"IEND", b""))


def render(size, colour_at):
    """colour_at(x, y) in unit coordinates (0..1) gives (r, g, b, a) or None."""
    pixels = []
    for py in range(size):
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    if c is None:
                        continue
                    r, g, b, a = c
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha == 0:
                pixels += [0, 0, 0, 0]
            else:
                pixels += [round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(alpha)]
    return pixels


def in_round_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def tarvik(x, y):
    """An orange tile with a globe crossed by a red bar: a site that cannot be reached."""
    if not in_round_rect(x, y, 0.03, 0.03, 0.97, 0.97, 0.18):
        return None
    dx, dy = x - 0.5, y - 0.5
    d = (dx * dx + dy * dy) ** 0.5
    if abs(dx + dy) < 0.07 * 1.414 and d < 0.36:
        return (200, 20, 20, 255)
    if d < 0.34:
        if d > 0.29 or abs(dx) < 0.025 or abs(dy) < 0.025 or abs(abs(dx) - 0.16) < 0.02 and d < 0.3:
            return (255, 255, 255, 255)
        return (40, 120, 220, 255)
    return (255, 128, 0, 255)


def selmor(x, y):
    """A gold padlock on a pale yellow tile."""
    if not in_round_rect(x, y, 0.03, 0.03, 0.97, 0.97, 0.18):
        return None
    if in_round_rect(x, y, 0.22, 0.45, 0.78, 0.88, 0.06):
        if in_round_rect(x, y, 0.45, 0.56, 0.55, 0.76, 0.04):
            return (90, 60, 0, 255)
        return (220, 160, 20, 255)
    dx, dy = x - 0.5, y - 0.45
    d = (dx * dx + dy * dy) ** 0.5
    if 0.14 <= d <= 0.22 and (dy <= 0 or abs(dx) >= 0.14):
        return (110, 110, 120, 255)
    return (255, 255, 192, 255)


def main():
    plan = [
        ("site_filter/qt/icons/tarvik-{0}.png", tarvik, (32, 48)),
        ("folder_lock/qt/icons/selmor-{0}.png", selmor, (24, 32, 48)),
    ]
    for pattern, draw, sizes in plan:
        for size in sizes:
            write_png(os.path.join(ROOT, pattern.format(size)), size, render(size, draw))


if __name__ == "__main__":
    main()
