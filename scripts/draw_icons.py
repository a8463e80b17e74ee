#!/usr/bin/env python3
"""Draws the flat HUD and item icons under content/images (PNG, RGBA, 128 x 128).

Run from the repository root: scripts/draw_icons.py. Each icon is a few filled shapes given as
signed distance functions, smoothed over one pixel, so the edges stay clean at any size the UI
draws them.
"""
import json
import math
import os
import struct
import zlib

SIZE = 128
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def write_png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def hex_colour(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def darker(colour, k=0.7):
    return (int(colour[0] * k), int(colour[1] * k), int(colour[2] * k), colour[3])


def lighter(colour, k=0.45):
    return tuple(int(c + (255 - c) * k) for c in colour[:3]) + (colour[3],)


# Shapes: functions of (x, y) in 0..1 with y down, giving the signed distance in units of the icon.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * min(rx, ry)


def box(cx, cy, hw, hh, radius=0.0):
    def d(x, y):
        qx = abs(x - cx) - hw + radius
        qy = abs(y - cy) - hh + radius
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
    return d


def capsule(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        h = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * h, py - vy * h) - r
    return d


def ring(cx, cy, r, width):
    inner = circle(cx, cy, r)
    return lambda x, y: abs(inner(x, y)) - width


def polygon(points):
    def d(x, y):
        best = 1e9
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            h = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * h, py - vy * h))
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def star(cx, cy, outer, inner, points=5):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(corners)


def draw(layers):
    """layers: list of (shape, colour); later layers cover earlier ones, clear ones cut holes."""
    pixels = []
    edge = 1.0 / SIZE
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            x, y = (px + 0.5) / SIZE, (py + 0.5) / SIZE
            r = g = b = a = 0.0
            for shape, colour in layers:
                cover = max(0.0, min(1.0, 0.5 - shape(x, y) / edge))
                if cover <= 0.0:
                    continue
                if colour[3] == 0:  # a clear layer cuts a hole
                    a *= 1.0 - cover
                    continue
                ca = colour[3] / 255.0 * cover
                out = ca + a * (1 - ca)
                if out > 0:
                    r = (colour[0] * ca + r * a * (1 - ca)) / out
                    g = (colour[1] * ca + g * a * (1 - ca)) / out
                    b = (colour[2] * ca + b * a * (1 - ca)) / out
                a = out
            row += [int(r), int(g), int(b), int(a * 255 + 0.5)]
        pixels.append(row)
    return pixels


WHITE = (255, 255, 255, 255)
INK = (59, 47, 42, 255)
GOLD = hex_colour("F2C14E")
BLUE = hex_colour("4FA3E0")


def paw(colour):
    return [(ellipse(0.5, 0.64, 0.2, 0.16), colour)] + [
        (circle(cx, cy, 0.075), colour) for cx, cy in ((0.28, 0.42), (0.42, 0.3), (0.58, 0.3), (0.72, 0.42))
    ]


UI_ICONS = {
    "round_button": [(circle(0.5, 0.5, 0.48), WHITE)],
    "slot_selected": [(ring(0.5, 0.5, 0.44, 0.035), GOLD)],
    "coin": [(circle(0.5, 0.5, 0.42), GOLD), (circle(0.5, 0.5, 0.32), darker(GOLD, 0.85)),
             (box(0.5, 0.5, 0.06, 0.18, 0.03), lighter(GOLD))],
    "diamond": [(polygon([(0.5, 0.88), (0.12, 0.4), (0.28, 0.16), (0.72, 0.16), (0.88, 0.4)]), BLUE),
                (polygon([(0.5, 0.88), (0.36, 0.4), (0.64, 0.4)]), lighter(BLUE))],
    "gear": [(circle(0.5, 0.5, 0.3), WHITE)]
    + [(box(0.5 + 0.34 * math.cos(a), 0.5 + 0.34 * math.sin(a), 0.08, 0.08, 0.02), WHITE)
       for a in [i * math.pi / 4 for i in range(8)]]
    + [(circle(0.5, 0.5, 0.13), (0, 0, 0, 0))],
    "help": [(ring(0.5, 0.36, 0.16, 0.055), WHITE), (box(0.36, 0.44, 0.1, 0.1), (0, 0, 0, 0)),
             (capsule(0.5, 0.52, 0.5, 0.6, 0.055), WHITE), (circle(0.5, 0.78, 0.065), WHITE)],
    "backpack": [(box(0.5, 0.58, 0.3, 0.32, 0.1), hex_colour("C97B3C")),
                 (ring(0.5, 0.26, 0.12, 0.04), hex_colour("8A5227")),
                 (box(0.5, 0.68, 0.18, 0.12, 0.04), hex_colour("E39A5B"))],
    "throw": [(circle(0.36, 0.62, 0.2), hex_colour("D9625B")),
              (capsule(0.56, 0.42, 0.8, 0.18, 0.05), WHITE),
              (polygon([(0.86, 0.1), (0.66, 0.16), (0.8, 0.3)]), WHITE)],
    "star_empty": [(star(0.5, 0.52, 0.45, 0.2), hex_colour("B8AC9C")), (star(0.5, 0.52, 0.36, 0.15), hex_colour("E9DCC4"))],
    "star_full": [(star(0.5, 0.52, 0.45, 0.2), GOLD)],
    "paw": paw(WHITE),
    "todo": [(box(0.5, 0.5, 0.32, 0.4, 0.06), WHITE)]
    + [(box(0.56, y, 0.16, 0.035), INK) for y in (0.32, 0.5, 0.68)]
    + [(circle(0.3, y, 0.05), hex_colour("5DAA5A")) for y in (0.32, 0.5, 0.68)],
    "close": [(capsule(0.28, 0.28, 0.72, 0.72, 0.07), WHITE), (capsule(0.72, 0.28, 0.28, 0.72, 0.07), WHITE)],
    "store": [(polygon([(0.5, 0.86), (0.14, 0.42), (0.28, 0.18), (0.72, 0.18), (0.86, 0.42)]), WHITE),
              (capsule(0.5, 0.36, 0.5, 0.6, 0.05), BLUE), (capsule(0.38, 0.48, 0.62, 0.48, 0.05), BLUE)],
    "hand": [(box(0.5, 0.64, 0.24, 0.22, 0.1), WHITE)]
    + [(capsule(x, 0.5, x, y, 0.055), WHITE) for x, y in ((0.33, 0.3), (0.45, 0.2), (0.57, 0.22), (0.68, 0.32))]
    + [(capsule(0.28, 0.62, 0.16, 0.48, 0.055), WHITE)],
    "to_backpack": [(box(0.5, 0.62, 0.28, 0.26, 0.08), WHITE), (ring(0.5, 0.34, 0.11, 0.04), WHITE),
                    (polygon([(0.5, 0.8), (0.36, 0.6), (0.64, 0.6)]), hex_colour("5DAA5A")),
                    (box(0.5, 0.52, 0.05, 0.1), hex_colour("5DAA5A"))],
    "sound": [(box(0.24, 0.5, 0.09, 0.12), WHITE), (polygon([(0.2, 0.5), (0.52, 0.18), (0.52, 0.82)]), WHITE),
              (capsule(0.64, 0.4, 0.64, 0.6, 0.035), WHITE), (capsule(0.78, 0.3, 0.78, 0.7, 0.035), WHITE)],
    "music": [(circle(0.34, 0.72, 0.12), WHITE), (circle(0.7, 0.64, 0.12), WHITE),
              (box(0.44, 0.46, 0.03, 0.26), WHITE), (box(0.8, 0.38, 0.03, 0.26), WHITE),
              (polygon([(0.41, 0.2), (0.83, 0.12), (0.83, 0.22), (0.41, 0.3)]), WHITE)],
    "finger": [(circle(0.5, 0.5, 0.16), WHITE), (ring(0.5, 0.5, 0.3, 0.035), WHITE), (ring(0.5, 0.5, 0.42, 0.025), WHITE)],
    "globe": [(ring(0.5, 0.5, 0.36, 0.04), WHITE), (ellipse(0.5, 0.5, 0.14, 0.36), WHITE),
              (ellipse(0.5, 0.5, 0.1, 0.32), (0, 0, 0, 0)), (box(0.5, 0.5, 0.36, 0.025), WHITE)],
}


def item_shapes(name, colour):
    dark, light = darker(colour), lighter(colour)
    if name.startswith("pet_"):
        return [(circle(0.5, 0.5, 0.46), light)] + paw(dark)
    if "poop" in name:
        c = GOLD if "gold" in name else hex_colour("7A4E2D")
        scale = {"small": 0.75, "medium": 0.88}.get(name.split("_")[0], 1.0)
        return [(ellipse(0.5, 0.5 + 0.3 * scale, 0.34 * scale, 0.12 * scale), c),
                (ellipse(0.5, 0.5 + 0.12 * scale, 0.26 * scale, 0.11 * scale), darker(c, 0.9)),
                (ellipse(0.5, 0.5 - 0.05 * scale, 0.17 * scale, 0.1 * scale), c)]
    if "bowl" in name:
        return [(ellipse(0.5, 0.48, 0.38, 0.1), hex_colour("8A5227")),
                (lambda x, y: max(ellipse(0.5, 0.48, 0.4, 0.34)(x, y), 0.48 - y), colour),
                (ellipse(0.5, 0.48, 0.4, 0.06), light)]
    if "bag" in name:
        return [(box(0.5, 0.56, 0.28, 0.34, 0.08), colour), (box(0.5, 0.24, 0.24, 0.06, 0.02), dark),
                (circle(0.5, 0.58, 0.12), light)]
    if "ball" in name or "yarn" in name:
        return [(circle(0.5, 0.5, 0.36), colour), (ring(0.5, 0.5, 0.22, 0.03), light),
                (capsule(0.2, 0.5, 0.8, 0.5, 0.03), light)]
    if "bone" in name or "treat" in name:
        return [(capsule(0.3, 0.5, 0.7, 0.5, 0.08), colour)] + [
            (circle(x, y, 0.09), colour) for x in (0.26, 0.74) for y in (0.42, 0.58)]
    if "stick" in name or "laser" in name or "rope" in name:
        width = 0.08 if "sturdy" in name else 0.06
        return [(capsule(0.22, 0.78, 0.78, 0.22, width), colour), (circle(0.78, 0.22, width * 0.7), light)]
    if "leash" in name:
        shapes = [(ring(0.34, 0.34, 0.14, 0.04), dark), (capsule(0.44, 0.44, 0.8, 0.8, 0.04), colour)]
        if "double" in name:
            shapes.append((capsule(0.44, 0.44, 0.86, 0.62, 0.04), colour))
        return shapes
    if "hoop" in name:
        return [(ring(0.5, 0.5, 0.34, 0.06), colour)]
    if "cage" in name:
        return [(box(0.5, 0.6, 0.34, 0.26, 0.04), light)] + [
            (box(x, 0.6, 0.015, 0.26), dark) for x in (0.3, 0.43, 0.57, 0.7)] + [(box(0.5, 0.34, 0.36, 0.04, 0.02), colour)]
    if "lamp" in name:
        return [(polygon([(0.3, 0.42), (0.7, 0.42), (0.6, 0.14), (0.4, 0.14)]), colour),
                (box(0.5, 0.64, 0.03, 0.22), dark), (box(0.5, 0.86, 0.16, 0.03, 0.01), dark)]
    if "bed" in name or "sofa" in name:
        return [(box(0.5, 0.62, 0.4, 0.18, 0.06), colour), (box(0.5, 0.42, 0.36, 0.1, 0.06), dark),
                (box(0.34, 0.5, 0.1, 0.06, 0.04), light)]
    if "plant" in name:
        return [(polygon([(0.32, 0.56), (0.68, 0.56), (0.62, 0.86), (0.38, 0.86)]), hex_colour("C9643C")),
                (ellipse(0.38, 0.38, 0.1, 0.18), hex_colour("5DAA5A")), (ellipse(0.6, 0.34, 0.1, 0.2), hex_colour("4A9448"))]
    if "trash" in name or "litter" in name:
        return [(polygon([(0.26, 0.3), (0.74, 0.3), (0.68, 0.86), (0.32, 0.86)]), colour),
                (box(0.5, 0.26, 0.3, 0.04, 0.02), dark)]
    if "tower" in name or "climber" in name:
        return [(box(0.5, 0.56, 0.05, 0.32), dark), (box(0.5, 0.86, 0.3, 0.05, 0.02), colour),
                (box(0.42, 0.52, 0.2, 0.04, 0.02), colour), (box(0.58, 0.26, 0.2, 0.05, 0.02), colour)]
    # Cupboards, shelves and tables.
    return [(box(0.5, 0.52, 0.34, 0.32, 0.04), colour), (box(0.5, 0.4, 0.28, 0.012), dark),
            (box(0.5, 0.62, 0.28, 0.012), dark), (circle(0.5, 0.3, 0.025), light)]


def trick_shapes(name):
    """A trick's icon: its gesture in white on a disc of the species' colour."""
    disc = hex_colour("E39A5B") if name.startswith("dog_") else hex_colour("8C7BC9")
    gesture = name.split("_", 1)[1]
    glyphs = {
        "sit": [(polygon([(0.3, 0.36), (0.5, 0.58), (0.7, 0.36), (0.7, 0.48), (0.5, 0.7), (0.3, 0.48)]), WHITE),
                (box(0.5, 0.78, 0.22, 0.035), WHITE)],
        "lay": [(box(0.5, 0.62, 0.28, 0.07, 0.05), WHITE), (circle(0.74, 0.5, 0.09), WHITE)],
        "stay": [(box(0.4, 0.5, 0.06, 0.2, 0.03), WHITE), (box(0.6, 0.5, 0.06, 0.2, 0.03), WHITE)],
        "follow": paw(WHITE)[:1] + [(polygon([(0.6, 0.2), (0.84, 0.34), (0.6, 0.48)]), WHITE),
                                    (box(0.45, 0.34, 0.16, 0.04), WHITE)],
        "speak": [(ellipse(0.5, 0.44, 0.28, 0.2), WHITE), (polygon([(0.36, 0.56), (0.3, 0.76), (0.5, 0.6)]), WHITE)],
        "meow": [(ellipse(0.5, 0.44, 0.28, 0.2), WHITE), (polygon([(0.64, 0.56), (0.7, 0.76), (0.5, 0.6)]), WHITE)],
        "jump": [(polygon([(0.5, 0.16), (0.74, 0.44), (0.26, 0.44)]), WHITE), (box(0.5, 0.56, 0.07, 0.14), WHITE),
                 (box(0.5, 0.8, 0.22, 0.035), WHITE)],
    }
    return [(circle(0.5, 0.5, 0.46), disc)] + glyphs.get(gesture, paw(WHITE))


def item_colour(definition):
    variations = definition.get("_colorVariations") or []
    text = variations[0].get("_variationColor") if variations else None
    if isinstance(text, str) and text.startswith("#"):
        return hex_colour(text)
    return hex_colour("C9A27A")


def main():
    for name, layers in UI_ICONS.items():
        write_png(os.path.join(ROOT, "images", "ui", name + ".png"), draw(layers))
    items = os.path.join(ROOT, "defs", "items")
    for file in sorted(os.listdir(items)):
        with open(os.path.join(items, file)) as f:
            definition = json.load(f)
        icon = definition.get("_icon")
        if definition.get("type") != "ItemData" or not icon:
            continue
        name = os.path.splitext(os.path.basename(icon))[0]
        write_png(os.path.join(ROOT, icon), draw(item_shapes(name, item_colour(definition))))
    tricks = os.path.join(ROOT, "defs", "tricks")
    for file in sorted(os.listdir(tricks)):
        with open(os.path.join(tricks, file)) as f:
            icon = json.load(f).get("_icon")
        if icon:
            write_png(os.path.join(ROOT, icon), draw(trick_shapes(os.path.splitext(os.path.basename(icon))[0])))


if __name__ == "__main__":
    main()
