#!/usr/bin/env python3
"""Draws Zelmora's wheel art and player portraits as SVG files into assets/art/.

Written: the wheel pieces (cash, minus, halving and the worded pieces in every
language), the wheel's value digits with their frames, hub, pointer, rim and pegs,
the twenty player portraits, and "pieces.ini" with the origins of the sprites that do
not pivot on their centre.

The game rasterises its art with a small SVG reader, so everything here sticks to a
narrow subset: plain shapes and paths, groups with transforms, linear and radial
gradients in <defs>, and presentation attributes. No text, no <use>, no clipping,
no masks, no filters, no CSS. Letters come from the stroke font below and are drawn
as stroked paths.

Usage: python3 tools/art/pieces.py [output-folder]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import svgkit  # noqa: E402
from svgkit import (  # noqa: E402
    BLUE, GREEN, NAVY, ORANGE, PURPLE, RED, WHITE, YELLOW,
    arc_pts, circle, darker, ellipse, group, lighter, mix, num, path, poly_d, rect, smooth_d,
    write_svg,
)

INK = "#1E1B33"  # outlines on the wheel
GOLD = "#F5B623"
GOLD_DARK = "#8A5A00"
GOLD_LIGHT = "#FFE68A"


class Svg(svgkit.Svg):
    """The wheel's documents keep their gradients on one line and their stops at two
    decimals, written whenever an opacity is given."""

    defs_sep = ""

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            extra = ' stop-opacity="%s"' % num(op) if op is not None else ""
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (num(off), col, extra))
        return "".join(out)


# ---------------------------------------------------------------------------
# Stroke font. Glyphs are centre lines on a grid with the capital height 10,
# baseline at 0 and y pointing up; the drawing code flips and scales them. Each
# glyph is a list of strokes (polylines) and a list of dots.


def arc(cx, cy, rx, ry, a0, a1, step=9.0):
    return arc_pts(cx, cy, rx, ry, a0, a1, step, min_steps=3)


def oval(cx, cy, rx, ry):
    return arc(cx, cy, rx, ry, 90, 450, 8.0)


class Glyph:
    def __init__(self, strokes, dots=()):
        self.strokes = [list(s) for s in strokes]
        self.dots = list(dots)
        xs = [x for s in self.strokes for x, _ in s] + [x for x, _ in self.dots]
        ys = [y for s in self.strokes for _, y in s] + [y for _, y in self.dots]
        self.x0, self.x1 = min(xs), max(xs)
        self.y0, self.y1 = min(ys), max(ys)
        # Letters without accents are measured on the capital box so that a word
        # keeps one baseline and one height.
        self.top = max(10.0, self.y1)
        self.bottom = min(0.0, self.y0)

    def with_parts(self, strokes=(), dots=()):
        return Glyph(self.strokes + [list(s) for s in strokes], self.dots + list(dots))

    @property
    def mid(self):
        return (self.x0 + self.x1) / 2.0


def _latin():
    g = {}
    g["A"] = [[(0, 0), (3.5, 10), (7, 0)], [(1.3, 3.6), (5.7, 3.6)]]
    g["B"] = [[(0, 5.3), (0, 10), (3.5, 10)] + arc(3.5, 7.65, 2.45, 2.35, 90, -90)[1:] + [(0, 5.3)],
              [(0, 5.3), (3.8, 5.3)] + arc(3.8, 2.65, 2.75, 2.65, 90, -90)[1:] + [(0, 0), (0, 5.3)]]
    g["C"] = [arc(3.8, 5, 3.8, 5, 48, 312)]
    g["D"] = [[(0, 0), (0, 10), (2.4, 10)] + arc(2.4, 5, 4.1, 5, 90, -90)[1:] + [(0, 0)]]
    g["E"] = [[(5.8, 10), (0, 10), (0, 0), (5.8, 0)], [(0, 5.2), (4.6, 5.2)]]
    g["F"] = [[(5.8, 10), (0, 10), (0, 0)], [(0, 5.2), (4.6, 5.2)]]
    g["G"] = [arc(3.8, 5, 3.8, 5, 48, 360) + [(4.3, 5)]]
    g["H"] = [[(0, 0), (0, 10)], [(6.2, 0), (6.2, 10)], [(0, 5.2), (6.2, 5.2)]]
    g["I"] = [[(0, 0), (0, 10)]]
    g["J"] = [[(4.4, 10), (4.4, 3)] + arc(2.2, 3, 2.2, 3, 0, -180)[1:]]
    g["K"] = [[(0, 0), (0, 10)], [(6, 10), (0, 3.8)], [(2.1, 6.0), (6.3, 0)]]
    g["L"] = [[(0, 10), (0, 0), (5.4, 0)]]
    g["M"] = [[(0, 0), (0, 10), (4, 2.6), (8, 10), (8, 0)]]
    g["N"] = [[(0, 0), (0, 10), (6.2, 0), (6.2, 10)]]
    g["O"] = [oval(4, 5, 4, 5)]
    g["P"] = [[(0, 0), (0, 10), (3.5, 10)] + arc(3.5, 7.25, 2.75, 2.75, 90, -90)[1:] + [(0, 4.5)]]
    g["Q"] = [oval(4, 5, 4, 5), [(4.8, 2.6), (8, -0.6)]]
    g["R"] = [[(0, 0), (0, 10), (3.5, 10)] + arc(3.5, 7.25, 2.75, 2.75, 90, -90)[1:] + [(0, 4.5)],
              [(3.0, 4.5), (6.3, 0)]]
    g["S"] = [arc(3.1, 7.5, 2.9, 2.5, 28, 270)[:-1] + arc(3.1, 2.5, 3.2, 2.5, 90, -152)]
    g["T"] = [[(0, 10), (6.4, 10)], [(3.2, 10), (3.2, 0)]]
    g["U"] = [[(0, 10), (0, 3.3)] + arc(3.2, 3.3, 3.2, 3.3, 180, 360)[1:] + [(6.4, 10)]]
    g["V"] = [[(0, 10), (3.5, 0), (7, 10)]]
    g["W"] = [[(0, 10), (2.3, 0), (4.6, 8), (6.9, 0), (9.2, 10)]]
    g["X"] = [[(0, 0), (6.4, 10)], [(0, 10), (6.4, 0)]]
    g["Y"] = [[(0, 10), (3.3, 5), (6.6, 10)], [(3.3, 5), (3.3, 0)]]
    g["Z"] = [[(0, 10), (6.2, 10), (0, 0), (6.2, 0)]]
    return {k: Glyph(v) for k, v in g.items()}


def _cyrillic(lat):
    g = {}
    same = {"А": "A", "В": "B", "Е": "E", "К": "K", "М": "M", "Н": "H", "О": "O",
            "Р": "P", "С": "C", "Т": "T", "Х": "X"}
    for c, l in same.items():
        g[c] = lat[l]
    bowl = [(0, 5.5), (3.6, 5.5)] + arc(3.6, 2.75, 2.7, 2.75, 90, -90)[1:] + [(0, 0)]
    g["Б"] = Glyph([[(5.8, 10), (0, 10), (0, 0)], bowl])
    g["Г"] = Glyph([[(5.6, 10), (0, 10), (0, 0)]])
    g["Д"] = Glyph([[(0.5, 0), (1.4, 4), (1.9, 10), (6.2, 10), (6.2, 0)],
                    [(-0.6, -2), (-0.6, 0), (7.3, 0), (7.3, -2)]])
    g["Ж"] = Glyph([[(4.5, 0), (4.5, 10)], [(0.2, 10), (4.5, 5.2), (8.8, 10)],
                    [(0, 0), (4.5, 5.2), (9, 0)]])
    g["З"] = Glyph([arc(3.0, 7.5, 2.9, 2.5, 150, -90) + [(1.8, 5.0)],
                    [(1.8, 5.0)] + arc(3.0, 2.5, 3.2, 2.5, 90, -152)])
    g["И"] = Glyph([[(0, 10), (0, 0), (6.2, 10), (6.2, 0)]])
    g["Й"] = g["И"].with_parts([arc(3.1, 12.9, 1.7, 1.2, 180, 360)])
    g["Л"] = Glyph([[(0, 0), (0.9, 0.6), (1.4, 3), (1.8, 10), (6.2, 10), (6.2, 0)]])
    g["П"] = Glyph([[(0, 0), (0, 10), (6.2, 10), (6.2, 0)]])
    g["У"] = Glyph([[(0, 10), (3.75, 3.1)], [(6.8, 10), (2.8, 0.8), (2.0, 0.15), (0.8, 0)]])
    g["Ф"] = Glyph([[(4, 0), (4, 10)], oval(4, 5.6, 4, 2.9)])
    g["Ц"] = Glyph([[(0, 10), (0, 0), (6.2, 0), (6.2, 10)], [(6.2, 0), (7.4, 0), (7.4, -2)]])
    g["Ч"] = Glyph([[(0, 10), (0, 7.2)] + arc(2.8, 7.2, 2.8, 2.4, 180, 270)[1:] + [(6, 4.8)],
                    [(6, 10), (6, 0)]])
    g["Ш"] = Glyph([[(0, 10), (0, 0), (8.4, 0), (8.4, 10)], [(4.2, 0), (4.2, 10)]])
    g["Щ"] = Glyph([[(0, 10), (0, 0), (8.4, 0), (8.4, 10)], [(4.2, 0), (4.2, 10)],
                    [(8.4, 0), (9.6, 0), (9.6, -2)]])
    soft = [(0, 10), (0, 0), (3.2, 0)] + arc(3.2, 2.8, 2.8, 2.8, -90, 90)[1:] + [(0, 5.6)]
    g["Ъ"] = Glyph([[(-1.6, 10), (0, 10)], soft])
    g["Ы"] = Glyph([soft, [(8.2, 0), (8.2, 10)]])
    g["Ь"] = Glyph([soft])
    g["Э"] = Glyph([arc(3.4, 5, 3.6, 5, 132, -132), [(1.8, 5.2), (7.0, 5.2)]])
    g["Ю"] = Glyph([[(0, 0), (0, 10)], [(0, 5.2), (2.6, 5.2)], oval(6.0, 5, 3.3, 5)])
    g["Я"] = Glyph([[(6, 0), (6, 10), (2.7, 10)] + arc(2.7, 7.25, 2.7, 2.75, 90, 270)[1:] + [(6, 4.5)],
                    [(3.2, 4.5), (0, 0)]])
    g["Ё"] = g["Е"].with_parts(dots=[(1.6, 12.4), (4.4, 12.4)])
    return g


def _marks():
    g = {}
    g["0"] = Glyph([oval(3.3, 5, 3.3, 5)])
    g["1"] = Glyph([[(0.4, 7.6), (3.2, 10), (3.2, 0)]])
    g["2"] = Glyph([arc(3.2, 6.9, 3.1, 3.1, 160, -28) + [(0, 0), (6.5, 0)]])
    g["3"] = Glyph([arc(3.1, 7.6, 2.9, 2.4, 152, -90) + [(1.9, 5.2)],
                    [(1.9, 5.2)] + arc(3.1, 2.6, 3.3, 2.6, 90, -152)])
    g["4"] = Glyph([[(5, 0), (5, 10), (0, 3), (6.8, 3)]])
    g["5"] = Glyph([[(6, 10), (0.9, 10), (0.55, 5.55)] + arc(3.25, 3.3, 3.35, 3.3, 138, -148)])
    g["6"] = Glyph([arc(3.45, 5, 3.3, 5, 62, 201), oval(3.3, 3.15, 3.2, 3.15)])
    g["7"] = Glyph([[(0, 10), (6.4, 10), (2.4, 0)]])
    g["8"] = Glyph([oval(3.25, 7.6, 2.75, 2.4), oval(3.25, 2.6, 3.25, 2.6)])
    g["9"] = Glyph([arc(3.05, 5, 3.3, 5, -118, 21), oval(3.2, 6.85, 3.2, 3.15)])
    g["?"] = Glyph([arc(3.0, 7.4, 2.9, 2.6, 165, -62) + [(3.0, 3.9), (3.0, 2.9)]], dots=[(3.0, 0.35)])
    g["!"] = Glyph([[(0, 10), (0, 3.3)]], dots=[(0, 0.35)])
    g["-"] = Glyph([[(0, 4.6), (4.2, 4.6)]])
    g["."] = Glyph([], dots=[(0, 0.35)])
    return g


def _accented(base):
    out = {}

    def top_mid(c):
        return base[c].mid

    def acute(c):
        m = top_mid(c)
        return [[(m - 0.9, 11.7), (m + 1.2, 13.6)]]

    def grave(c):
        m = top_mid(c)
        return [[(m + 0.9, 11.7), (m - 1.2, 13.6)]]

    def caron(c):
        m = top_mid(c)
        return [[(m - 1.7, 13.5), (m, 11.9), (m + 1.7, 13.5)]]

    def circumflex(c):
        m = top_mid(c)
        return [[(m - 1.7, 11.9), (m, 13.5), (m + 1.7, 11.9)]]

    def tilde(c):
        m = top_mid(c)
        return [[(m - 2.2 + 4.4 * i / 12.0, 12.6 + 0.75 * math.sin(math.pi * 2 * i / 12.0 + 0.2))
                 for i in range(13)]]

    def dot(c):
        return [(top_mid(c), 12.5)]

    def ogonek(c):
        x = base[c].x1 - 0.6
        return [[(x, 0.2), (x - 1.0, -1.1), (x - 0.5, -2.3), (x + 0.8, -2.5)]]

    def cedilla(c):
        m = top_mid(c)
        return [[(m, -0.2), (m, -1.2), (m + 1.1, -1.6), (m + 0.9, -2.6), (m - 0.8, -2.8)]]

    table = {
        # Polish
        "Ą": ("A", ogonek), "Ć": ("C", acute), "Ę": ("E", ogonek), "Ń": ("N", acute),
        "Ó": ("O", acute), "Ś": ("S", acute), "Ź": ("Z", acute),
        # Portuguese
        "Á": ("A", acute), "À": ("A", grave), "Â": ("A", circumflex), "Ã": ("A", tilde),
        "É": ("E", acute), "Ê": ("E", circumflex), "Í": ("I", acute), "Ô": ("O", circumflex),
        "Õ": ("O", tilde), "Ú": ("U", acute), "Ü": ("U", None),
        # Croatian
        "Č": ("C", caron), "Š": ("S", caron), "Ž": ("Z", caron),
    }
    for ch, (b, fn) in table.items():
        if fn is None:
            m = base[b].mid
            out[ch] = base[b].with_parts(dots=[(m - 1.5, 12.4), (m + 1.5, 12.4)])
        else:
            marks = fn(b)
            if fn is dot:
                out[ch] = base[b].with_parts(dots=marks)
            else:
                out[ch] = base[b].with_parts(marks)
    out["Ż"] = base["Z"].with_parts(dots=dot("Z"))
    out["Ç"] = base["C"].with_parts(cedilla("C"))
    out["Ł"] = base["L"].with_parts([[(-1.2, 3.4), (2.2, 6.4)]])
    out["Đ"] = base["D"].with_parts([[(-1.4, 5), (2.2, 5)]])
    return out


def build_font():
    font = _latin()
    font.update(_marks())
    font.update(_cyrillic(font))
    font.update(_accented(font))
    return font


FONT = build_font()


def glyph_paths(g, ox, oy, s):
    """Path data for a glyph whose ink box centre-x is ox and baseline y is oy."""
    def tr(p):
        return ox + (p[0] - g.mid) * s, oy - p[1] * s

    d = " ".join(poly_d([tr(p) for p in st], close=False) for st in g.strokes if len(st) > 1)
    dots = [tr(p) for p in g.dots]
    return d, dots


def draw_glyph(svg, g, ox, oy, s, sw, color, outline=None, ow=0.0, shadow=None):
    """A glyph as round-capped strokes: optional drop shadow, outline, then the letter."""
    draw_glyphs(svg, [(g, ox, oy, s)], sw, color, outline, ow, shadow)


def draw_glyphs(svg, items, sw, color, outline, ow, shadow=None):
    """Several glyphs (glyph, x, baseline, scale) drawn as one mark with one outline."""
    ds, dots = [], []
    for g, ox, oy, s in items:
        d, dd = glyph_paths(g, ox, oy, s)
        ds.append(d)
        dots += dd
    d = " ".join(x for x in ds if x)
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    layers = []
    if shadow:
        layers.append((shadow[0], sw + 2 * ow, shadow[1], shadow[2], shadow[3]))
    if outline:
        layers.append((outline, sw + 2 * ow, 0, 0, None))
    layers.append((color, sw, 0, 0, None))
    for col, width, dx, dy, op in layers:
        tf = "translate(%s %s)" % (num(dx), num(dy)) if (dx or dy) else None
        items_svg = [path(d, stroke=col, stroke_width=width, **common)] if d else []
        items_svg += [circle(x, y, width * 0.62, fill=col) for x, y in dots]
        svg.add(group(items_svg, transform=tf, opacity=op))


# ---------------------------------------------------------------------------
# Wheel pieces. Every piece is a sector of the wheel drawn pointing up with its
# apex at the bottom centre of the image.

R_OUT = 760
APEX_Y = 761
BAND_IN = 724  # inner radius of the darker band along the rim
HUB_R = 90


def piece_width(angle):
    return int(math.ceil(2 * R_OUT * math.sin(math.radians(angle / 2.0)))) + 2


class Wedge:
    def __init__(self, angle):
        self.angle = angle
        self.w = piece_width(angle)
        self.cx = self.w / 2.0
        self.half = math.radians(angle / 2.0)

    def at(self, r, side):
        """Point at radius r on the left (-1) or right (+1) edge, or on the axis (0)."""
        a = self.half * side
        return self.cx + r * math.sin(a), APEX_Y - r * math.cos(a)

    def axis(self, r):
        return self.cx, APEX_Y - r

    def sector_d(self, r0, r1, left=-1, right=1):
        """Annular sector between radii r0 < r1 (r0 = 0 gives the full wedge)."""
        al, ar = self.half * left, self.half * right
        p = lambda r, a: (self.cx + r * math.sin(a), APEX_Y - r * math.cos(a))
        o1, o2 = p(r1, al), p(r1, ar)
        d = "M%s %s A%s %s 0 0 1 %s %s" % (num(o1[0]), num(o1[1]), num(r1), num(r1), num(o2[0]), num(o2[1]))
        if r0 <= 0:
            return d + " L%s %s Z" % (num(self.cx), num(APEX_Y))
        i2, i1 = p(r0, ar), p(r0, al)
        return d + " L%s %s A%s %s 0 0 0 %s %s Z" % (num(i2[0]), num(i2[1]), num(r0), num(r0),
                                                    num(i1[0]), num(i1[1]))

    def half_width(self, r):
        """Distance from the axis to an edge, measured square to the axis at radius r."""
        return r * math.tan(self.half)


def wedge_base(svg, wd, inner, outer, band_dark, band_light):
    """The common body: a radial fill and the darker band along the rim."""
    fill = svg.rad(wd.cx, APEX_Y, R_OUT, [(0, inner), (0.55, mix(inner, outer, 0.55)), (1, outer)])
    svg.add(path(wd.sector_d(0, R_OUT), fill=fill))
    band = svg.rad(wd.cx, APEX_Y, R_OUT, [(0, band_light), (BAND_IN / R_OUT, band_light),
                                             (1, band_dark)])
    svg.add(path(wd.sector_d(BAND_IN, R_OUT), fill=band))
    # a thin shade just inside the band and a light line on its edge give it depth
    svg.add(path(wd.sector_d(BAND_IN - 7, BAND_IN), fill=band_dark, fill_opacity=0.18))
    a1, a2 = wd.at(BAND_IN, -1), wd.at(BAND_IN, 1)
    svg.add(path("M%s %s A%s %s 0 0 1 %s %s" % (num(a1[0]), num(a1[1]), BAND_IN, BAND_IN, num(a2[0]), num(a2[1])),
                 fill="none", stroke=WHITE, stroke_width=2.5, stroke_opacity=0.55))


def wedge_edges(svg, wd, color=WHITE, width=None):
    if width is None:
        width = 3 if wd.angle <= 8 else 4
    l, r = wd.at(R_OUT + 2, -1), wd.at(R_OUT + 2, 1)
    d = "M%s %s L%s %s L%s %s" % (num(l[0]), num(l[1]), num(wd.cx), num(APEX_Y), num(r[0]), num(r[1]))
    svg.add(path(d, fill="none", stroke=color, stroke_width=width, stroke_linejoin="miter"))


CASH_COLOURS = {
    1: (24, "#FF5215"), 2: (16, "#005DCC"), 3: (16, "#669B00"), 20: (24, "#669B00"),
    4: (8, "#42408E"), 5: (8, "#005DCC"), 6: (8, "#D12824"), 7: (8, "#42408E"),
    8: (8, "#669B00"), 9: (8, "#FF5215"), 10: (8, "#943C96"), 11: (8, "#669B00"),
}


def make_cash_piece(angle, colour):
    wd = Wedge(angle)
    svg = Svg(wd.w, 762)
    wedge_base(svg, wd, lighter(colour, 0.52), lighter(colour, 0.22), darker(colour, 0.42), colour)
    # a soft light stripe along each edge keeps neighbouring pieces apart
    for side in (-1, 1):
        p0 = wd.at(HUB_R, side)
        p1 = wd.at(BAND_IN - 7, side)
        svg.add(path(poly_d([p0, p1], close=False), stroke=WHITE, stroke_width=10 if angle > 8 else 6,
                     stroke_opacity=0.16, fill="none"))
    wedge_edges(svg, wd)
    return svg


def make_minus_piece():
    wd = Wedge(24)
    svg = Svg(wd.w, 762)
    wedge_base(svg, wd, "#6E4A4D", "#4A2A2E", "#2A1517", "#5A2F33")
    cx, cy = wd.axis(694)
    # the mark: a white bar on a dark plate, above the amount the game writes
    svg.add(rect(cx - 78, cy - 18, 156, 42, rx=21, fill="#000000", fill_opacity=0.25))
    svg.add(rect(cx - 76, cy - 20, 152, 40, rx=20, fill=INK))
    grad = svg.lin(0, cy - 14, 0, cy + 14, [(0, "#FFFFFF"), (1, "#FFD9D4")])
    svg.add(rect(cx - 70, cy - 14, 140, 28, rx=14, fill=grad))
    svg.add(rect(cx - 58, cy - 9, 76, 6, rx=3, fill=WHITE, fill_opacity=0.9))
    wedge_edges(svg, wd)
    return svg


def make_half_piece():
    wd = Wedge(16)
    svg = Svg(wd.w, 762)
    left, right = "#0E8C9A", "#4CCFD6"
    for side, col in ((-1, left), (1, right)):
        fill = svg.rad(wd.cx, APEX_Y, R_OUT, [(0, lighter(col, 0.35)), (1, col)])
        a, b = (-1, 0) if side < 0 else (0, 1)
        svg.add(path(wd.sector_d(0, R_OUT, a, b), fill=fill))
        band = svg.rad(wd.cx, APEX_Y, R_OUT, [(0, darker(col, 0.15)), (BAND_IN / R_OUT, darker(col, 0.15)),
                                                 (1, darker(col, 0.45))])
        svg.add(path(wd.sector_d(BAND_IN, R_OUT, a, b), fill=band))
    a1, a2 = wd.at(BAND_IN, -1), wd.at(BAND_IN, 1)
    svg.add(path("M%s %s A%s %s 0 0 1 %s %s" % (num(a1[0]), num(a1[1]), BAND_IN, BAND_IN, num(a2[0]), num(a2[1])),
                 fill="none", stroke=WHITE, stroke_width=2.5, stroke_opacity=0.55))
    # the split line down the axis
    svg.add(path(poly_d([wd.axis(HUB_R), wd.axis(BAND_IN)], close=False), stroke=WHITE, stroke_width=2,
                 stroke_opacity=0.6, fill="none"))
    # "1/2": a small one up left, a slash, a small two down right, sharing one outline
    cx, top = wd.cx, APEX_Y - 700
    s, sw, ow = 4.4, 10.0, 5.0
    slash = Glyph([[(0, 0), (6.4, 13)]])
    marks = [(slash, cx, top + 130, 10.0),
             (FONT["1"], cx - 30, top + 44, s),
             (FONT["2"], cx + 30, top + 130, s)]
    draw_glyphs(svg, marks, sw, WHITE, INK, ow, shadow=(INK, 0, 4, 0.35))
    wedge_edges(svg, wd)
    return svg


def stack_word(svg, wd, word, color, top_r=716, bottom_r=150, h_max=None, shadow=None):
    """Letters one under another along the axis, from top_r inward, as large as the
    wedge lets them be at every radius."""
    glyphs = [FONT[c] for c in word]
    if h_max is None:
        h_max = {8: 62, 16: 78, 24: 92}[wd.angle]
    edge_room = 6.0 if wd.angle > 8 else 4.0

    def layout(h):
        s, sw, gap = h / 10.0, h * 0.2, h * 0.26
        y = APEX_Y - top_r + sw / 2
        placed = []
        ok = True
        for g in glyphs:
            base = y + g.top * s
            bottom = base - g.bottom * s + sw / 2
            room = wd.half_width(APEX_Y - bottom)
            if (g.x1 - g.x0) * s / 2 + sw / 2 > room * 0.94 - edge_room:
                ok = False
            placed.append((g, base))
            y = bottom + gap
        if APEX_Y - (y - gap) < bottom_r:
            ok = False
        return ok, placed, s, sw

    lo, hi = 8.0, h_max
    if layout(hi)[0]:
        lo = hi
    else:
        for _ in range(40):
            mid = (lo + hi) / 2
            if layout(mid)[0]:
                lo = mid
            else:
                hi = mid
    _, placed, s, sw = layout(lo)
    for g, base in placed:
        draw_glyph(svg, g, wd.cx, base, s, sw, color, shadow=shadow)
    return lo


BANKRUPT = {"pl": "BANKRUT", "pt": "FALIU", "hr": "BANKROT", "ru": "БАНКРОТ"}
LOST_TURN = {"pl": "STOP", "pt": "PASSA", "hr": "STOP", "ru": "ПРОПУСК"}
LOST_TURN_THIN = {"pl": "STOP", "pt": "PASSA", "hr": "STOP", "ru": "ХОД"}
HINT = {"pl": "?", "pt": "?", "hr": "?", "ru": "?"}


def inner_lines(svg, wd, colour, opacity):
    """Thin lines running just inside both edges, from the hub to the rim band."""
    for side in (-1, 1):
        a = math.radians(side * (wd.angle / 2.0 - math.degrees(math.atan2(7, 400))))
        pts = [(wd.cx + r * math.sin(a), APEX_Y - r * math.cos(a)) for r in (HUB_R, BAND_IN - 8)]
        svg.add(path(poly_d(pts, close=False), stroke=colour, stroke_width=3, fill="none", stroke_opacity=opacity))


def make_bankrupt_piece(angle, word):
    wd = Wedge(angle)
    svg = Svg(wd.w, 762)
    wedge_base(svg, wd, "#3A3A44", "#111116", "#000000", "#2A2A33")
    inner_lines(svg, wd, "#E2342B", 0.85)
    stack_word(svg, wd, word, WHITE, shadow=("#E2342B", 0, 3, 0.9))
    wedge_edges(svg, wd)
    return svg


def make_lost_turn_piece(angle, word):
    wd = Wedge(angle)
    svg = Svg(wd.w, 762)
    wedge_base(svg, wd, "#FFFFFF", "#E6EBF2", "#8C99AD", "#C9D2DF")
    inner_lines(svg, wd, "#B9C3D3", 1.0)
    stack_word(svg, wd, word, "#22305E", shadow=("#9FB2D8", 0, 3, 0.8))
    wedge_edges(svg, wd, color="#9AA6B8", width=3)
    return svg


def bulb(svg, cx, cy, k=1.0):
    """A shining light bulb centred on its glass."""
    rays = []
    for i in range(7):
        a = math.radians(-90 + (i - 3) * 30)
        r0, r1 = 30 * k, 40 * k
        rays.append(poly_d([(cx + r0 * math.cos(a), cy + r0 * math.sin(a)),
                            (cx + r1 * math.cos(a), cy + r1 * math.sin(a))], close=False))
    svg.add(path(" ".join(rays), stroke="#FFFFFF", stroke_width=4.5 * k, stroke_linecap="round", fill="none"))
    svg.add(circle(cx, cy, 27 * k, fill="#FFFBE0", fill_opacity=0.45))
    glass = svg.rad(cx - 6 * k, cy - 8 * k, 24 * k, [(0, "#FFFFFF"), (0.5, "#FFF6B0"), (1, "#FFD23A")])
    pts = [(cx, cy - 22 * k), (cx + 15 * k, cy - 15 * k), (cx + 20 * k, cy - 1 * k), (cx + 14 * k, cy + 12 * k),
           (cx + 8 * k, cy + 21 * k), (cx - 8 * k, cy + 21 * k), (cx - 14 * k, cy + 12 * k),
           (cx - 20 * k, cy - 1 * k), (cx - 15 * k, cy - 15 * k)]
    svg.add(path(smooth_d(pts), fill=glass, stroke="#5A3A00", stroke_width=3.5 * k, stroke_linejoin="round"))
    svg.add(path(poly_d([(cx - 6 * k, cy + 14 * k), (cx - 3 * k, cy + 2 * k), (cx, cy + 8 * k),
                         (cx + 3 * k, cy + 2 * k), (cx + 6 * k, cy + 14 * k)], close=False),
                 stroke="#E08A00", stroke_width=2.2 * k, fill="none", stroke_linejoin="round"))
    svg.add(ellipse(cx - 8 * k, cy - 9 * k, 4.5 * k, 7 * k, fill=WHITE, fill_opacity=0.85,
                    transform="rotate(30 %s %s)" % (num(cx - 8 * k), num(cy - 9 * k))))
    base = svg.lin(0, cy + 21 * k, 0, cy + 33 * k, [(0, "#D9DEE8"), (1, "#8C96A8")])
    svg.add(rect(cx - 9 * k, cy + 21 * k, 18 * k, 12 * k, rx=3 * k, fill=base, stroke="#5A3A00",
                 stroke_width=3 * k))
    svg.add(path(poly_d([(cx - 8 * k, cy + 27 * k), (cx + 8 * k, cy + 27 * k)], close=False), stroke="#5A3A00",
                 stroke_width=2 * k, fill="none"))
    svg.add(path(poly_d([(cx - 4 * k, cy + 36 * k), (cx + 4 * k, cy + 36 * k)], close=False), stroke="#5A3A00",
                 stroke_width=4 * k, stroke_linecap="round", fill="none"))


def make_hint_piece(word):
    wd = Wedge(8)
    svg = Svg(wd.w, 762)
    wedge_base(svg, wd, "#FFE58A", "#F5B400", "#A86A00", "#E39A00")
    bx, by = wd.axis(668)
    bulb(svg, bx, by, 1.0)
    stack_word(svg, wd, word, "#5A3300", top_r=598, h_max=52, shadow=("#FFF3C4", 0, 2.5, 0.9))
    wedge_edges(svg, wd)
    return svg


# ---------------------------------------------------------------------------
# Value digits, hub, pointer, rim and pegs.


def make_digit(ch):
    svg = Svg(56, 72)
    g = FONT[ch]
    sw, ow = 10.0, 4.5
    s = (72 - 2 * (sw / 2 + ow) - 2) / 10.0
    base = 35.2 + 5 * s
    draw_glyph(svg, g, 28, base, s, sw, WHITE, outline=INK, ow=ow, shadow=(INK, 0, 1.5, 0.35))
    return svg


def make_digit_back(ch):
    """The frame under a value digit: the digit's shape grown past its ink outline, in
    white so the game can tint it with the piece's colour. It lines up with the digit
    (the same box and strokes), so the digit stands in a band of its piece's colour."""
    svg = Svg(56, 72)
    g = FONT[ch]
    sw, ow = 10.0, 4.5
    s = (72 - 2 * (sw / 2 + ow) - 2) / 10.0
    base = 35.2 + 5 * s
    d, dots = glyph_paths(g, 28, base, s)
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    for width, op in ((sw + 2 * ow + 9, 0.55), (sw + 2 * ow + 5, None)):
        svg.add(group([path(d, stroke=WHITE, stroke_width=width, **common)] +
                      [circle(x, y, width * 0.62, fill=WHITE) for x, y in dots], opacity=op))
    return svg


def make_hub():
    svg = Svg(180, 180)
    c = 90
    ring = svg.rad(c, c, 88, [(0, "#FFF3B8"), (0.7, GOLD), (1, "#C77D00")], fx=70, fy=60)
    svg.add(circle(c, c, 86, fill=ring, stroke=GOLD_DARK, stroke_width=4))
    svg.add(circle(c, c, 74, fill="none", stroke="#FFF1A8", stroke_width=3, stroke_opacity=0.8))
    for i in range(12):
        a = math.radians(i * 30 + 15)
        x, y = c + 79 * math.cos(a), c + 79 * math.sin(a)
        svg.add(circle(x, y, 4, fill="#FFFBE6", stroke=GOLD_DARK, stroke_width=1.5))
    disc = svg.rad(c, c, 64, [(0, "#5FA8FF"), (0.65, BLUE), (1, NAVY)], fx=74, fy=66)
    svg.add(circle(c, c, 62, fill=disc, stroke=INK, stroke_width=4))
    # a five-point star in the middle
    pts = []
    for i in range(10):
        r = 34 if i % 2 == 0 else 15
        a = math.radians(-90 + i * 36)
        pts.append((c + r * math.cos(a), c + 2 + r * math.sin(a)))
    star = svg.lin(0, c - 34, 0, c + 34, [(0, "#FFF6C2"), (1, GOLD)])
    svg.add(path(poly_d(pts), fill=star, stroke=GOLD_DARK, stroke_width=3.5, stroke_linejoin="round"))
    gloss = svg.lin(0, c - 60, 0, c, [(0, WHITE, 0.55), (1, WHITE, 0)])
    svg.add(ellipse(c, c - 30, 44, 26, fill=gloss))
    return svg


def make_pointer():
    svg = Svg(120, 170)
    px, py, r = 60.0, 40.0, 34.0
    tip = (60.0, 163.0)
    d = math.hypot(tip[0] - px, tip[1] - py)
    phi = math.asin(r / d)
    # the two sides run from the tip to the tangent points on the round head
    def tangent(sgn):
        ang = math.atan2(tip[1] - py, tip[0] - px) + sgn * (math.pi / 2 + phi)
        return px + r * math.cos(ang), py + r * math.sin(ang)

    lt, rt = tangent(1), tangent(-1)
    if lt[0] > rt[0]:
        lt, rt = rt, lt
    body_d = "M%s %s L%s %s A%s %s 0 1 1 %s %s Z" % (num(tip[0]), num(tip[1]), num(lt[0]), num(lt[1]),
                                                       num(r), num(r), num(rt[0]), num(rt[1]))
    fill = svg.lin(26, 0, 94, 0, [(0, "#FF6B5E"), (0.5, "#E8322A"), (1, "#B3161A")])
    svg.add(path(body_d, fill="#000000", fill_opacity=0.18, transform="translate(3 4)"))
    svg.add(path(body_d, fill=fill, stroke="#6E0E12", stroke_width=5, stroke_linejoin="round"))
    # highlight along the left side
    hl = [(px - 22, py - 8), (px - 14, py + 40), (tip[0] - 2, tip[1] - 18)]
    svg.add(path(smooth_d(hl, close=False), stroke=WHITE, stroke_width=5, stroke_opacity=0.5,
                 stroke_linecap="round", fill="none"))
    pin = svg.rad(px - 3, py - 4, 14, [(0, "#FFFBE6"), (0.6, GOLD), (1, "#B87400")])
    svg.add(circle(px, py, 13, fill=pin, stroke=GOLD_DARK, stroke_width=3))
    svg.add(circle(px - 4, py - 4, 3.5, fill=WHITE, fill_opacity=0.9))
    return svg


def make_rim():
    svg = Svg(1560, 1560)
    c = 780
    svg.add(circle(c, c, 768, fill="none", stroke="#D48A12", stroke_width=24))
    svg.add(circle(c, c, 770, fill="none", stroke=GOLD, stroke_width=12))
    svg.add(circle(c, c, 773, fill="none", stroke=GOLD_LIGHT, stroke_width=4, stroke_opacity=0.9))
    svg.add(circle(c, c, 761.5, fill="none", stroke="#A86400", stroke_width=3, stroke_opacity=0.7))
    svg.add(circle(c, c, 779, fill="none", stroke=GOLD_DARK, stroke_width=2))
    svg.add(circle(c, c, 757, fill="none", stroke=GOLD_DARK, stroke_width=2))
    glow, core = [], []
    for i in range(72):
        a = math.radians(i * 5 + 2.5)
        x, y = c + 768 * math.cos(a), c + 768 * math.sin(a)
        glow.append(circle(x, y, 8, fill="#FFF8D0", fill_opacity=0.45))
        core.append(circle(x, y, 4.5, fill=WHITE, stroke="#E8A317", stroke_width=1.2))
    svg.add(group(glow))
    svg.add(group(core))
    return svg


def make_peg():
    svg = Svg(24, 24)
    fill = svg.rad(9, 8, 12, [(0, "#FFFFFF"), (0.55, "#FFF2C2"), (1, "#E0A526")])
    svg.add(circle(12, 13, 10, fill="#000000", fill_opacity=0.25))
    svg.add(circle(12, 12, 9.5, fill=fill, stroke=GOLD_DARK, stroke_width=2))
    svg.add(circle(9, 9, 2.5, fill=WHITE))
    return svg


# ---------------------------------------------------------------------------
# Player portraits: a cartoon bust on a soft background. The game cuts the picture
# into a disc, so the face stays well inside the middle.

P = 256
CX = 128
OUT = "#2B2240"  # outline ink of the portraits
OW = 4.0


class Face:
    """Shape of one head; the features are placed from it."""

    def __init__(self, hw=46, top=52, mid=108, chin=168, jaw=0.62):
        self.hw, self.top, self.mid, self.chin, self.jaw = hw, top, mid, chin, jaw
        self.eye_y = mid + 6
        self.eye_dx = round(hw * 0.37, 1)

    def d(self):
        cx, hw, top, my, chin, jaw = CX, self.hw, self.top, self.mid, self.chin, self.jaw
        v = [cx - hw, my, cx - hw, my - 0.55 * (my - top), cx - 0.55 * hw, top, cx, top,
             cx + 0.55 * hw, top, cx + hw, my - 0.55 * (my - top), cx + hw, my,
             cx + hw, my + 0.62 * (chin - my), cx + jaw * hw, chin, cx, chin,
             cx - jaw * hw, chin, cx - hw, my + 0.62 * (chin - my), cx - hw, my]
        v = [num(x) for x in v]
        return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s "
                "C%s %s %s %s %s %s Z" % tuple(v))


def outlined(svg, d, fill, width=OW, **kw):
    svg.add(path(d, fill=fill, stroke=OUT, stroke_width=width, stroke_linejoin="round", **kw))


def blob(svg, circles, fill, grow=OW / 2):
    """Overlapping circles as one shape with a single outline around the union."""
    svg.add(group([circle(x, y, r + grow, fill=OUT) for x, y, r in circles]))
    svg.add(group([circle(x, y, r - grow * 0.15, fill=fill) for x, y, r in circles]))


def band(svg, d, colour, width):
    """A thick stroked band with an outline on both sides."""
    svg.add(path(d, fill="none", stroke=OUT, stroke_width=width + 2 * OW * 0.9, stroke_linecap="round",
                 stroke_linejoin="round"))
    svg.add(path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round"))


def shine(svg, d, width=5, opacity=0.35):
    svg.add(path(d, fill="none", stroke=WHITE, stroke_width=width, stroke_opacity=opacity,
                 stroke_linecap="round"))


def background(svg, colour):
    fill = svg.rad(CX, 100, 190, [(0, lighter(colour, 0.55)), (0.6, colour), (1, darker(colour, 0.08))])
    svg.add(rect(0, 0, P, P, fill=fill))
    # two soft rings give the backdrop a little life without crowding the face
    svg.add(circle(CX, 118, 104, fill="none", stroke=WHITE, stroke_width=14, stroke_opacity=0.22))
    svg.add(circle(CX, 118, 80, fill=WHITE, fill_opacity=0.12))


# -- clothes ---------------------------------------------------------------


def shoulders_d(neck=206):
    return ("M10 256 L12 238 C14 210 42 196 80 189 L104 187 Q128 %s 152 187 L176 189 "
            "C214 196 242 210 244 238 L246 256 Z" % neck)


def shoulder_x(y):
    """Left edge of the shoulders at height y (the outline is mirrored on the right)."""
    if y >= 238:
        return 12 - 2 * (y - 238) / 18.0
    p0, p1, p2, p3 = (12, 238), (14, 210), (42, 196), (80, 189)
    best = None
    for i in range(201):
        t = i / 200.0
        u = 1 - t
        bx = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
        by = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
        if best is None or abs(by - y) < best[0]:
            best = (abs(by - y), bx)
    return best[1]


def neck(svg, skin):
    shade = darker(skin, 0.12)
    outlined(svg, "M110 146 L109 196 L147 196 L146 146 Z", shade)
    svg.add(path("M110 160 Q128 174 146 160 L146 150 L110 150 Z", fill=darker(skin, 0.22), fill_opacity=0.6))


def clothes(svg, p):
    c = p["wear"]
    style = p.get("top", "crew")
    fill = svg.lin(0, 186, 0, 256, [(0, lighter(c, 0.18)), (1, darker(c, 0.1))])
    if style == "hoodie":
        outlined(svg, "M70 200 C74 172 100 166 128 166 C156 166 182 172 186 200 Z", darker(c, 0.25))
    neck(svg, p["skin"])
    if style == "turtle":
        outlined(svg, shoulders_d(196), fill)
        outlined(svg, "M106 200 L107 160 Q128 168 149 160 L150 200 Q128 208 106 200 Z", lighter(c, 0.1))
        for y in (172, 182, 192):
            svg.add(path("M109 %d Q128 %d 147 %d" % (y, y + 6, y), fill="none", stroke=darker(c, 0.3),
                         stroke_width=2.5, stroke_linecap="round"))
        return
    if style == "vneck":
        outlined(svg, "M10 256 L12 238 C14 210 42 196 80 189 L104 187 L128 224 L152 187 L176 189 "
                      "C214 196 242 210 244 238 L246 256 Z", fill)
        svg.add(path("M104 188 L128 224 L152 188", fill="none", stroke=darker(c, 0.3), stroke_width=5,
                     stroke_linejoin="round"))
    elif style == "jacket":
        outlined(svg, shoulders_d(206), fill)
        outlined(svg, "M104 187 Q128 206 152 187 L140 236 L116 236 Z", p.get("shirt", WHITE))
        tie = p.get("tie")
        if tie:
            outlined(svg, "M122 199 L134 199 L131 207 L136 240 L128 250 L120 240 L125 207 Z", tie, width=3)
        lap = darker(c, 0.25)
        outlined(svg, "M104 187 L92 196 L108 214 L100 224 L120 250 L116 236 Z", lap, width=3)
        outlined(svg, "M152 187 L164 196 L148 214 L156 224 L136 250 L140 236 Z", lap, width=3)
    else:
        outlined(svg, shoulders_d(206), fill)
        svg.add(path("M104 189 Q128 208 152 189", fill="none", stroke=darker(c, 0.3), stroke_width=6,
                     stroke_linecap="round"))
    if style == "collar":
        col = p.get("shirt", WHITE)
        outlined(svg, "M104 186 L126 204 L114 218 L96 194 Z", col, width=3)
        outlined(svg, "M152 186 L130 204 L142 218 L160 194 Z", col, width=3)
        for y in (222, 240):
            svg.add(circle(128, y, 3, fill=darker(c, 0.35)))
    if style == "hoodie":
        # drawstrings, splaying a little outward
        for x, end in ((116, 114), (140, 142)):
            svg.add(path("M%d 204 L%d 236" % (x, end), stroke=WHITE, stroke_width=4,
                         stroke_linecap="round", fill="none"))
            svg.add(circle(end, 238, 3.5, fill=WHITE, stroke=OUT, stroke_width=1.5))
    if style == "stripes":
        for y in (214, 230, 246):
            x = shoulder_x(y) + 3
            svg.add(path("M%s %d L%s %d" % (num(x), y, num(P - x), y), stroke=p.get("stripe", NAVY),
                         stroke_width=7, stroke_opacity=0.85, fill="none"))
        outlined(svg, shoulders_d(206), "none")
    if style == "scarf":
        sc = p.get("scarf", RED)
        outlined(svg, "M92 186 C100 204 156 204 164 186 C170 194 168 206 160 212 C140 222 116 222 96 212 "
                      "C88 206 86 194 92 186 Z", sc)
        outlined(svg, "M140 210 L150 250 L132 252 L126 214 Z", darker(sc, 0.12))
        for y in (228, 240):
            svg.add(path("M131 %d L149 %d" % (y, y - 2), stroke=lighter(sc, 0.4), stroke_width=3, fill="none"))


# -- head ------------------------------------------------------------------


def ears(svg, f, skin):
    for s in (-1, 1):
        x = CX + s * (f.hw - 1)
        outlined(svg, path_ellipse(x, f.eye_y + 4, 9, 13), skin)
        svg.add(path("M%s %s Q%s %s %s %s" % (num(x + s * 1), num(f.eye_y - 3), num(x + s * 5), num(f.eye_y + 4),
                                                  num(x + s * 1), num(f.eye_y + 11)),
                     fill="none", stroke=darker(skin, 0.25), stroke_width=2.5, stroke_linecap="round"))


def path_ellipse(cx, cy, rx, ry):
    return ("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z"
            % (num(cx - rx), num(cy), num(rx), num(ry), num(cx + rx), num(cy), num(rx), num(ry),
               num(cx - rx), num(cy)))


def head(svg, f, skin):
    fill = svg.rad(CX - 12, f.mid - 18, 90, [(0, lighter(skin, 0.18)), (0.7, skin), (1, darker(skin, 0.08))])
    outlined(svg, f.d(), fill)


def eyes(svg, f, p):
    style = p.get("eyes", "dot")
    for s in (-1, 1):
        x, y = CX + s * f.eye_dx, f.eye_y
        if style == "happy":
            svg.add(path("M%s %s Q%s %s %s %s" % (num(x - 6), num(y + 2), num(x), num(y - 6), num(x + 6), num(y + 2)),
                         fill="none", stroke=OUT, stroke_width=4, stroke_linecap="round"))
            continue
        svg.add(ellipse(x, y, 5.2, 6.6, fill=OUT))
        svg.add(circle(x + 1.8, y - 2.4, 1.9, fill=WHITE))
        if style == "lash":
            svg.add(path("M%s %s L%s %s M%s %s L%s %s" % (
                num(x + s * 4), num(y - 5), num(x + s * 8.5), num(y - 8.5),
                num(x + s * 5.2), num(y - 1.5), num(x + s * 9.5), num(y - 3.2)),
                stroke=OUT, stroke_width=2.6, stroke_linecap="round", fill="none"))


def brows(svg, f, p):
    style = p.get("brows", "arch")
    col = p.get("brow", darker(p["hair"], 0.15))
    y = f.eye_y - 15
    for s in (-1, 1):
        x = CX + s * f.eye_dx
        if style == "flat":
            d = "M%s %s L%s %s" % (num(x - s * 7), num(y + 1), num(x + s * 7), num(y - 1))
            w = 4.5
        elif style == "thick":
            d = "M%s %s Q%s %s %s %s" % (num(x - s * 8), num(y + 2), num(x), num(y - 3), num(x + s * 8), num(y))
            w = 6
        elif style == "raised":
            d = "M%s %s Q%s %s %s %s" % (num(x - s * 7), num(y), num(x), num(y - 7), num(x + s * 7), num(y - 1))
            w = 3.6
        else:
            d = "M%s %s Q%s %s %s %s" % (num(x - s * 7), num(y + 1), num(x), num(y - 4), num(x + s * 7), num(y + 1))
            w = 3.8
        svg.add(path(d, fill="none", stroke=col, stroke_width=w, stroke_linecap="round"))


def nose(svg, f, p):
    skin = p["skin"]
    y = f.eye_y + 14
    style = p.get("nose", "u")
    if style == "round":
        svg.add(ellipse(CX, y, 6.5, 4.8, fill=darker(skin, 0.14)))
        svg.add(circle(CX - 2, y - 1.5, 1.8, fill=WHITE, fill_opacity=0.5))
    elif style == "side":
        svg.add(path("M%s %s Q%s %s %s %s" % (num(CX + 1), num(y - 12), num(CX - 7), num(y + 2), num(CX + 3), num(y + 3)),
                     fill="none", stroke=darker(skin, 0.32), stroke_width=3, stroke_linecap="round"))
    else:
        svg.add(path("M%s %s Q%s %s %s %s" % (num(CX - 5), num(y), num(CX), num(y + 5), num(CX + 5), num(y)),
                     fill="none", stroke=darker(skin, 0.32), stroke_width=3.2, stroke_linecap="round"))


def mouth(svg, f, p):
    y = f.eye_y + 30
    style = p.get("mouth", "smile")
    if style == "grin":
        outlined(svg, "M%d %d Q128 %d %d %d Z" % (CX - 15, y - 2, y + 22, CX + 15, y - 2), "#7A2230", width=3)
        svg.add(path("M%d %d L%d %d Q%d %d 128 %d Q%d %d %d %d Z" % (CX - 13, y - 0.5, CX + 13, y - 0.5,
                                                                    CX + 11, y + 4, y + 4.5, CX - 11, y + 4,
                                                                    CX - 13, y - 0.5), fill=WHITE))
        svg.add(ellipse(CX, y + 12, 6.5, 3, fill="#E8697B"))
    elif style == "lips":
        col = p.get("lip", "#D9546A")
        svg.add(path("M%d %d Q128 %d %d %d Q128 %d %d %d Z" % (CX - 13, y - 1, y + 15, CX + 13, y - 1, y + 4,
                                                              CX - 13, y - 1),
                     fill=col, stroke=darker(col, 0.35), stroke_width=2.5, stroke_linejoin="round"))
        svg.add(path("M%d %d Q128 %d %d %d" % (CX - 6, y + 7, y + 10, CX + 6, y + 7), fill="none",
                     stroke=WHITE, stroke_width=2, stroke_opacity=0.5, stroke_linecap="round"))
    elif style == "open":
        outlined(svg, "M%d %d Q128 %d %d %d Q128 %d %d %d Z" % (CX - 11, y, y + 16, CX + 11, y, y + 3,
                                                               CX - 11, y), "#7A2230", width=3)
        svg.add(ellipse(CX, y + 8.5, 5, 2.5, fill="#E8697B"))
    else:
        svg.add(path("M%d %d Q128 %d %d %d" % (CX - 13, y, y + 12, CX + 13, y), fill="none", stroke=OUT,
                     stroke_width=3.8, stroke_linecap="round"))
        for s in (-1, 1):
            svg.add(path("M%d %d L%d %d" % (CX + s * 12, y - 3, CX + s * 14, y + 1), stroke=OUT,
                         stroke_width=2.5, stroke_linecap="round", fill="none"))


def cheeks(svg, f, p):
    for s in (-1, 1):
        svg.add(ellipse(CX + s * (f.eye_dx + 10), f.eye_y + 19, 8, 5, fill="#FF6F86",
                        fill_opacity=p.get("blush", 0.3)))
    if p.get("freckles"):
        for s in (-1, 1):
            for dx, dy in ((4, -2), (9, 1), (6, 5), (12, -3)):
                svg.add(circle(CX + s * (f.eye_dx + dx), f.eye_y + 13 + dy, 1.3, fill=darker(p["skin"], 0.4)))


def beard(svg, f, p, kind):
    col = p.get("beard_col", p["hair"])
    my, hw, chin = f.mid, f.hw, f.chin
    if kind == "full":
        d = ("M%s %s C%s %s %s %s 128 %s C%s %s %s %s %s %s C%s %s %s %s 128 %s C%s %s %s %s %s %s Z"
             % tuple(num(v) for v in (CX - hw + 1, my + 14,
                                      CX - hw + 2, chin - 8, CX - 30, chin + 16, chin + 16,
                                      CX + 30, chin + 16, CX + hw - 2, chin - 8, CX + hw - 1, my + 14,
                                      CX + hw - 8, my + 32, CX + 24, my + 30, my + 28,
                                      CX - 24, my + 30, CX - hw + 8, my + 32, CX - hw + 1, my + 14)))
        outlined(svg, d, col)
        shine(svg, "M%d %d Q%d %d %d %d" % (CX - 30, chin - 14, CX - 20, chin + 2, CX - 6, chin + 8), 4, 0.25)
        svg.add(path("M%d %d Q128 %d %d %d Q128 %d %d %d Z" % (CX - 14, my + 36, my + 52, CX + 14, my + 36,
                                                              my + 40, CX - 14, my + 36),
                     fill="#7A2230", stroke=OUT, stroke_width=3, stroke_linejoin="round"))
    elif kind == "stubble":
        d = ("M%s %s C%s %s %s %s 128 %s C%s %s %s %s %s %s C%s %s %s %s 128 %s C%s %s %s %s %s %s Z"
             % tuple(num(v) for v in (CX - hw + 3, my + 10,
                                      CX - hw + 4, chin - 10, CX - 26, chin - 1, chin - 1,
                                      CX + 26, chin - 1, CX + hw - 4, chin - 10, CX + hw - 3, my + 10,
                                      CX + hw - 12, my + 30, CX + 24, my + 26, my + 24,
                                      CX - 24, my + 26, CX - hw + 12, my + 30, CX - hw + 3, my + 10)))
        svg.add(path(d, fill=col, fill_opacity=0.28))
    elif kind == "goatee":
        outlined(svg, "M116 %d Q128 %d 140 %d Q138 %d 128 %d Q118 %d 116 %d Z"
                 % (chin - 12, chin - 16, chin - 12, chin + 2, chin + 8, chin + 2, chin - 12), col, width=3)


def moustache(svg, f, p):
    col = p.get("beard_col", p["hair"])
    y = f.eye_y + 24
    d = ("M128 %s C122 %s 108 %s 104 %s C112 %s 122 %s 128 %s C134 %s 144 %s 152 %s C148 %s 134 %s 128 %s Z"
         % tuple(num(v) for v in (y - 1, y - 6, y - 4, y + 6, y + 8, y + 4, y + 3, y + 4, y + 8, y + 6,
                                  y - 4, y - 6, y - 1)))
    outlined(svg, d, col, width=3)


def glasses(svg, f, p):
    col = p.get("frames", OUT)
    shape = p.get("glasses")
    y = f.eye_y
    parts = []
    for s in (-1, 1):
        x = CX + s * f.eye_dx
        if shape == "square":
            parts.append(rect(x - 13, y - 10, 26, 20, rx=5, fill=WHITE, fill_opacity=0.22,
                              stroke=col, stroke_width=3.6))
        else:
            parts.append(circle(x, y, 12.5, fill=WHITE, fill_opacity=0.22, stroke=col, stroke_width=3.6))
        parts.append(path("M%s %s L%s %s" % (num(x + s * 12.5), num(y - 3), num(CX + s * (f.hw - 1)), num(y - 6)),
                          stroke=col, stroke_width=3.2, stroke_linecap="round", fill="none"))
        parts.append(path("M%s %s L%s %s" % (num(x - 6), num(y - 4), num(x - 2), num(y - 7)), stroke=WHITE,
                          stroke_width=2.2, stroke_opacity=0.8, stroke_linecap="round", fill="none"))
    gap = f.eye_dx - 12.5
    parts.append(path("M%s %s Q128 %s %s %s" % (num(CX - gap), num(y - 2), num(y - 6), num(CX + gap), num(y - 2)),
                      stroke=col, stroke_width=3.2, fill="none", stroke_linecap="round"))
    svg.add(group(parts))


def earrings(svg, f, p):
    kind = p.get("earrings")
    col = p.get("earring_col", GOLD)
    for s in (-1, 1):
        x, y = CX + s * (f.hw - 1), f.eye_y + 17
        if kind == "hoop":
            svg.add(circle(x, y + 9, 8, fill="none", stroke=OUT, stroke_width=5.5))
            svg.add(circle(x, y + 9, 8, fill="none", stroke=col, stroke_width=3))
        else:
            svg.add(circle(x, y + 3, 4.2, fill=col, stroke=OUT, stroke_width=2))


# -- hair ------------------------------------------------------------------
# Each style has a back part (behind head and body) and a front part (over the
# forehead); cx is 128 and the head is about 92 wide.


def hair_shine(svg, d):
    shine(svg, d, 5, 0.3)


def h_crop(svg, p, f, layer):
    if layer != "front":
        return
    c = p["hair"]
    outlined(svg, "M80 104 C76 62 96 38 128 38 C160 38 180 62 176 104 C173 94 169 86 163 80 "
                  "C150 74 140 80 128 76 C116 80 106 74 93 80 C87 86 83 94 80 104 Z", c)
    hair_shine(svg, "M100 54 Q114 46 130 46")


def h_swoop(svg, p, f, layer):
    if layer != "front":
        return
    c = p["hair"]
    outlined(svg, "M79 108 C70 60 96 30 134 32 C172 34 188 64 178 108 C176 96 172 86 166 80 "
                  "C152 82 138 78 126 68 C116 80 100 88 86 88 C82 94 80 100 79 108 Z", c)
    hair_shine(svg, "M108 46 Q130 36 154 44")
    svg.add(path("M126 68 Q140 56 160 56", fill="none", stroke=darker(c, 0.35), stroke_width=3,
                 stroke_linecap="round"))


def curls_ring(cx, cy, rx, ry, a0, a1, n, r):
    out = []
    for i in range(n):
        a = math.radians(a0 + (a1 - a0) * i / (n - 1))
        out.append((cx + rx * math.cos(a), cy - ry * math.sin(a), r))
    return out


def h_curly(svg, p, f, layer):
    if layer != "front":
        return
    c = p["hair"]
    cs = curls_ring(128, 90, 46, 44, 175, 5, 9, 14) + [(128, 62, 30), (104, 70, 20), (152, 70, 20)]
    cs += [(92, 82, 13), (112, 80, 13), (130, 80, 13), (148, 80, 13), (164, 84, 12)]
    blob(svg, cs, c)
    for x, y, r in cs[:9]:
        svg.add(path("M%s %s Q%s %s %s %s" % (num(x - r * 0.5), num(y - r * 0.1), num(x), num(y - r * 0.6),
                                                  num(x + r * 0.5), num(y - r * 0.1)),
                     fill="none", stroke=lighter(c, 0.35), stroke_width=2.5, stroke_linecap="round"))


def h_bald(svg, p, f, layer):
    if layer != "front":
        return
    c = p["hair"]
    for s in (-1, 1):
        pts = [(CX + s * 47, 118), (CX + s * 49, 96), (CX + s * 44, 82), (CX + s * 38, 80), (CX + s * 40, 96),
               (CX + s * 40, 116)]
        outlined(svg, smooth_d(pts), c)
    svg.add(ellipse(110, 66, 14, 6, fill=WHITE, fill_opacity=0.4, transform="rotate(-25 110 66)"))


def h_spiky(svg, p, f, layer):
    if layer != "front":
        return
    c = p["hair"]
    pts = [(80, 104), (76, 78), (70, 62), (88, 62), (86, 44), (104, 48), (110, 28), (124, 42), (138, 26),
           (146, 44), (164, 34), (164, 54), (184, 58), (176, 78), (176, 104), (170, 90), (160, 80),
           (150, 86), (140, 76), (128, 84), (116, 76), (106, 86), (96, 78), (86, 90)]
    outlined(svg, poly_d(pts), c)
    hair_shine(svg, "M104 54 L112 40 M130 48 L138 36")


def h_beanie(svg, p, f, layer):
    if layer != "front":
        return
    c = p["hair"]
    hat = p.get("hat", ORANGE)
    for s in (-1, 1):
        outlined(svg, smooth_d([(CX + s * 46, 118), (CX + s * 48, 96), (CX + s * 40, 88), (CX + s * 40, 112)]), c)
    blob(svg, [(128, 22, 12), (119, 18, 8), (137, 18, 8), (128, 12, 8)], lighter(hat, 0.5))
    fill = svg.lin(0, 22, 0, 86, [(0, lighter(hat, 0.25)), (1, hat)])
    outlined(svg, "M79 90 C76 42 100 22 128 22 C156 22 180 42 177 90 Z", fill)
    hair_shine(svg, "M98 46 Q110 34 126 31")
    outlined(svg, "M74 76 C110 70 146 70 182 76 L182 98 C146 92 110 92 74 98 Z", darker(hat, 0.12))
    for x in range(84, 178, 10):
        svg.add(path("M%d 78 L%d 94" % (x, x), stroke=darker(hat, 0.35), stroke_width=2.2,
                     stroke_opacity=0.7, fill="none"))


def h_cap(svg, p, f, layer):
    if layer != "front":
        return
    c = p["hair"]
    hat = p.get("hat", BLUE)
    for s in (-1, 1):
        outlined(svg, smooth_d([(CX + s * 46, 116), (CX + s * 48, 96), (CX + s * 40, 90), (CX + s * 40, 112)]), c)
    fill = svg.lin(0, 28, 0, 92, [(0, lighter(hat, 0.25)), (1, hat)])
    outlined(svg, "M80 94 C76 46 100 28 128 28 C156 28 180 46 176 94 Z", fill)
    svg.add(path("M128 30 L128 80 M104 38 Q96 60 98 86 M152 38 Q160 60 158 86", fill="none",
                 stroke=darker(hat, 0.3), stroke_width=2.5))
    svg.add(circle(128, 30, 5, fill=darker(hat, 0.2), stroke=OUT, stroke_width=2.5))
    outlined(svg, "M72 92 C100 80 156 80 184 92 C190 98 188 104 180 106 C150 98 106 98 76 106 "
                  "C68 104 66 98 72 92 Z", darker(hat, 0.18))
    # badge on the front panel
    pts = []
    for i in range(10):
        r = 11 if i % 2 == 0 else 5
        a = math.radians(-90 + i * 36)
        pts.append((128 + r * math.cos(a), 62 + r * math.sin(a)))
    svg.add(path(poly_d(pts), fill=WHITE, stroke=OUT, stroke_width=2, stroke_linejoin="round"))
    hair_shine(svg, "M96 52 Q104 40 118 36")


def h_afro(svg, p, f, layer):
    c = p["hair"]
    if layer == "back":
        cs = curls_ring(128, 92, 62, 58, 200, -20, 13, 20) + [(128, 80, 56)]
        blob(svg, cs, c)
        return
    cs = curls_ring(128, 100, 45, 26, 172, 8, 9, 10) + [(112, 72, 14), (144, 72, 14), (128, 68, 14)]
    blob(svg, cs, c)
    hair_shine(svg, "M96 44 Q112 32 132 32")


def h_slick(svg, p, f, layer):
    if layer != "front":
        return
    c = p["hair"]
    outlined(svg, "M80 102 C76 58 100 36 130 36 C162 36 180 58 176 102 C174 92 170 82 164 76 "
                  "C144 64 112 64 92 76 C86 82 82 92 80 102 Z", c)
    for d in ("M100 66 Q116 50 142 48", "M112 64 Q130 54 158 58", "M96 56 Q112 42 134 42"):
        svg.add(path(d, fill="none", stroke=lighter(c, 0.35), stroke_width=2.8, stroke_linecap="round"))


def h_topknot(svg, p, f, layer):
    if layer != "front":
        return
    c = p["hair"]
    blob(svg, [(128, 30, 15), (120, 32, 9), (136, 32, 9)], c)
    svg.add(path("M116 42 Q128 48 140 42", fill="none", stroke=darker(c, 0.4), stroke_width=4, stroke_linecap="round"))
    outlined(svg, "M80 106 C76 64 98 42 128 42 C158 42 180 64 176 106 C172 94 168 86 162 80 "
                  "C146 72 112 72 94 80 C88 86 84 94 80 106 Z", c)
    for d in ("M96 70 Q108 52 124 46", "M160 70 Q148 52 132 46"):
        svg.add(path(d, fill="none", stroke=lighter(c, 0.3), stroke_width=2.6, stroke_linecap="round"))


def h_long(svg, p, f, layer):
    c = p["hair"]
    if layer == "back":
        outlined(svg, "M76 100 C70 48 100 30 128 30 C156 30 186 48 180 100 L184 198 C170 212 150 212 140 204 "
                      "L116 204 C106 212 86 212 72 198 Z", darker(c, 0.1))
        return
    outlined(svg, "M80 108 C76 60 100 38 128 38 C156 38 180 60 176 108 C173 100 171 94 169 86 "
                  "C160 90 150 86 146 84 C138 90 124 88 118 84 C108 90 96 88 88 86 C85 94 83 100 80 108 Z", c)
    for s in (-1, 1):
        pts = [(CX + s * 48, 92), (CX + s * 52, 130), (CX + s * 56, 176), (CX + s * 62, 200),
               (CX + s * 48, 198), (CX + s * 42, 160), (CX + s * 40, 120), (CX + s * 41, 96)]
        outlined(svg, smooth_d(pts), c)
    hair_shine(svg, "M100 52 Q114 44 132 44")


def h_bob(svg, p, f, layer):
    c = p["hair"]
    if layer == "back":
        outlined(svg, "M72 152 C62 80 90 34 128 34 C166 34 194 80 184 152 C176 162 164 162 156 156 "
                      "L100 156 C92 162 80 162 72 152 Z", darker(c, 0.1))
        return
    outlined(svg, "M80 116 C74 64 100 40 128 40 C162 40 184 66 178 124 C172 104 166 88 154 76 "
                  "C136 88 110 92 90 92 C86 98 82 106 80 116 Z", c)
    for s in (-1, 1):
        x = CX + s * 45
        outlined(svg, smooth_d([(x, 96), (x + s * 10, 128), (x + s * 12, 154), (x - s * 2, 158), (x - s * 4, 122)]), c)
    hair_shine(svg, "M98 56 Q116 44 140 46")


def h_highbun(svg, p, f, layer):
    c = p["hair"]
    if layer == "back":
        blob(svg, [(128, 31, 19)], c)
        svg.add(path("M114 26 Q128 17 142 26", fill="none", stroke=lighter(c, 0.35), stroke_width=3,
                     stroke_linecap="round"))
        return
    outlined(svg, "M80 106 C76 60 100 42 128 42 C156 42 180 60 176 106 C170 84 156 72 128 72 C100 72 86 84 80 106 Z", c)
    band(svg, "M114 44 Q128 38 142 44", p.get("tie", PURPLE), 5)
    hair_shine(svg, "M96 62 Q108 50 124 48")


def h_ponytail(svg, p, f, layer):
    c = p["hair"]
    if layer == "back":
        outlined(svg, smooth_d([(150, 44), (188, 52), (204, 92), (198, 140), (182, 178), (170, 190),
                                (174, 150), (172, 112), (160, 80)]), darker(c, 0.05))
        hair_shine(svg, "M190 80 Q198 110 190 150")
        return
    outlined(svg, "M80 108 C74 62 100 38 130 38 C162 38 182 62 176 106 C172 94 168 86 162 80 "
                  "C144 86 118 84 104 72 C96 84 90 94 80 108 Z", c)
    band(svg, "M166 46 L172 54", p.get("tie", PINK), 7)
    hair_shine(svg, "M108 50 Q124 42 146 46")


def h_curlylong(svg, p, f, layer):
    c = p["hair"]
    if layer == "back":
        cs = curls_ring(128, 96, 58, 58, 190, -10, 11, 18)
        for s in (-1, 1):
            cs += [(CX + s * 58, 130, 17), (CX + s * 62, 154, 16), (CX + s * 58, 178, 15), (CX + s * 46, 196, 14),
                   (CX + s * 48, 150, 16)]
        cs += [(128, 78, 54)]
        blob(svg, cs, darker(c, 0.08))
        return
    cs = curls_ring(128, 92, 44, 42, 176, 4, 9, 12) + [(128, 64, 28), (104, 72, 18), (152, 72, 18)]
    cs += [(90, 94, 11), (166, 94, 11)]
    blob(svg, cs, c)
    for x, y, r in cs[:9]:
        svg.add(path("M%s %s Q%s %s %s %s" % (num(x - r * 0.5), num(y), num(x), num(y - r * 0.6),
                                                  num(x + r * 0.5), num(y)),
                     fill="none", stroke=lighter(c, 0.3), stroke_width=2.4, stroke_linecap="round"))


def h_bigafro(svg, p, f, layer):
    c = p["hair"]
    if layer == "back":
        cs = curls_ring(128, 94, 68, 58, 205, -25, 15, 19) + [(128, 88, 62)]
        blob(svg, cs, c)
        return
    outlined(svg, "M82 102 C82 82 98 70 128 70 C158 70 174 82 174 102 C164 92 148 86 128 86 "
                  "C108 86 92 92 82 102 Z", c)
    band(svg, "M84 78 C100 62 156 62 172 78", p.get("hat", ORANGE), 10)
    hair_shine(svg, "M88 40 Q106 26 128 24")


def h_pixie(svg, p, f, layer):
    if layer != "front":
        return
    c = p["hair"]
    outlined(svg, "M80 110 C72 62 100 36 132 36 C166 38 184 66 176 104 C172 92 166 86 158 82 "
                  "L150 92 L146 82 C130 94 110 98 94 94 C88 100 84 104 80 110 Z", c)
    svg.add(path("M102 88 Q126 80 146 62", fill="none", stroke=darker(c, 0.3), stroke_width=2.6,
                 stroke_linecap="round"))
    hair_shine(svg, "M104 50 Q124 40 150 46")


def h_braids(svg, p, f, layer):
    c = p["hair"]
    if layer == "braids":
        for s in (-1, 1):
            links = [(CX + s * 48, 142 + i * 15) for i in range(6)]
            for i, (x, y) in enumerate(links):
                x += s * i * 1.5
                outlined(svg, path_ellipse(x, y, 9, 10), c if i % 2 == 0 else darker(c, 0.08), width=3)
            x, y = links[-1][0] + s * 9, links[-1][1] + 13
            svg.add(circle(x, y, 5, fill=p.get("tie", YELLOW), stroke=OUT, stroke_width=2.5))
        return
    if layer != "front":
        return
    outlined(svg, "M80 112 C74 62 100 40 128 40 C156 40 182 62 176 112 C172 90 160 72 128 68 "
                  "C96 72 84 90 80 112 Z", c)
    svg.add(path("M128 42 L128 68", stroke=darker(c, 0.4), stroke_width=3, fill="none"))
    for s in (-1, 1):
        outlined(svg, smooth_d([(CX + s * 46, 100), (CX + s * 54, 116), (CX + s * 52, 136), (CX + s * 42, 136),
                                (CX + s * 40, 112)]), c)
    hair_shine(svg, "M100 56 Q110 48 122 46")


def h_wavy(svg, p, f, layer):
    c = p["hair"]
    if layer == "back":
        pts = [(128, 30), (164, 36), (184, 70), (184, 110), (190, 140), (182, 168), (190, 186), (170, 192),
               (150, 182), (106, 182), (86, 192), (66, 186), (74, 168), (66, 140), (72, 110), (72, 70),
               (92, 36)]
        outlined(svg, smooth_d(pts), darker(c, 0.1))
        return
    outlined(svg, "M80 110 C74 64 100 40 128 40 C162 40 182 64 176 110 C170 96 162 86 152 80 "
                  "C140 90 120 94 108 86 C98 92 88 98 80 110 Z", c)
    for s in (-1, 1):
        outlined(svg, smooth_d([(CX + s * 46, 96), (CX + s * 54, 124), (CX + s * 48, 150), (CX + s * 58, 176),
                                (CX + s * 44, 172), (CX + s * 40, 140), (CX + s * 41, 110)]), c)
    # beret on top, tilted
    hat = p.get("hat", RED)
    fill = svg.rad(120, 30, 60, [(0, lighter(hat, 0.3)), (1, hat)])
    outlined(svg, path_ellipse(134, 40, 54, 20), fill, transform="rotate(-10 134 40)")
    svg.add(path("M146 22 L150 12", stroke=OUT, stroke_width=6, stroke_linecap="round", fill="none"))
    svg.add(path("M146 22 L150 12", stroke=darker(hat, 0.2), stroke_width=3, stroke_linecap="round", fill="none"))
    shine(svg, "M104 36 Q118 26 140 24", 4, 0.35)


def h_scarf(svg, p, f, layer):
    sc = p.get("hat", PURPLE)
    if layer == "back":
        fill = svg.lin(0, 20, 0, 230, [(0, lighter(sc, 0.2)), (1, darker(sc, 0.1))])
        outlined(svg, "M128 22 C186 22 200 80 192 134 C188 170 178 196 200 216 C170 232 86 232 56 216 "
                      "C78 196 68 170 64 134 C56 80 70 22 128 22 Z", fill)
        for x, y in ((92, 60), (164, 60), (80, 120), (176, 120), (86, 176), (170, 176), (128, 30)):
            svg.add(circle(x, y, 3.5, fill=lighter(sc, 0.55), fill_opacity=0.8))
        return
    band(svg, "M%d 126 C%d 70 100 52 128 52 C156 52 %d 70 %d 126" % (CX - 47, CX - 48, CX + 48, CX + 47),
         darker(sc, 0.12), 9)
    shine(svg, "M96 60 Q108 52 122 50", 3, 0.4)


PINK = "#F178B6"

HAIR = {
    "crop": h_crop, "swoop": h_swoop, "curly": h_curly, "bald": h_bald, "spiky": h_spiky,
    "beanie": h_beanie, "cap": h_cap, "afro": h_afro, "slick": h_slick, "topknot": h_topknot,
    "long": h_long, "bob": h_bob, "highbun": h_highbun, "ponytail": h_ponytail, "curlylong": h_curlylong,
    "bigafro": h_bigafro, "pixie": h_pixie, "braids": h_braids, "wavy": h_wavy, "scarf": h_scarf,
}

MEN = [
    dict(bg="#CFE3FF", skin="#F2C7A5", hair="#4A2C1A", style="crop", wear=BLUE, top="crew",
         mouth="grin", brows="flat", nose="u"),
    dict(bg="#FFE1C2", skin="#8D5524", hair="#1E1512", style="swoop", wear=ORANGE, top="collar",
         mouth="smile", brows="arch", nose="round"),
    dict(bg="#D4F2DE", skin="#EBB98F", hair="#D9622B", style="curly", wear=GREEN, top="hoodie",
         mouth="open", glasses="round", frames="#2B2240", freckles=True, brows="raised"),
    dict(bg="#E8D9FF", skin="#F6D2B8", hair="#A9A9B8", style="bald", wear=PURPLE, top="vneck",
         beard="full", brows="thick", nose="round", mouth="beard"),
    dict(bg="#FFF2B8", skin="#FFE0C7", hair="#E3B34C", style="spiky", wear=RED, top="crew",
         mouth="open", brows="raised", nose="side", beard="goatee"),
    dict(bg="#CFF4F2", skin="#C68642", hair="#2B1E16", style="beanie", hat="#FF8A00", wear="#4F5D75",
         top="turtle", mouth="smile", beard="stubble", brows="thick"),
    dict(bg="#FFD6DE", skin="#6B3E26", hair="#1A1210", style="cap", hat=BLUE, wear=YELLOW, top="crew",
         mouth="grin", eyes="happy", brows="arch", nose="round"),
    dict(bg="#E2F0C8", skin="#A8693F", hair="#2B1E16", style="afro", wear=PURPLE, top="collar",
         shirt="#F2C94C", mouth="smile", brows="thick", nose="u"),
    dict(bg="#D9E4F5", skin="#EDB98A", hair="#3A3636", style="slick", wear="#2C3E66", top="jacket",
         tie=RED, glasses="square", frames="#6B3A1E", moustache=True, brows="flat", mouth="smile",
         nose="side"),
    dict(bg="#FFE8CC", skin="#D99A6C", hair="#7B4A26", style="topknot", wear="#8A94A6", top="scarf",
         scarf=GREEN, beard="full", beard_col="#6A3E1F", mouth="beard", brows="arch"),
]

WOMEN = [
    dict(bg="#FFD6DE", skin="#FFE0C7", hair="#2B1E16", style="long", wear=BLUE, top="vneck",
         mouth="lips", eyes="lash", earrings="stud", brows="arch", blush=0.4),
    dict(bg="#CFE3FF", skin="#C68642", hair="#A0412D", style="bob", wear=ORANGE, top="collar",
         glasses="round", frames="#9B51E0", mouth="smile", eyes="lash", brows="arch"),
    dict(bg="#FFF2B8", skin="#8D5524", hair="#1E1512", style="highbun", wear=GREEN, top="crew",
         tie=YELLOW, mouth="grin", eyes="lash", earrings="hoop", brows="raised", nose="round"),
    dict(bg="#D4F2DE", skin="#F2C7A5", hair="#E3B34C", style="ponytail", wear=PURPLE, top="hoodie",
         tie=PINK, mouth="lips", eyes="lash", earrings="stud", earring_col="#56CCF2", brows="arch",
         freckles=True),
    dict(bg="#E8D9FF", skin="#E0AC69", hair="#5A3220", style="curlylong", wear=RED, top="vneck",
         mouth="grin", eyes="happy", brows="arch", nose="round"),
    dict(bg="#CFF4F2", skin="#6B3E26", hair="#1A1210", style="bigafro", hat=ORANGE, wear=BLUE,
         top="crew", mouth="lips", lip="#B8324F", eyes="lash", earrings="hoop", brows="arch"),
    dict(bg="#FFE1C2", skin="#F6D2B8", hair="#E96BA8", style="pixie", wear=GREEN, top="turtle",
         glasses="square", frames="#2B2240", mouth="open", eyes="lash", brows="raised", nose="side"),
    dict(bg="#FFE8CC", skin="#A8693F", hair="#3B2416", style="braids", wear=YELLOW, top="crew",
         tie=RED, mouth="lips", eyes="lash", brows="arch", earrings="stud"),
    dict(bg="#D9E4F5", skin="#EDB98A", hair="#7B4A26", style="wavy", hat=RED, wear=WHITE, top="stripes",
         stripe=NAVY, mouth="grin", eyes="lash", brows="arch", freckles=True),
    dict(bg="#FDE2F3", skin="#D99A6C", hair="#1E1512", style="scarf", hat=PURPLE, wear=darker(PURPLE, 0.2),
         top="crew", mouth="lips", eyes="lash", brows="arch", nose="round"),
]


def make_portrait(p):
    svg = Svg(P, P)
    f = Face(**p.get("face", {}))
    hair = HAIR[p["style"]]
    background(svg, p["bg"])
    hair(svg, p, f, "back")
    clothes(svg, p)
    if p["style"] != "scarf" and not p.get("hide_ears"):
        ears(svg, f, p["skin"])
    if p.get("earrings"):
        earrings(svg, f, p)
    head(svg, f, p["skin"])
    cheeks(svg, f, p)
    if p.get("beard") in ("stubble", "goatee"):
        beard(svg, f, p, p["beard"])
    eyes(svg, f, p)
    brows(svg, f, p)
    nose(svg, f, p)
    if p.get("beard") == "full":
        beard(svg, f, p, "full")
    else:
        mouth(svg, f, p)
    if p.get("moustache"):
        moustache(svg, f, p)
    hair(svg, p, f, "front")
    hair(svg, p, f, "braids")
    if p.get("glasses"):
        glasses(svg, f, p)
    return svg


# ---------------------------------------------------------------------------


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "art")
    os.makedirs(folder, exist_ok=True)
    origins = []

    def piece(name, svg):
        write_svg(folder, name, svg)
        origins.append((name, svg.w / 2.0, APEX_Y))

    for pid, (angle, colour) in CASH_COLOURS.items():
        piece("spr_wheel_piece_%d" % pid, make_cash_piece(angle, colour))
    piece("spr_wheel_piece_12", make_minus_piece())
    piece("spr_wheel_piece_13", make_minus_piece())
    piece("spr_wheel_piece_17", make_half_piece())
    for lang in ("pl", "pt", "hr", "ru"):
        piece("spr_wheel_piece_bankrupt_" + lang, make_bankrupt_piece(24, BANKRUPT[lang]))
        piece("spr_wheel_piece_bankrupt_thin_" + lang, make_bankrupt_piece(16, BANKRUPT[lang]))
        piece("spr_wheel_piece_lost_turn_" + lang, make_lost_turn_piece(24, LOST_TURN[lang]))
        piece("spr_wheel_piece_lost_turn_thin_" + lang, make_lost_turn_piece(16, LOST_TURN_THIN[lang]))
        piece("spr_wheel_piece_hint_" + lang, make_hint_piece(HINT[lang]))
    for d in "0123456789":
        write_svg(folder, "spr_wheel_digit_" + d, make_digit(d))
        write_svg(folder, "spr_wheel_digit_back_" + d, make_digit_back(d))
    write_svg(folder, "spr_wheel_hub", make_hub())
    write_svg(folder, "spr_wheel_pointer", make_pointer())
    origins.append(("spr_wheel_pointer", 60, 40))
    write_svg(folder, "spr_wheel_rim", make_rim())
    write_svg(folder, "spr_wheel_peg", make_peg())
    for i, p in enumerate(MEN):
        write_svg(folder, "spr_profile_man_%d" % i, make_portrait(p))
    for i, p in enumerate(WOMEN):
        write_svg(folder, "spr_profile_woman_%d" % i, make_portrait(p))

    lines = ["; Origins of the wheel sprites that do not turn about their centre:",
             "; every piece pivots on its apex, the pointer on its pin.", ""]
    for name, ox, oy in origins:
        lines += ["[%s]" % name, "origin_x=%s" % num(ox), "origin_y=%s" % num(oy), ""]
    with open(os.path.join(folder, "pieces.ini"), "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines))


if __name__ == "__main__":
    main()
