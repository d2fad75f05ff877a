#!/usr/bin/env python3
"""Draws the placeholder sprites of the game and writes res/Sprites/manifest.json.

Each sprite is a coloured shape with a label, so a screen shows which picture belongs where until real
art replaces it under the same name. Only the Python standard library is used (PNG through zlib).
The output is deterministic: running it again gives the same files.

    tools/sprites/generate.py [--out DIR]   (default: res/Sprites of this repository)
"""

import argparse
import colorsys
import json
import os
import struct
import zlib

# 5 x 7 bitmap letters for the labels.
FONT = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11100", "10010", "10001", "10001", "10001", "10010", "11100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "_": ["00000", "00000", "00000", "00000", "00000", "00000", "11111"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    "x": ["00000", "00000", "10001", "01010", "00100", "01010", "10001"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]  # rows top to bottom

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            a = c[3] / 255.0
            if a >= 1.0:
                self.px[y][x] = c
                return
            r, g, b, da = self.px[y][x]
            out_a = a + da / 255.0 * (1 - a)
            if out_a <= 0:
                return
            mix = lambda s, d: int(round((s * a + d * (da / 255.0) * (1 - a)) / out_a))
            self.px[y][x] = (mix(c[0], r), mix(c[1], g), mix(c[2], b), int(round(out_a * 255)))

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, c)

    def round_rect(self, x0, y0, x1, y1, r, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                cx = min(max(x, x0 + r), x1 - 1 - r)
                cy = min(max(y, y0 + r), y1 - 1 - r)
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def circle(self, cx, cy, r, c):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def diamond(self, cx, cy, r, c):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if abs(x + 0.5 - cx) + abs(y + 0.5 - cy) <= r:
                    self.put(x, y, c)

    def text(self, s, cx, cy, scale, c):
        s = s.upper() if not s.islower() else s
        width = len(s) * 6 * scale - scale
        x = int(cx - width / 2)
        y = int(cy - 7 * scale / 2)
        for ch in s:
            glyph = FONT.get(ch, FONT.get(ch.upper(), FONT[" "]))
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        self.rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale, c)
            x += 6 * scale

    def png(self):
        raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *p) for p in row) for row in self.px)

        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def hsv(h, s, v, a=255):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, s, v)
    return (int(r * 255), int(g * 255), int(b * 255), a)


WHITE = (255, 255, 255, 255)
DARK = (30, 30, 40, 255)
QUALITY_COLORS = [(150, 150, 150, 255), (70, 160, 90, 255), (70, 120, 220, 255), (170, 80, 210, 255), (235, 150, 40, 255)]
QUALITY_NAMES = ["COMMON", "RARE", "ELITE", "LEGEND", "MYTHIC"]
FACTIONS = {"Human": (60, 120, 220, 255), "Orc": (70, 160, 60, 255), "Elves": (40, 180, 170, 255), "Undead": (130, 70, 160, 255)}


def label_scale(text, width, height, most):
    fit = max(1, min(most, (width - 4) // max(1, len(text) * 6 - 1), (height - 4) // 7))
    return fit


class Writer:
    def __init__(self, out):
        self.out = out
        self.manifest = {}
        self.groups = {}

    def add(self, name, file, canvas, border=(0, 0, 0, 0), pivot=(0.5, 0.5), ppu=100):
        path = os.path.join(self.out, file)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(canvas.png())
        self.manifest[name] = {"file": file, "width": canvas.w, "height": canvas.h, "pivot": list(pivot),
                               "pixelsPerUnit": ppu, "border": list(border)}

    def group(self, group, key, sprite):
        self.groups.setdefault(group, {})[key] = sprite

    def finish(self):
        doc = {"groups": {g: dict(sorted(v.items())) for g, v in sorted(self.groups.items())},
               "sprites": dict(sorted(self.manifest.items()))}
        with open(os.path.join(self.out, "manifest.json"), "w") as f:
            json.dump(doc, f, indent=1, sort_keys=False)
            f.write("\n")


def heads(w, count):
    for i in range(1, count + 1):
        name = "%03d" % i
        c = Canvas(128, 128)
        base = hsv(i * 0.137, 0.55, 0.85)
        c.round_rect(0, 0, 128, 128, 14, DARK)
        c.round_rect(4, 4, 124, 124, 11, base)
        c.circle(64, 52, 28, (255, 224, 190, 255))  # face
        c.rect(30, 86, 98, 124, hsv(i * 0.137 + 0.5, 0.5, 0.6))  # shoulders
        c.text(name, 64, 108, 3, WHITE)
        w.add("Sprites/Heads/" + name, "Heads/%s.png" % name, c)


# The soldiers' heads (soldier ids 101 to 106): the flag of the soldiers a hero leads, shown in the hero
# detail dialog. A helmet-grey plate with a crest, the id written under the face.
def soldier_heads(w, first=101, last=106):
    for i in range(first, last + 1):
        name = "%03d" % i
        c = Canvas(128, 128)
        c.round_rect(0, 0, 128, 128, 14, DARK)
        c.round_rect(4, 4, 124, 124, 11, hsv(0.58 + (i - first) * 0.07, 0.25, 0.7))
        c.circle(64, 56, 26, (255, 224, 190, 255))  # face
        c.rect(36, 22, 92, 36, hsv((i - first) * 0.16, 0.8, 0.9))  # crest
        c.rect(30, 88, 98, 124, hsv((i - first) * 0.16, 0.6, 0.55))  # shoulders
        c.text(name, 64, 108, 3, WHITE)
        w.add("Sprites/Heads/" + name, "Heads/%s.png" % name, c)


def skills(w, count):
    c = Canvas(64, 64)
    c.round_rect(0, 0, 64, 64, 8, DARK)
    c.text("SK", 32, 32, 3, WHITE)
    w.add("Sprites/Skills/0", "Skills/0.png", c)
    for i in range(1, count + 1):
        for n in (1, 2):
            name = "%03d_%d" % (i, n)
            c = Canvas(64, 64)
            c.round_rect(0, 0, 64, 64, 8, DARK)
            c.round_rect(3, 3, 61, 61, 6, hsv(i * 0.137 + n * 0.25, 0.7, 0.9))
            (c.diamond if n == 1 else c.circle)(32, 24, 14, (255, 255, 255, 170))
            c.text(name, 32, 50, 1, DARK)
            w.add("Sprites/Skills/" + name, "Skills/%s.png" % name, c)


def qualities(w):
    # The card parts by quality carry no words: the cards write the level or the name over them.
    for q, color in enumerate(QUALITY_COLORS):
        frame = Canvas(128, 160)
        frame.round_rect(0, 0, 128, 160, 12, color)
        frame.round_rect(8, 8, 120, 152, 8, (0, 0, 0, 0))
        frame.rect(12, 12, 116, 148, (0, 0, 0, 0))
        for y in range(8, 152):
            for x in range(8, 120):
                frame.px[y][x] = (0, 0, 0, 0)
        w.add("Sprites/Quality/CardFrameBg_%d" % q, "Quality/CardFrameBg_%d.png" % q, frame, border=(16, 16, 16, 16))

        card = Canvas(128, 160)
        card.round_rect(0, 0, 128, 160, 12, tuple(int(v * 0.6) for v in color[:3]) + (255,))
        w.add("Sprites/Quality/CardBg_%d" % q, "Quality/CardBg_%d.png" % q, card, border=(16, 16, 16, 16))

        plate = Canvas(160, 40)
        plate.round_rect(0, 0, 160, 40, 10, color)
        w.add("Sprites/Quality/NameBg_%d" % q, "Quality/NameBg_%d.png" % q, plate, border=(12, 12, 12, 12))

        flag = Canvas(48, 64)
        flag.rect(0, 0, 48, 48, color)
        for y in range(48, 64):
            for x in range(48):
                if abs(x - 23.5) > (y - 48) * 1.5:
                    flag.put(x, y, color)
        flag.text(QUALITY_NAMES[q][0], 24, 24, 4, WHITE)
        w.add("Sprites/Quality/QualityFlag_%d" % q, "Quality/QualityFlag_%d.png" % q, flag)
    for q in range(4):
        color = QUALITY_COLORS[q + 1]
        ring = Canvas(128, 128)
        ring.circle(64, 64, 63, color)
        ring.circle(64, 64, 54, tuple(int(v * 0.5) for v in color[:3]) + (255,))
        ring.text("Q%d" % q, 64, 112, 2, WHITE)
        w.add("Sprites/Quality/CircleBg_%d" % q, "Quality/CircleBg_%d.png" % q, ring)


def factions(w):
    for name, color in FACTIONS.items():
        c = Canvas(48, 48)
        c.circle(24, 24, 23.5, DARK)
        c.circle(24, 24, 21, color)
        c.text(name[0], 24, 24, 4, WHITE)
        w.add("Sprites/Factions/" + name, "Factions/%s.png" % name, c)


def currencies(w):
    # Named as the game looks them up: "Sprites/SharedSprites/" + the currency's or item's name without
    # blanks (the StoreItem table's names: Coins, Hero Exp, Hero Scroll, ...).
    items = [("Coins", (240, 190, 40, 255), "C"), ("Gems", (80, 200, 240, 255), "G"), ("Exp", (120, 220, 90, 255), "XP"),
             ("HeroExp", (230, 110, 180, 255), "HX"), ("HeroEssence", (170, 120, 230, 255), "HE"),
             ("HeroScroll", (210, 170, 110, 255), "S"), ("LowHeroScroll", (170, 150, 120, 255), "LS"),
             ("HeroBoxKey", (240, 150, 60, 255), "HK"), ("ArmyBoxKey", (120, 160, 90, 255), "AK"),
             ("TimeCard", (110, 170, 230, 255), "T")]
    for name, color, mark in items:
        c = Canvas(48, 48)
        if name == "Gems":
            c.diamond(24, 24, 23, DARK)
            c.diamond(24, 24, 20, color)
        else:
            c.circle(24, 24, 23.5, DARK)
            c.circle(24, 24, 21, color)
        c.text(mark, 24, 24, 3 if len(mark) == 1 else 2, DARK)
        w.add("Sprites/SharedSprites/" + name, "SharedSprites/%s.png" % name, c)


def stars(w):
    # The star badges of the hero cards, one per star count, grouped as "starQualityAtlas" (looked up by
    # the star count written as decimal text).
    for n in range(1, 8):
        c = Canvas(24 * n, 24)
        for i in range(n):
            c.diamond(12 + 24 * i, 12, 11, DARK)
            c.diamond(12 + 24 * i, 12, 9, (250, 210, 60, 255))
        w.add("Sprites/Stars/%d" % n, "Stars/%d.png" % n, c)
        w.group("starQualityAtlas", str(n), "Sprites/Stars/%d" % n)


def ui(w):
    for name, color in [("green", (70, 170, 80, 255)), ("blue", (60, 120, 220, 255)), ("red", (210, 70, 60, 255)),
                        ("yellow", (235, 180, 40, 255)), ("grey", (140, 140, 140, 255))]:
        c = Canvas(160, 64)
        c.round_rect(0, 0, 160, 64, 18, DARK)
        c.round_rect(3, 3, 157, 61, 15, color)
        c.round_rect(8, 6, 152, 26, 10, (255, 255, 255, 60))
        w.add("Sprites/UI/button_" + name, "UI/button_%s.png" % name, c, border=(22, 22, 22, 22))
    for name, fill, edge in [("panel", (235, 225, 205, 255), (120, 90, 60, 255)), ("panel_dark", (50, 55, 70, 240), (20, 20, 30, 255))]:
        c = Canvas(96, 96)
        c.round_rect(0, 0, 96, 96, 20, edge)
        c.round_rect(5, 5, 91, 91, 16, fill)
        w.add("Sprites/UI/" + name, "UI/%s.png" % name, c, border=(24, 24, 24, 24))
    for name, color in [("bar_bg", (40, 40, 40, 255)), ("bar_fill_green", (80, 200, 80, 255)),
                        ("bar_fill_red", (220, 60, 50, 255)), ("bar_fill_yellow", (240, 200, 50, 255)),
                        ("bar_fill_blue", (70, 150, 240, 255))]:
        c = Canvas(64, 16)
        c.round_rect(0, 0, 64, 16, 6, color)
        w.add("Sprites/UI/" + name, "UI/%s.png" % name, c, border=(6, 6, 6, 6))
    dim = Canvas(8, 8)
    dim.rect(0, 0, 8, 8, (0, 0, 0, 255))
    w.add("Sprites/UI/dim", "UI/dim.png", dim)
    close = Canvas(48, 48)
    close.circle(24, 24, 23.5, (200, 60, 50, 255))
    close.text("x", 24, 24, 4, WHITE)
    w.add("Sprites/UI/icon_close", "UI/icon_close.png", close)
    dot = Canvas(20, 20)
    dot.circle(10, 10, 9.5, (230, 40, 40, 255))
    w.add("Sprites/UI/red_dot", "UI/red_dot.png", dot)
    star = Canvas(32, 32)
    star.diamond(16, 16, 15, (250, 210, 50, 255))
    w.add("Sprites/UI/star", "UI/star.png", star)
    shadow = Canvas(64, 32)
    for y in range(32):
        for x in range(64):
            d = ((x + 0.5 - 32) / 32) ** 2 + ((y + 0.5 - 16) / 16) ** 2
            if d < 1:
                shadow.put(x, y, (0, 0, 0, int(110 * (1 - d))))
    w.add("Sprites/UI/shadow", "UI/shadow.png", shadow)
    # The ring of a board slot as it lies on the field (drawn flat, in perspective), tinted per side.
    c = Canvas(128, 128)
    for y in range(128):
        for x in range(128):
            d = ((x + 0.5 - 64) / 64) ** 2 + ((y + 0.5 - 64) / 64) ** 2
            if 0.80 < d < 1:
                c.put(x, y, WHITE)
            elif d <= 0.80:
                c.put(x, y, (255, 255, 255, 40))
    w.add("Sprites/UI/slot_ring", "UI/slot_ring.png", c)
    # Board slots: a faint ring on the ground, brighter while a dragged hero can be dropped or merged there.
    for name, ring in [("slot_normal", (255, 255, 255, 90)), ("slot_highlight", (250, 220, 60, 200))]:
        c = Canvas(96, 48)
        for y in range(48):
            for x in range(96):
                d = ((x + 0.5 - 48) / 48) ** 2 + ((y + 0.5 - 24) / 24) ** 2
                if 0.72 < d < 1:
                    c.put(x, y, ring)
        w.add("Sprites/UI/" + name, "UI/%s.png" % name, c)


def toolkit(w):
    # The home screen's tab bar: a plain tab, the selected tab's light, the bar's background and the
    # overlay that slides with it; the scan light of pulsing buttons; the count-down pointer.
    tab = Canvas(96, 96)
    tab.round_rect(0, 0, 96, 96, 14, (20, 45, 55, 255))
    tab.round_rect(4, 4, 92, 92, 11, (30, 70, 80, 255))
    w.add("Sprites/UI/tab", "UI/tab.png", tab, border=(20, 20, 20, 20))
    selected = Canvas(96, 96)
    selected.round_rect(0, 0, 96, 96, 14, (140, 90, 20, 255))
    selected.round_rect(4, 4, 92, 92, 11, (240, 190, 50, 255))
    selected.round_rect(10, 8, 86, 34, 8, (255, 255, 255, 70))
    w.add("Sprites/UI/tab_selected", "UI/tab_selected.png", selected, border=(20, 20, 20, 20))
    bar = Canvas(32, 32)
    bar.rect(0, 0, 32, 32, (14, 16, 24, 255))
    bar.rect(0, 0, 32, 3, (60, 70, 90, 255))
    w.add("Sprites/UI/tab_bar_bg", "UI/tab_bar_bg.png", bar, border=(4, 4, 4, 4))
    overlay = Canvas(100, 12)
    overlay.round_rect(0, 0, 100, 12, 6, (255, 255, 255, 120))
    w.add("Sprites/UI/tab_overlay", "UI/tab_overlay.png", overlay)
    light = Canvas(24, 96)
    for y in range(96):
        for x in range(24):
            a = max(0.0, 1 - abs(x + 0.5 - 12) / 12)
            light.put(x, y, (255, 255, 255, int(180 * a)))
    w.add("Sprites/UI/scan_light", "UI/scan_light.png", light)
    pointer = Canvas(16, 64)
    pointer.round_rect(5, 4, 11, 64, 3, (240, 240, 240, 255))
    pointer.circle(8, 56, 7.5, (200, 60, 50, 255))
    w.add("Sprites/UI/countdown_pointer", "UI/countdown_pointer.png", pointer, pivot=(0.5, 0.125))


def hero_cards(w):
    # The hero collection page: the lock mark over a hero not owned yet, the two looks of its tab
    # buttons (selected, not selected), and the pictures of the hub's four entries.
    lock = Canvas(96, 96)
    lock.round_rect(22, 8, 74, 52, 12, (235, 235, 240, 255))
    lock.round_rect(30, 16, 66, 52, 8, (0, 0, 0, 0))
    for y in range(16, 52):
        for x in range(30, 66):
            lock.px[y][x] = (0, 0, 0, 0)
    lock.round_rect(12, 40, 84, 92, 10, DARK)
    lock.round_rect(16, 44, 80, 88, 8, (235, 235, 240, 255))
    lock.circle(48, 60, 7, DARK)
    lock.rect(45, 62, 51, 78, DARK)
    w.add("Sprites/UI/lock", "UI/lock.png", lock)
    for name, edge, fill in [("hero_tab_selected", (150, 95, 20, 255), (240, 185, 55, 255)),
                             ("hero_tab_unselected", (30, 34, 50, 255), (70, 76, 100, 255))]:
        c = Canvas(160, 64)
        c.round_rect(0, 0, 160, 64, 18, edge)
        c.round_rect(4, 4, 156, 60, 15, fill)
        w.add("Sprites/UI/" + name, "UI/%s.png" % name, c, border=(22, 22, 22, 22))
    for name, label, color in [("CreationCircle", "MERGE", (90, 160, 230, 255)), ("Altar", "ALTAR", (200, 120, 60, 255)),
                               ("Tavern", "TAVERN", (200, 160, 60, 255)), ("Guild", "GUILD", (120, 170, 90, 255))]:
        c = Canvas(128, 128)
        c.circle(64, 64, 63, DARK)
        c.circle(64, 64, 58, color)
        c.text(label, 64, 64, label_scale(label, 112, 128, 3), WHITE)
        w.add("Sprites/Hub/" + name, "Hub/%s.png" % name, c)


def board(w):
    # The drag guide's hand over the formation board: a pointing finger above a round palm, its tip at
    # the top (the pivot), so that the tip lies on the point it moves to.
    hand = Canvas(64, 96)
    hand.round_rect(22, 0, 42, 60, 10, DARK)
    hand.round_rect(25, 3, 39, 58, 7, (255, 226, 196, 255))
    hand.circle(32, 66, 26, DARK)
    hand.circle(32, 66, 23, (255, 226, 196, 255))
    w.add("Sprites/UI/guide_hand", "UI/guide_hand.png", hand, pivot=(0.5, 1.0))


def tavern(w):
    # The tavern: the card back, the two pool tiles and the lit tile's frame, the sale mark, the light
    # and glow behind a revealed card, and the glow and sparkle of the ten-draw cards by tier (0 Common,
    # 1 Rare and Elite, 2 Legend and Mythic).
    back = Canvas(128, 160)
    back.round_rect(0, 0, 128, 160, 12, (60, 30, 20, 255))
    back.round_rect(6, 6, 122, 154, 9, (150, 60, 40, 255))
    back.diamond(64, 80, 40, (230, 180, 70, 255))
    back.diamond(64, 80, 30, (150, 60, 40, 255))
    back.text("?", 64, 80, 4, (230, 180, 70, 255))
    w.add("Sprites/Tavern/card_back", "Tavern/card_back.png", back, border=(16, 16, 16, 16))
    for name, color, mark in [("pool_common", (150, 110, 60, 255), "C"), ("pool_super", (90, 70, 170, 255), "S")]:
        tile = Canvas(128, 96)
        tile.round_rect(0, 0, 128, 96, 14, DARK)
        tile.round_rect(4, 4, 124, 92, 11, color)
        tile.circle(64, 40, 22, (255, 255, 255, 70))
        tile.text(mark, 64, 40, 4, WHITE)
        w.add("Sprites/Tavern/" + name, "Tavern/%s.png" % name, tile, border=(20, 20, 20, 20))
    lit = Canvas(96, 96)
    lit.round_rect(0, 0, 96, 96, 18, (255, 220, 80, 255))
    lit.round_rect(8, 8, 88, 88, 12, (0, 0, 0, 0))
    for y in range(8, 88):
        for x in range(8, 88):
            lit.px[y][x] = (0, 0, 0, 0)
    w.add("Sprites/Tavern/tile_selected", "Tavern/tile_selected.png", lit, border=(24, 24, 24, 24))
    sale = Canvas(64, 32)
    sale.round_rect(0, 0, 64, 32, 8, (220, 40, 40, 255))
    w.add("Sprites/Tavern/sale", "Tavern/sale.png", sale, border=(10, 10, 10, 10))
    light = Canvas(128, 128)
    for y in range(128):
        for x in range(128):
            d = (((x + 0.5 - 64) / 64) ** 2 + ((y + 0.5 - 64) / 64) ** 2) ** 0.5
            if d < 1:
                light.put(x, y, (255, 230, 150, int(150 * (1 - d))))
    w.add("Sprites/Tavern/card_light", "Tavern/card_light.png", light)
    fx = Canvas(96, 96)
    fx.round_rect(0, 0, 96, 96, 18, (255, 240, 160, 200))
    for y in range(6, 90):
        for x in range(6, 90):
            fx.px[y][x] = (0, 0, 0, 0)
    w.add("Sprites/Tavern/card_fx", "Tavern/card_fx.png", fx, border=(24, 24, 24, 24))
    for tier, color in enumerate([(200, 200, 200), (90, 160, 255), (255, 190, 40)]):
        glow = Canvas(96, 96)
        for y in range(96):
            for x in range(96):
                edge = min(x + 0.5, y + 0.5, 96 - x - 0.5, 96 - y - 0.5) / 24.0
                if edge < 1:
                    glow.put(x, y, color + (int(200 * edge),))
        w.add("Sprites/Tavern/glow_%d" % tier, "Tavern/glow_%d.png" % tier, glow, border=(24, 24, 24, 24))
        sparkle = Canvas(96, 96)
        sparkle.round_rect(0, 0, 96, 96, 16, color + (230,))
        for y in range(5, 91):
            for x in range(5, 91):
                sparkle.px[y][x] = (0, 0, 0, 0)
        for cx, cy in [(12, 12), (84, 12), (12, 84), (84, 84)]:
            sparkle.diamond(cx, cy, 9, (255, 255, 255, 255))
        w.add("Sprites/Tavern/sparkle_%d" % tier, "Tavern/sparkle_%d.png" % tier, sparkle, border=(24, 24, 24, 24))
def boxes(w):
    # Treasure boxes: the two kinds' chests (hero box gold, army box green), the box buttons' two
    # backgrounds (counting down, ready to claim), the waiting mark, and the idle chest with its coin pile.
    for name, body, band in [("hero_box", (225, 170, 40, 255), (150, 60, 30, 255)),
                             ("army_box", (90, 150, 70, 255), (60, 70, 40, 255))]:
        c = Canvas(128, 112)
        c.round_rect(4, 30, 124, 108, 10, DARK)
        c.round_rect(8, 34, 120, 104, 8, body)
        c.round_rect(4, 6, 124, 46, 14, DARK)
        c.round_rect(8, 10, 120, 42, 11, body)
        c.rect(56, 6, 72, 108, band)
        c.round_rect(52, 40, 76, 66, 5, (250, 235, 150, 255))
        w.add("Sprites/Boxes/" + name, "Boxes/%s.png" % name, c)
    for name, fill in [("tip_locking", (60, 70, 95, 255)), ("tip_can_pick", (250, 200, 50, 255))]:
        c = Canvas(96, 96)
        c.round_rect(0, 0, 96, 96, 22, DARK)
        c.round_rect(4, 4, 92, 92, 19, fill)
        c.round_rect(10, 8, 86, 30, 10, (255, 255, 255, 60))
        w.add("Sprites/Boxes/" + name, "Boxes/%s.png" % name, c, border=(24, 24, 24, 24))
    ring = Canvas(48, 48)
    for y in range(48):
        for x in range(48):
            d = ((x + 0.5 - 24) ** 2 + (y + 0.5 - 24) ** 2) ** 0.5
            if 15 < d < 22:
                a = 255 if x >= 24 or y < 24 else 90
                ring.put(x, y, (240, 240, 240, a))
    w.add("Sprites/Boxes/loading", "Boxes/loading.png", ring)
    chest = Canvas(160, 120)
    chest.round_rect(6, 40, 154, 116, 12, DARK)
    chest.round_rect(10, 44, 150, 112, 10, (150, 95, 45, 255))
    chest.round_rect(6, 8, 154, 56, 16, DARK)
    chest.round_rect(10, 12, 150, 52, 13, (175, 115, 55, 255))
    chest.rect(72, 8, 88, 116, (230, 190, 60, 255))
    w.add("Sprites/Boxes/idle_chest", "Boxes/idle_chest.png", chest)
    pile = Canvas(96, 48)
    for i, (x, y) in enumerate([(24, 32), (48, 32), (72, 32), (36, 20), (60, 20), (48, 10)]):
        pile.circle(x, y, 12.5, DARK)
        pile.circle(x, y, 10.5, (245, 200, 50, 255))
    w.add("Sprites/Boxes/coin_pile", "Boxes/coin_pile.png", pile)
def quests_and_chapters(w):
    # The quest dialog's claim buttons (grey while a quest is under way, gold once it can be collected),
    # the equipment reward icon, the chapter map's nodes (locked, unlocked) and flag, the level strip's
    # nodes (passed, current, locked) with the current level's glow, the guide's hand, and the pictures
    # of the two arena themes ("Themes/<type>").
    for name, color in [("claim_off", (150, 150, 150, 255)), ("claim_on", (240, 180, 40, 255))]:
        c = Canvas(160, 64)
        c.round_rect(0, 0, 160, 64, 18, DARK)
        c.round_rect(3, 3, 157, 61, 15, color)
        w.add("Sprites/Quest/" + name, "Quest/%s.png" % name, c, border=(22, 22, 22, 22))
    icon = Canvas(48, 48)
    icon.circle(24, 24, 23.5, DARK)
    icon.circle(24, 24, 21, (150, 160, 180, 255))
    icon.text("EQ", 24, 24, 2, DARK)
    w.add("Sprites/Quest/equipment_reward", "Quest/equipment_reward.png", icon)
    for name, color in [("node_locked", (90, 90, 100, 255)), ("node_unlocked", (80, 170, 230, 255))]:
        c = Canvas(96, 96)
        c.circle(48, 48, 47.5, DARK)
        c.circle(48, 48, 43, color)
        w.add("Sprites/Chapter/" + name, "Chapter/%s.png" % name, c)
    flag = Canvas(48, 64)
    flag.rect(6, 4, 10, 64, DARK)
    flag.rect(10, 4, 44, 28, (220, 50, 50, 255))
    w.add("Sprites/Chapter/flag", "Chapter/flag.png", flag, pivot=(0.15, 0.0))
    for name, color in [("level_passed", (90, 190, 90, 255)), ("level_current", (245, 200, 50, 255)),
                        ("level_locked", (110, 110, 120, 255))]:
        c = Canvas(64, 64)
        c.circle(32, 32, 31.5, DARK)
        c.circle(32, 32, 28, color)
        w.add("Sprites/Chapter/" + name, "Chapter/%s.png" % name, c)
    glow = Canvas(96, 96)
    for y in range(96):
        for x in range(96):
            d = (((x + 0.5 - 48) / 48) ** 2 + ((y + 0.5 - 48) / 48) ** 2) ** 0.5
            if d < 1:
                glow.put(x, y, (255, 240, 150, int(160 * (1 - d))))
    w.add("Sprites/Chapter/level_glow", "Chapter/level_glow.png", glow)
    hand = Canvas(48, 64)
    hand.round_rect(14, 0, 26, 36, 6, (250, 220, 190, 255))
    hand.round_rect(6, 28, 42, 62, 12, (250, 220, 190, 255))
    w.add("Sprites/Chapter/hand", "Chapter/hand.png", hand, pivot=(0.4, 1.0))
    for name, ground, mark in [("GrassArena", (90, 160, 70, 255), (60, 120, 50, 255)),
                               ("SnowArena", (225, 235, 245, 255), (170, 190, 215, 255))]:
        c = Canvas(256, 128)
        c.rect(0, 0, 256, 128, ground)
        for i in range(8):
            c.circle(16 + 32 * i, 32 + (i % 2) * 64, 10, mark)
        w.add("Themes/" + name, "Themes/%s.png" % name, c)


def idle_battle(w):
    # The idle battle behind the home page: the gold icon an enemy drops (a coin with a rim and a
    # shine), swept into the idle chest.
    c = Canvas(48, 48)
    c.circle(24, 24, 23.5, DARK)
    c.circle(24, 24, 21, (200, 150, 30, 255))
    c.circle(24, 24, 16, (250, 205, 60, 255))
    c.circle(18, 30, 5, (255, 240, 170, 255))
    w.add("Sprites/Idle/gold_icon", "Idle/gold_icon.png", c)


def equipment(w):
    # The equipment screens: a slot picture per equipment type (sword, breastplate, helmet, boot) on a
    # round plate, and the enhance dialog's progress fill (amber).
    plate = (70, 80, 100, 255)
    metal = (205, 210, 220, 255)
    for name in ["weapon", "armor", "helmet", "shoes"]:
        c = Canvas(96, 96)
        c.circle(48, 48, 47.5, DARK)
        c.circle(48, 48, 44, plate)
        if name == "weapon":
            c.rect(45, 14, 51, 64, metal)
            c.rect(34, 62, 62, 68, (200, 160, 60, 255))
            c.rect(45, 68, 51, 82, (120, 80, 40, 255))
        elif name == "armor":
            c.round_rect(26, 22, 70, 78, 10, metal)
            c.rect(44, 22, 52, 78, (150, 155, 170, 255))
        elif name == "helmet":
            c.circle(48, 50, 24, metal)
            c.rect(24, 50, 72, 74, plate)
            c.rect(30, 50, 66, 58, metal)
        else:
            c.round_rect(36, 18, 56, 66, 6, (140, 95, 55, 255))
            c.round_rect(36, 58, 76, 76, 8, (140, 95, 55, 255))
        w.add("Sprites/Equipment/slot_" + name, "Equipment/slot_%s.png" % name, c)
    fill = Canvas(64, 24)
    fill.round_rect(0, 0, 64, 24, 8, (245, 175, 40, 255))
    fill.round_rect(2, 2, 62, 10, 5, (255, 220, 120, 255))
    w.add("Sprites/Equipment/progress_fill", "Equipment/progress_fill.png", fill, border=(10, 10, 10, 10))


def shop_packs(w):
    # The shop's pack pictures, by the pack's index: coin packs as growing piles of coins, gem packs as
    # growing heaps of gems on a glow.
    spots = [(80, 92), (52, 104), (108, 104), (80, 64), (36, 76), (124, 76), (58, 40), (102, 40), (80, 120)]
    for index, coins in enumerate([1, 4, 9]):
        c = Canvas(160, 160)
        c.circle(80, 84, 70, (255, 230, 140, 70))
        for x, y in spots[:coins]:
            c.circle(x, y, 25.5, DARK)
            c.circle(x, y, 22.5, (245, 200, 50, 255))
            c.circle(x - 6, y - 6, 7, (255, 240, 170, 255))
        w.add("Sprites/Shop/coin_pack_%d" % index, "Shop/coin_pack_%d.png" % index, c)
    for index, gems in enumerate([1, 2, 3, 5, 7, 9]):
        c = Canvas(160, 160)
        c.circle(80, 84, 70, (150, 220, 255, 60 + 15 * index))
        for x, y in spots[:gems]:
            c.diamond(x, y, 26, DARK)
            c.diamond(x, y, 22, (80, 200, 240, 255))
            c.diamond(x - 5, y - 7, 7, (220, 250, 255, 255))
        w.add("Sprites/Shop/gem_pack_%d" % index, "Shop/gem_pack_%d.png" % index, c)


def battle_hud(w):
    # The battle HUD: the pause button (two bars on a round plate) and the control strip's switch
    # layers: the lit face (amber) and the unlit cover (grey) that lies over it while the switch is off.
    pause = Canvas(96, 96)
    pause.circle(48, 48, 46, DARK)
    pause.circle(48, 48, 42, (70, 110, 200, 255))
    pause.rect(30, 26, 42, 70, WHITE)
    pause.rect(54, 26, 66, 70, WHITE)
    w.add("Sprites/UI/hud_pause", "UI/hud_pause.png", pause)
    lit = Canvas(64, 64)
    lit.round_rect(0, 0, 64, 64, 16, DARK)
    lit.round_rect(4, 4, 60, 60, 13, (255, 190, 40, 255))
    w.add("Sprites/UI/hud_switch_on", "UI/hud_switch_on.png", lit, border=(20, 20, 20, 20))
    unlit = Canvas(64, 64)
    unlit.round_rect(0, 0, 64, 64, 16, DARK)
    unlit.round_rect(4, 4, 60, 60, 13, (120, 120, 128, 255))
    w.add("Sprites/UI/hud_switch_off", "UI/hud_switch_off.png", unlit, border=(20, 20, 20, 20))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "..", "res", "Sprites"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=default_out, help="output folder (default: res/Sprites)")
    parser.add_argument("--heroes", type=int, default=40, help="hero heads 001..N (default 40)")
    args = parser.parse_args()
    if args.heroes < 1 or args.heroes > 999:
        parser.error("--heroes takes 1 to 999")
    w = Writer(args.out)
    heads(w, args.heroes)
    soldier_heads(w)
    skills(w, args.heroes)
    qualities(w)
    factions(w)
    currencies(w)
    stars(w)
    ui(w)
    toolkit(w)
    hero_cards(w)
    board(w)
    tavern(w)
    boxes(w)
    quests_and_chapters(w)
    idle_battle(w)
    equipment(w)
    shop_packs(w)
    battle_hud(w)
    w.finish()
    print("wrote %d sprites and manifest.json to %s" % (len(w.manifest), args.out))


if __name__ == "__main__":
    main()
