#!/usr/bin/env python3
"""Writes the SVG sources of the hazard pictograms, the transport hazard-class symbols and the
layout previews into src/tables/ghs/svg. GHSBilder renders them to the PNG files the program
ships: python3 tools/ghsbilder/MakeSvg.py && build/tools/ghsbilder/GHSBilder png."""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "src", "tables", "ghs", "svg")

S = 720
C = S / 2
RED = "#E30613"
COLOURS = {"orange": "#F39200", "red": "#E30613", "green": "#009640", "blue": "#0069B4",
           "yellow": "#FFED00", "white": "#FFFFFF", "black": "#000000"}

# Symbols in a 100 x 100 frame; "{f}" is the symbol colour, "{b}" the colour behind it.
FLAME = ('<path fill="{f}" d="M50,2 C57,20 80,32 77,58 C75,77 63,86 50,86 C37,86 23,78 23,60 '
         'C23,46 32,38 36,26 C41,36 44,41 47,42 C47,30 44,16 50,2 Z"/>'
         '<path fill="{b}" d="M51,48 C58,58 64,68 58,78 C55,82 46,82 43,78 C38,70 46,60 51,48 Z"/>'
         '<rect fill="{f}" x="16" y="90" width="68" height="7"/>')
FLAME_OVER_CIRCLE = ('<path fill="{f}" d="M50,0 C56,12 72,20 70,38 C69,52 60,56 50,56 C40,56 30,51 30,38 '
                     'C30,28 37,22 40,13 C44,20 46,24 48,25 C48,17 46,9 50,0 Z"/>'
                     '<circle cx="50" cy="68" r="19" fill="{f}"/><circle cx="50" cy="68" r="10" fill="{b}"/>'
                     '<rect fill="{f}" x="16" y="90" width="68" height="7"/>')


def shards():
    out = []
    for i in range(9):
        a = math.radians(-170 + i * 20)
        r1, r2 = 30, 46
        w = math.radians(5)
        pts = [(50 + r1 * math.cos(a - w), 48 + r1 * math.sin(a - w)),
               (50 + r2 * math.cos(a - w * 0.6), 48 + r2 * math.sin(a - w * 0.6)),
               (50 + r2 * math.cos(a + w * 0.6), 48 + r2 * math.sin(a + w * 0.6)),
               (50 + r1 * math.cos(a + w), 48 + r1 * math.sin(a + w))]
        out.append('<polygon fill="{f}" points="%s"/>' % " ".join("%.1f,%.1f" % p for p in pts))
    return "".join(out)


BOMB = ('<circle cx="50" cy="66" r="22" fill="{f}"/>'
        '<path fill="{b}" d="M38,56 L46,64 L40,70 L50,78 L45,66 L52,60 Z"/>'
        '<path fill="none" stroke="{f}" stroke-width="4" d="M62,48 C66,40 70,38 74,34"/>' + shards())
CYLINDER = ('<g transform="rotate(-18 50 56)"><rect fill="{f}" x="10" y="42" width="66" height="28" rx="14"/>'
            '<rect fill="{f}" x="74" y="48" width="9" height="16"/><rect fill="{f}" x="83" y="44" width="6" height="24"/>'
            '<rect fill="{b}" x="20" y="48" width="44" height="4" rx="2"/></g>')
CORROSION = ('<g transform="rotate(28 26 24)"><rect x="20" y="4" width="12" height="36" rx="2" fill="{b}" '
             'stroke="{f}" stroke-width="3"/><rect x="20" y="24" width="12" height="16" fill="{f}"/></g>'
             '<g transform="rotate(-28 74 24)"><rect x="68" y="4" width="12" height="36" rx="2" fill="{b}" '
             'stroke="{f}" stroke-width="3"/><rect x="68" y="24" width="12" height="16" fill="{f}"/></g>'
             '<ellipse cx="33" cy="52" rx="2.5" ry="4" fill="{f}"/><ellipse cx="31" cy="62" rx="2.5" ry="4" fill="{f}"/>'
             '<ellipse cx="67" cy="52" rx="2.5" ry="4" fill="{f}"/><ellipse cx="69" cy="62" rx="2.5" ry="4" fill="{f}"/>'
             '<path fill="{f}" d="M5,72 L26,72 L29,78 L33,72 L45,72 L45,86 L5,86 Z"/>'
             '<path fill="{f}" d="M52,86 L52,75 C52,71 56,70 60,71 L66,71 L69,76 L72,71 L90,71 '
             'C95,71 96,77 91,77 L80,77 L92,79 C97,80 96,86 91,86 Z"/>'
             '<rect fill="{f}" x="4" y="90" width="92" height="6"/>')
SKULL = ('<g stroke="{f}" stroke-width="9" stroke-linecap="round">'
         '<line x1="16" y1="62" x2="84" y2="94"/><line x1="84" y1="62" x2="16" y2="94"/></g>'
         '<circle cx="13" cy="60" r="6" fill="{f}"/><circle cx="87" cy="60" r="6" fill="{f}"/>'
         '<circle cx="13" cy="96" r="6" fill="{f}"/><circle cx="87" cy="96" r="6" fill="{f}"/>'
         '<path fill="{f}" d="M50,4 C70,4 80,18 79,36 C78,46 72,50 68,54 L68,68 L32,68 L32,54 '
         'C28,50 22,46 21,36 C20,18 30,4 50,4 Z"/>'
         '<circle cx="39" cy="34" r="8" fill="{b}"/><circle cx="61" cy="34" r="8" fill="{b}"/>'
         '<path fill="{b}" d="M50,44 L55,54 L45,54 Z"/>'
         '<rect fill="{b}" x="38" y="60" width="3" height="8"/><rect fill="{b}" x="48.5" y="60" width="3" height="8"/>'
         '<rect fill="{b}" x="59" y="60" width="3" height="8"/>')
EXCLAMATION = ('<path fill="{f}" d="M40,6 L60,6 L55,66 L45,66 Z"/><circle cx="50" cy="84" r="9" fill="{f}"/>')


def star(cx, cy, ro, ri, n):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.pi * i / n - math.pi / 2
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(pts)


HEALTH = ('<circle cx="50" cy="18" r="13" fill="{f}"/>'
          '<path fill="{f}" d="M18,98 L18,58 C18,42 33,35 50,35 C67,35 82,42 82,58 L82,98 Z"/>'
          '<polygon fill="{b}" points="%s"/>' % star(50, 68, 22, 9, 8))
ENVIRONMENT = ('<rect fill="{f}" x="4" y="64" width="54" height="5"/>'
               '<rect fill="{f}" x="25" y="18" width="7" height="48"/>'
               '<g stroke="{f}" stroke-width="4.5" stroke-linecap="round" fill="none">'
               '<line x1="28" y1="36" x2="10" y2="20"/><line x1="28" y1="44" x2="48" y2="26"/>'
               '<line x1="28" y1="28" x2="40" y2="10"/><line x1="28" y1="54" x2="9" y2="42"/>'
               '<line x1="40" y1="34" x2="50" y2="38"/><line x1="16" y1="25" x2="14" y2="14"/></g>'
               '<ellipse cx="64" cy="86" rx="22" ry="9" fill="{f}"/>'
               '<polygon fill="{f}" points="84,86 97,77 97,95"/>'
               '<circle cx="50" cy="83" r="3" fill="{b}"/>'
               '<path stroke="{b}" stroke-width="2" d="M58,80 C60,84 60,88 58,92" fill="none"/>')


def svg(w, h, body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def diamond(inset):
    d = inset * math.sqrt(2)
    return "%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f" % (C, d, S - d, C, C, S - d, d, C)


def place(symbol, x, y, size, f, b):
    return '<g transform="translate(%.1f %.1f) scale(%.3f)">%s</g>' % (
        x, y, size / 100.0, symbol.replace("{f}", f).replace("{b}", b))


def ghs(symbol):
    border = 42
    body = ('<polygon fill="%s" points="%s"/>' % (RED, diamond(0)) +
            '<polygon fill="#FFFFFF" points="%s"/>' % diamond(border) +
            place(symbol, C - 175, C - 170, 350, "#000000", "#FFFFFF"))
    return svg(S, S, body)


def text(t, x, y, size, colour, outline=None):
    stroke = ' stroke="%s" stroke-width="4"' % outline if outline else ""
    return ('<text x="%.1f" y="%.1f" font-family="Liberation Sans, Arial, sans-serif" font-weight="bold" '
            'font-size="%d" text-anchor="middle" fill="%s"%s>%s</text>' % (x, y, size, colour, stroke, t))


DIAMOND = [(C, 0), (S, C), (C, S), (0, C)]


def poly(points, colour):
    return '<polygon fill="%s" points="%s"/>' % (colour, " ".join("%.1f,%.1f" % p for p in points))


def clip_x(points, lo, hi):
    """The convex polygon cut to lo <= x <= hi."""
    def cut(pts, inside, cross):
        out = []
        for i, p in enumerate(pts):
            q = pts[(i + 1) % len(pts)]
            if inside(p):
                out.append(p)
            if inside(p) != inside(q):
                out.append(cross(p, q))
        return out

    def at(x):
        return lambda p, q: (x, p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0]))

    return cut(cut(points, lambda p: p[0] >= lo, at(lo)), lambda p: p[0] <= hi, at(hi))


def transport(background, symbol, number, division=None, ink="#000000", number_ink=None, outline=None):
    """background: a colour name, ("stripes", a, b), or ("halves", top, bottom)."""
    if isinstance(background, tuple) and background[0] == "stripes":
        n = 15
        w = S / n
        back = poly(DIAMOND, COLOURS[background[2]]) + "".join(
            poly(clip_x(DIAMOND, i * w, (i + 1) * w), COLOURS[background[1]]) for i in range(0, n, 2))
    elif isinstance(background, tuple) and background[0] == "halves":
        back = (poly([(C, 0), (S, C), (0, C)], COLOURS[background[1]]) +
                poly([(0, C), (S, C), (C, S)], COLOURS[background[2]]))
    else:
        back = poly(DIAMOND, COLOURS[background])
    number_ink = number_ink or ink
    line = '<polygon fill="none" stroke="%s" stroke-width="9" points="%s"/>' % (
        "#000000" if ink == "#FFFFFF" and background == ("halves", "red", "yellow") else ink, diamond(26))
    behind = "#FFFFFF"
    body = back + line
    if symbol is not None:
        body += place(symbol, C - 130, 70, 260, ink, behind if ink == "#000000" else "none")
    if division:
        body += text(division, C, 470 if symbol is not None else 420, 190 if symbol is None else 90, ink)
    body += text(number, C, 640, 84, number_ink, outline)
    return svg(S, S, body)


def preview(kind):
    w, h = 184, 131
    grey, dark = "#B0B0B0", "#606060"
    parts = ['<rect x="3" y="3" width="178" height="125" rx="10" fill="#FFFFFF" stroke="#404040" stroke-width="2"/>']

    def dia(cx, cy, r):
        parts.append('<polygon fill="#FFFFFF" stroke="%s" stroke-width="2.5" points="%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f"/>'
                     % (RED, cx, cy - r, cx + r, cy, cx, cy + r, cx - r, cy))
        parts.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#000000"/>' % (cx - r / 4, cy - r / 4, r / 2, r / 2))

    def lines(x, y, width, n, step=6, colour=grey, height=2.5):
        for i in range(n):
            ww = width if i % 3 != 2 else width * 0.7
            parts.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (x, y + i * step, ww, height, colour))

    def product(x, y, width):
        parts.append('<rect x="%.1f" y="%.1f" width="%.1f" height="6" fill="%s"/>' % (x, y, width * 0.75, dark))
        parts.append('<rect x="%.1f" y="%.1f" width="%.1f" height="3" fill="%s"/>' % (x, y + 9, width * 0.5, grey))

    def signal(x, y):
        parts.append('<rect x="%.1f" y="%.1f" width="26" height="5" fill="#000000"/>' % (x, y))

    if kind == "EINFACH":
        dia(62, 50, 24); dia(122, 50, 24)
        signal(79, 88); lines(52, 102, 80, 2)
    elif kind == "A":
        dia(30, 32, 20); dia(30, 78, 20); signal(17, 110)
        parts.append('<rect x="60" y="8" width="1.5" height="115" fill="%s"/>' % dark)
        product(68, 12, 108); lines(68, 34, 106, 5); lines(68, 70, 106, 7)
    elif kind == "B":
        product(12, 10, 160)
        parts.append('<rect x="60" y="28" width="1.5" height="95" fill="%s"/>' % dark)
        dia(30, 50, 18); dia(30, 90, 18); signal(17, 114)
        lines(68, 34, 106, 5); lines(68, 70, 106, 7)
    elif kind == "C":
        product(10, 10, 80); signal(56, 40)
        parts.append('<rect x="92" y="6" width="1.5" height="44" fill="%s"/>' % dark)
        dia(116, 28, 18); dia(154, 28, 18)
        parts.append('<rect x="6" y="50" width="172" height="1.5" fill="%s"/>' % dark)
        lines(12, 58, 160, 5); lines(12, 92, 160, 5)
    elif kind == "D":
        product(12, 10, 160)
        parts.append('<rect x="6" y="28" width="172" height="1.5" fill="%s"/>' % dark)
        signal(16, 46); dia(92, 50, 18); dia(134, 50, 18)
        parts.append('<rect x="6" y="72" width="172" height="1.5" fill="%s"/>' % dark)
        lines(12, 80, 160, 7)
    return svg(w, h, "".join(parts))


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {}
    for i, sym in enumerate([BOMB, FLAME, FLAME_OVER_CIRCLE, CYLINDER, CORROSION, SKULL, EXCLAMATION, HEALTH,
                             ENVIRONMENT], 1):
        files["GHS%02d" % i] = ghs(sym)
    for d in ("1", "2", "3"):
        files["DIV1%sB" % d] = transport("orange", BOMB, "1", "1." + d)
    for d in ("4", "5", "6"):
        files["DIV1%sB" % d] = transport("orange", None, "1", "1." + d)
    for suffix, ink in (("B", "#000000"), ("W", "#FFFFFF")):
        files["DIV21" + suffix] = transport("red", FLAME, "2", ink=ink)
        files["DIV22" + suffix] = transport("green", CYLINDER, "2", ink=ink)
        files["DIV30" + suffix] = transport("red", FLAME, "3", ink=ink)
        files["DIV43" + suffix] = transport("blue", FLAME, "4", ink=ink)
        files["DIV52" + suffix] = transport(("halves", "red", "yellow"), FLAME, "5.2", ink=ink,
                                            outline="#000000" if ink == "#FFFFFF" else None)
    files["DIV23B"] = transport("white", SKULL, "2")
    files["DIV41B"] = transport(("stripes", "red", "white"), FLAME, "4")
    files["DIV42B"] = transport(("halves", "white", "red"), FLAME, "4")
    files["DIV51B"] = transport("yellow", FLAME_OVER_CIRCLE, "5.1")
    files["DIV61B"] = transport("white", SKULL, "6")
    files["DIV80B"] = transport(("halves", "white", "black"), CORROSION, "8", number_ink="#FFFFFF")
    for k in ("EINFACH", "A", "B", "C", "D"):
        files["GHS_EINFACH" if k == "EINFACH" else "GHS_AUFT_" + k] = preview(k)
    for name, content in sorted(files.items()):
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(content)
    print(len(files), "Bilder")


if __name__ == "__main__":
    main()
