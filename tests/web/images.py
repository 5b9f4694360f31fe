"""Just enough PNG to compare two screens: 8-bit RGB or RGBA, not interlaced (what Chromium's
screenshots and the game's shots are), read with the standard library alone."""

import struct
import zlib


def read_png(data):
    """(width, height, rows): rows of RGB byte strings."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"unsupported PNG (depth {depth}, colour type {colour})")
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + predictor) & 0xFF
        previous = line
        if channels == 4:
            line = bytes(b for i, b in enumerate(line) if i % 4 != 3)
        rows.append(bytes(line))
    return width, height, rows


def blocks(image, columns, lines):
    """The image as columns x lines average colours (r, g, b), row by row."""
    width, height, rows = image
    out = []
    for by in range(lines):
        y0, y1 = by * height // lines, (by + 1) * height // lines
        for bx in range(columns):
            x0, x1 = bx * width // columns, (bx + 1) * width // columns
            total, count = [0, 0, 0], 0
            for y in range(y0, y1, 2):
                row = rows[y]
                for x in range(x0, x1, 2):
                    for c in range(3):
                        total[c] += row[3 * x + c]
                    count += 1
            out.append(tuple(t / count for t in total))
    return out


def crop(image, x, y, width, height):
    return width, height, [row[3 * x:3 * (x + width)] for row in image[2][y:y + height]]


def difference(a, b, columns=64, lines=40):
    """How far two screens are apart, at any two sizes of the same shape: (mean colour
    difference of their blocks on a 0 to 255 scale, share of blocks that differ by more than
    48)."""
    pa, pb = blocks(a, columns, lines), blocks(b, columns, lines)
    gaps = [sum(abs(x - y) for x, y in zip(p, q)) / 3 for p, q in zip(pa, pb)]
    return sum(gaps) / len(gaps), sum(g > 48 for g in gaps) / len(gaps)
