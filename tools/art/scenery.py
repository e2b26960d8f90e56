#!/usr/bin/env python3
"""Draws Zelmora's scenery sprites (cover, splash, logos, clouds, map ends and the
world backgrounds) as SVG files into assets/art/.

The game rasterises its art with a small SVG reader, so everything here sticks to a
narrow subset: plain shapes and paths, groups with transforms, linear and radial
gradients in <defs>, and presentation attributes. No text, no <use>, no clipping,
no masks, no filters, no CSS. Letters are drawn as stroked paths.

Usage: python3 tools/art/scenery.py [output-folder]
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (  # noqa: E402  (the shared palette, colours and cloud geometry)
    BLUE, GREEN, MAP_SKY, NAVY, ORANGE, PURPLE, RED, WHITE, YELLOW,
    bank_layer, darker, ellipse_span, frac, lighter, mix, star_points,
)

# The colour the game paints below the map's lower end; the art must meet it exactly.
MAP_GROUND = "#4C8184"  # RGB(76,129,132)


# ---------------------------------------------------------------------------
# SVG writing. The scenery is large and soft, so its coordinates are written with one
# decimal (and small fractions as fractions); that is why it keeps its own writers.


def num(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v) if abs(v) >= 1 else frac(v)
        out.append('%s="%s"' % (k, v))
    return (" " + " ".join(out)) if out else ""


def rect(x, y, w, h, **kw):
    return "<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\"%s/>" % (
        num(x), num(y), num(w), num(h), attrs(kw))


def circle(cx, cy, r, **kw):
    return "<circle cx=\"%s\" cy=\"%s\" r=\"%s\"%s/>" % (num(cx), num(cy), num(r), attrs(kw))


def ellipse(cx, cy, rx, ry, **kw):
    return "<ellipse cx=\"%s\" cy=\"%s\" rx=\"%s\" ry=\"%s\"%s/>" % (
        num(cx), num(cy), num(rx), num(ry), attrs(kw))


def path(d, **kw):
    return "<path d=\"%s\"%s/>" % (d, attrs(kw))


def pts_str(pts):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in pts)


def polygon(pts, **kw):
    return "<polygon points=\"%s\"%s/>" % (pts_str(pts), attrs(kw))


def polyline(pts, **kw):
    return "<polyline points=\"%s\"%s/>" % (pts_str(pts), attrs(kw))


def line(x1, y1, x2, y2, **kw):
    return "<line x1=\"%s\" y1=\"%s\" x2=\"%s\" y2=\"%s\"%s/>" % (
        num(x1), num(y1), num(x2), num(y2), attrs(kw))


def group(children, transform=None, **kw):
    if transform:
        kw = dict(kw, transform=transform)
    return "<g%s>%s</g>" % (attrs(kw), "".join(children))


def translate(dx, dy):
    return "translate(%s %s)" % (num(dx), num(dy))


def poly_d(pts, close=True):
    d = "M" + " L".join("%s,%s" % (num(x), num(y)) for x, y in pts)
    return d + ("Z" if close else "")


def smooth_d(pts, close=True, tension=1.0):
    """A Catmull-Rom curve through the points, written as cubic Beziers."""
    n = len(pts)
    if n < 3:
        return poly_d(pts, close)
    d = ["M%s,%s" % (num(pts[0][0]), num(pts[0][1]))]
    last = n if close else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else pts[-1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append("C%s,%s %s,%s %s,%s" % tuple(num(v) for v in (*c1, *c2, *p2)))
    if close:
        d.append("Z")
    return " ".join(d)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.count = 0

    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1.0
            extra = "" if op >= 1 else ' stop-opacity="%s"' % frac(op)
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (frac(off), col, extra))
        return "".join(out)

    def lin(self, x1, y1, x2, y2, stops):
        """A linear gradient in user space; returns the fill reference."""
        self.count += 1
        gid = "g%d" % self.count
        self.defs.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, num(x1), num(y1), num(x2), num(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def vbox(self, stops):
        """A top-to-bottom gradient over each shape's own box (shareable by many shapes)."""
        self.count += 1
        gid = "g%d" % self.count
        self.defs.append(
            '<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">%s</linearGradient>'
            % (gid, self._stops(stops)))
        return "url(#%s)" % gid

    def rad(self, cx, cy, r, stops):
        self.count += 1
        gid = "g%d" % self.count
        self.defs.append(
            '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
            % (gid, num(cx), num(cy), num(r), self._stops(stops)))
        return "url(#%s)" % gid

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            else:
                self.body.append(it)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.w, self.h, self.w, self.h))
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"


# ---------------------------------------------------------------------------
# Shape helpers.


def puff_outline(shapes, step=4.0, grow=0.0):
    """Outline of a union of ellipses that every vertical line crosses once (a cloud)."""
    shapes = [(cx, cy, rx + grow, ry + grow) for cx, cy, rx, ry in shapes]
    x0 = min(s[0] - s[2] for s in shapes)
    x1 = max(s[0] + s[2] for s in shapes)
    n = max(8, int((x1 - x0) / step))
    xs = [x0 + (x1 - x0) * i / n for i in range(n + 1)]
    xs[0] += 0.01
    xs[-1] -= 0.01
    top, bot = [], []
    for x in xs:
        spans = [sp for sp in (ellipse_span(s, x) for s in shapes) if sp]
        if not spans:
            continue
        top.append((x, min(s[0] for s in spans)))
        bot.append((x, max(s[1] for s in spans)))
    return top + bot[::-1]


def sparkle(cx, cy, r, fill=WHITE, opacity=1.0):
    return polygon(star_points(cx, cy, r, r * 0.28, n=4), fill=fill, fill_opacity=opacity if opacity < 1 else None)


# ---------------------------------------------------------------------------
# A stroke alphabet. Each glyph: (width, strokes) in units of the letter height,
# y running downward from the cap line (0) to the baseline (1). Strokes are lists
# of commands: ("M", x, y), ("L", x, y), ("Q", cx, cy, x, y), ("C", ...), ("Z",).

K = 0.5523  # cubic approximation of a quarter circle


def _oval(cx, cy, rx, ry):
    return [("M", cx, cy - ry),
            ("C", cx + rx * K, cy - ry, cx + rx, cy - ry * K, cx + rx, cy),
            ("C", cx + rx, cy + ry * K, cx + rx * K, cy + ry, cx, cy + ry),
            ("C", cx - rx * K, cy + ry, cx - rx, cy + ry * K, cx - rx, cy),
            ("C", cx - rx, cy - ry * K, cx - rx * K, cy - ry, cx, cy - ry), ("Z",)]


GLYPHS = {
    "Z": (0.60, [[("M", 0, 0), ("L", 0.6, 0), ("L", 0, 1), ("L", 0.6, 1)]]),
    "E": (0.50, [[("M", 0.5, 0), ("L", 0, 0), ("L", 0, 1), ("L", 0.5, 1)], [("M", 0, 0.5), ("L", 0.42, 0.5)]]),
    "L": (0.46, [[("M", 0, 0), ("L", 0, 1), ("L", 0.46, 1)]]),
    "M": (0.76, [[("M", 0, 1), ("L", 0, 0), ("L", 0.38, 0.6), ("L", 0.76, 0), ("L", 0.76, 1)]]),
    "O": (0.70, [_oval(0.35, 0.5, 0.35, 0.5)]),
    "R": (0.58, [[("M", 0, 1), ("L", 0, 0), ("L", 0.28, 0), ("C", 0.62, 0, 0.62, 0.52, 0.28, 0.52), ("L", 0, 0.52)],
                 [("M", 0.26, 0.52), ("L", 0.58, 1)]]),
    "A": (0.72, [[("M", 0, 1), ("L", 0.36, 0), ("L", 0.72, 1)], [("M", 0.14, 0.64), ("L", 0.58, 0.64)]]),
    "P": (0.54, [[("M", 0, 1), ("L", 0, 0), ("L", 0.26, 0), ("C", 0.6, 0, 0.6, 0.54, 0.26, 0.54), ("L", 0, 0.54)]]),
    "S": (0.56, [[("M", 0.54, 0.15), ("C", 0.46, -0.02, 0.02, -0.04, 0.02, 0.25),
                  ("C", 0.02, 0.5, 0.56, 0.46, 0.56, 0.74), ("C", 0.56, 1.04, 0.1, 1.03, 0, 0.84)]]),
    "K": (0.56, [[("M", 0, 0), ("L", 0, 1)], [("M", 0.54, 0), ("L", 0, 0.58)], [("M", 0.18, 0.42), ("L", 0.56, 1)]]),
    "N": (0.60, [[("M", 0, 1), ("L", 0, 0), ("L", 0.6, 1), ("L", 0.6, 0)]]),
    "T": (0.60, [[("M", 0, 0), ("L", 0.6, 0)], [("M", 0.3, 0), ("L", 0.3, 1)]]),
    "H": (0.58, [[("M", 0, 0), ("L", 0, 1)], [("M", 0.58, 0), ("L", 0.58, 1)], [("M", 0, 0.5), ("L", 0.58, 0.5)]]),
    "U": (0.60, [[("M", 0, 0), ("L", 0, 0.64), ("C", 0, 1.06, 0.6, 1.06, 0.6, 0.64), ("L", 0.6, 0)]]),
    "I": (0.0, [[("M", 0, 0), ("L", 0, 1)]]),
    "C": (0.62, [[("M", 0.62, 0.17), ("C", 0.5, -0.05, 0, -0.06, 0, 0.5), ("C", 0, 1.06, 0.5, 1.05, 0.62, 0.83)]]),
    "D": (0.60, [[("M", 0, 0), ("L", 0, 1), ("L", 0.22, 1), ("C", 0.74, 1, 0.74, 0, 0.22, 0), ("Z",)]]),
    # Cyrillic shapes used by the Russian wordmark.
    "З": (0.58, [[("M", 0.02, 0.16), ("C", 0.12, -0.03, 0.56, -0.05, 0.56, 0.24),
                  ("C", 0.56, 0.42, 0.38, 0.48, 0.22, 0.48)],
                 [("M", 0.22, 0.48), ("C", 0.42, 0.48, 0.6, 0.54, 0.6, 0.73),
                  ("C", 0.6, 1.04, 0.1, 1.04, 0, 0.83)]]),
    "Л": (0.66, [[("M", -0.02, 0.98), ("C", 0.16, 0.96, 0.2, 0.72, 0.2, 0.42), ("L", 0.2, 0), ("L", 0.66, 0),
                  ("L", 0.66, 1)]]),
}
GLYPHS["Е"] = GLYPHS["E"]
GLYPHS["М"] = GLYPHS["M"]
GLYPHS["О"] = GLYPHS["O"]
GLYPHS["Р"] = GLYPHS["P"]
GLYPHS["А"] = GLYPHS["A"]


def glyph_d(ch, ox, oy, h, angle=0.0, pivot=None):
    """Path data for a glyph with its top-left at (ox, oy), height h, turned by angle
    degrees about pivot."""
    w, strokes = GLYPHS[ch]
    px, py = pivot if pivot else (ox + w * h / 2, oy + h / 2)
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def tp(x, y):
        X, Y = ox + x * h - px, oy + y * h - py
        return px + X * ca - Y * sa, py + X * sa + Y * ca

    out = []
    for s in strokes:
        for cmd in s:
            op, vals = cmd[0], cmd[1:]
            pts = [tp(vals[i], vals[i + 1]) for i in range(0, len(vals), 2)]
            out.append(op + " ".join("%s,%s" % (num(x), num(y)) for x, y in pts))
    return " ".join(out)


def glyph_on_tile(ch, cx, cy, h, **kw):
    w = GLYPHS[ch][0]
    return path(glyph_d(ch, cx - w * h / 2, cy - h / 2, h), fill="none", stroke_linecap="round",
                stroke_linejoin="round", **kw)


# ---------------------------------------------------------------------------
# Shared motifs.

WHEEL_COLOURS = [BLUE, ORANGE, GREEN, PURPLE, YELLOW, RED]


def wheel_emblem(svg, cx, cy, r, accent, bulbs=True, pointer=True, outline=NAVY):
    """A prize wheel: coloured wedges, a rim with lights, a hub and a pointer on top."""
    out = [circle(cx, cy + r * 0.08, r * 1.08, fill="#000000", fill_opacity=0.18)]
    out.append(circle(cx, cy, r * 1.08, fill=outline))
    out.append(circle(cx, cy, r * 1.0, fill=svg.rad(cx, cy - r * 0.3, r * 1.3,
                                                    [(0, lighter(YELLOW, 0.5)), (1, darker(YELLOW, 0.15))])))
    n = 12
    ri = r * 0.86
    for i in range(n):
        a0 = math.radians(-90 + i * 360.0 / n)
        a1 = math.radians(-90 + (i + 1) * 360.0 / n)
        p0 = (cx + ri * math.cos(a0), cy + ri * math.sin(a0))
        p1 = (cx + ri * math.cos(a1), cy + ri * math.sin(a1))
        col = WHEEL_COLOURS[i % len(WHEEL_COLOURS)]
        out.append(path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
            num(cx), num(cy), num(p0[0]), num(p0[1]), num(ri), num(ri), num(p1[0]), num(p1[1])), fill=col))
    for i in range(n):
        a = math.radians(-90 + i * 360.0 / n)
        out.append(line(cx, cy, cx + ri * math.cos(a), cy + ri * math.sin(a), stroke=WHITE,
                        stroke_width=max(1.5, r * 0.025), stroke_opacity=0.85))
    # Soft shine over the upper half.
    out.append(path("M%s,%s A%s,%s 0 0 1 %s,%s Q%s,%s %s,%s Z" % (
        num(cx - ri * 0.92), num(cy - ri * 0.2), num(ri), num(ri), num(cx + ri * 0.92), num(cy - ri * 0.2),
        num(cx), num(cy + ri * 0.1), num(cx - ri * 0.92), num(cy - ri * 0.2)), fill=WHITE, fill_opacity=0.16))
    if bulbs:
        for i in range(n):
            a = math.radians(-90 + (i + 0.5) * 360.0 / n)
            out.append(circle(cx + r * 0.93 * math.cos(a), cy + r * 0.93 * math.sin(a), r * 0.045, fill=WHITE))
    out.append(circle(cx, cy, r * 0.24, fill=outline))
    out.append(circle(cx, cy, r * 0.19, fill=svg.rad(cx - r * 0.05, cy - r * 0.06, r * 0.22,
                                                     [(0, WHITE), (1, "#D9E2F2")])))
    out.append(circle(cx, cy, r * 0.09, fill=accent))
    if pointer:
        t = cy - r * 1.02
        out.append(path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
            num(cx), num(t + r * 0.26),
            num(cx - r * 0.15), num(t - r * 0.06), num(cx - r * 0.16), num(t - r * 0.17),
            num(cx - r * 0.06), num(t - r * 0.17), num(cx + r * 0.06), num(t - r * 0.17),
            num(cx + r * 0.16), num(t - r * 0.17), num(cx + r * 0.15), num(t - r * 0.06)),
            fill=accent, stroke=outline, stroke_width=r * 0.06, stroke_linejoin="round"))
        out.append(circle(cx, t - r * 0.06, r * 0.045, fill=WHITE, fill_opacity=0.8))
    return out


def letter_tile(cx, cy, s, ch, angle, face="#FFF7E6", edge="#E8C98F", ink=NAVY, alpha=1.0):
    """A chunky letter tile with a raised face, as on the game board."""
    r = s * 0.2
    fo = alpha if alpha < 1 else None
    items = [
        rect(cx - s / 2 + s * 0.04, cy - s / 2 + s * 0.12, s, s, rx=r, fill="#000000",
             fill_opacity=0.14 * alpha),
        rect(cx - s / 2, cy - s / 2 + s * 0.07, s, s, rx=r, fill=edge, fill_opacity=fo),
        rect(cx - s / 2, cy - s / 2, s, s, rx=r, fill=face, fill_opacity=fo),
        rect(cx - s / 2 + s * 0.08, cy - s / 2 + s * 0.06, s * 0.84, s * 0.3, rx=r * 0.7, fill=WHITE,
             fill_opacity=0.55 * alpha),
        glyph_on_tile(ch, cx, cy + s * 0.02, s * 0.52, stroke=ink, stroke_width=s * 0.12, stroke_opacity=fo),
    ]
    return group(items, transform="rotate(%s %s %s)" % (num(angle), num(cx), num(cy)))


# ---------------------------------------------------------------------------
# Cover and splash.


def make_cover():
    W, H = 1080, 1920
    svg = Svg(W, H)
    svg.add(rect(-10, -10, W + 20, H + 20, fill=svg.lin(0, 0, W, H, [
        (0, "#1D3FA8"), (0.5, "#3A2FA6"), (1, "#6A2BB5")])))
    svg.add(rect(-10, -10, W + 20, H + 20, fill=svg.rad(W / 2, H / 2, 900, [
        (0, "#8C7BFF", 0.35), (0.55, "#6A5CF0", 0.12), (1, "#6A5CF0", 0)])))
    # A loose grid of faint letter tiles, offset every other row and turned a little,
    # so stretching the cover vertically never shows a hard pattern.
    rng = random.Random(7)
    letters = "ZELMORAKSTNUPHCD"
    s = 118
    gap = 168
    rows = int(H / gap) + 2
    for j in range(rows):
        y = -30 + j * gap
        off = (gap / 2) if j % 2 else 0
        for i in range(-1, int(W / gap) + 2):
            x = 40 + i * gap + off + rng.uniform(-10, 10)
            yy = y + rng.uniform(-10, 10)
            ang = rng.uniform(-12, 12)
            op = rng.choice([0.04, 0.055, 0.07])
            ch = rng.choice(letters)
            items = [rect(x - s / 2, yy - s / 2, s, s, rx=s * 0.22, fill=WHITE, fill_opacity=op),
                     rect(x - s / 2, yy - s / 2, s, s, rx=s * 0.22, fill="none", stroke=WHITE,
                          stroke_width=3, stroke_opacity=op * 1.2)]
            if rng.random() < 0.75:
                items.append(glyph_on_tile(ch, x, yy, s * 0.5, stroke=WHITE, stroke_width=s * 0.1,
                                           stroke_opacity=op * 1.1))
            svg.add(group(items, transform="rotate(%s %s %s)" % (num(ang), num(x), num(yy))))
    # Sparkles.
    for _ in range(26):
        x, y = rng.uniform(30, W - 30), rng.uniform(30, H - 30)
        svg.add(sparkle(x, y, rng.uniform(6, 14), opacity=rng.uniform(0.25, 0.55)))
    # The wheel emblem in a soft halo.
    cx, cy = W / 2, H / 2
    svg.add(circle(cx, cy, 300, fill=svg.rad(cx, cy, 300, [(0, "#B9A8FF", 0.45), (1, "#B9A8FF", 0)])))
    svg.add(circle(cx, cy, 178, fill=WHITE, fill_opacity=0.08))
    svg.add(circle(cx, cy, 152, fill=WHITE, fill_opacity=0.1))
    svg.add(wheel_emblem(svg, cx, cy + 8, 118, ORANGE))
    return svg


def sun_rays(cx, cy, n, r, width_frac, **kw):
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        da = math.pi / n * width_frac
        out.append(polygon([(cx, cy), (cx + r * math.cos(a - da), cy + r * math.sin(a - da)),
                            (cx + r * math.cos(a + da), cy + r * math.sin(a + da))], **kw))
    return out


def make_splash():
    W, H = 1080, 1920
    svg = Svg(W, H)
    cx, cy = W / 2, H / 2
    svg.add(rect(-10, -10, W + 20, H + 20, fill=svg.lin(0, 0, 0, H, [
        (0, "#2D9BF0"), (0.45, "#7CCBFF"), (0.75, "#BFE8FF"), (1, "#E6F7FF")])))
    svg.add(rect(-10, -10, W + 20, H + 20, fill=svg.rad(cx, cy, 1100, [
        (0, "#FFF4C2", 0.95), (0.35, "#FFE58A", 0.45), (1, "#FFE58A", 0)])))
    svg.add(sun_rays(cx, cy, 18, 1500, 0.55, fill=WHITE, fill_opacity=0.13))
    svg.add(circle(cx, cy, 520, fill=svg.rad(cx, cy, 520, [(0, WHITE, 0.7), (0.5, "#FFFBE0", 0.35),
                                                            (1, "#FFFBE0", 0)])))
    # Clouds along the bottom.
    for (x, y, sc) in [(120, 1800, 1.3), (420, 1860, 1.5), (760, 1810, 1.35), (1000, 1870, 1.2),
                       (980, 260, 0.6), (90, 420, 0.5)]:
        svg.add(cloud_shape(svg, x, y, sc, opacity=0.95))
    # Floating tiles, kept clear of the logo in the middle.
    tiles = [(150, 300, 130, "Z", -14, BLUE), (880, 520, 120, "E", 12, ORANGE), (300, 560, 96, "L", 8, GREEN),
             (780, 230, 100, "M", -8, PURPLE), (140, 1420, 118, "O", 10, ORANGE), (900, 1380, 134, "R", -12, BLUE),
             (620, 1560, 96, "A", 6, GREEN), (370, 1620, 84, "S", -10, PURPLE), (540, 380, 70, "K", -4, RED)]
    for x, y, s, ch, ang, ink in tiles:
        svg.add(letter_tile(x, y, s, ch, ang, ink=ink))
    rng = random.Random(3)
    for _ in range(18):
        x, y = rng.uniform(40, W - 40), rng.choice([rng.uniform(60, 620), rng.uniform(1300, 1760)])
        svg.add(sparkle(x, y, rng.uniform(8, 16), opacity=rng.uniform(0.5, 0.9)))
    return svg


# ---------------------------------------------------------------------------
# Clouds.

def cloud_shapes(kind):
    """Ellipses (cx, cy, rx, ry) of a cloud about the origin; the base sits on y=0."""
    if kind == 1:
        return [(0, -22, 180, 36), (-100, -48, 62, 56), (-22, -88, 80, 76), (72, -76, 68, 64),
                (135, -38, 48, 44), (-150, -26, 40, 34)]
    if kind == 2:
        return [(0, -20, 150, 32), (-80, -48, 56, 50), (0, -80, 70, 66), (82, -54, 54, 50),
                (-126, -24, 34, 30), (130, -26, 34, 30)]
    return [(0, -18, 126, 28), (-62, -44, 50, 44), (8, -70, 60, 56), (74, -40, 42, 38),
            (-104, -20, 28, 24)]


def cloud_layers(svg, shapes, opacity=1.0, under="#C8D8E8", halo=True):
    """Draws a cloud: soft see-through rim, a blue-grey underside and a white top."""
    out = []
    if halo:
        for grow, op in ((14, 0.1), (10, 0.13), (6, 0.17), (3, 0.22)):
            out.append(path(poly_d(puff_outline(shapes, grow=grow)), fill=WHITE, fill_opacity=op * opacity))
    base = puff_outline(shapes)
    top = min(p[1] for p in base)
    bottom = max(p[1] for p in base)
    out.append(path(poly_d(base), fill=svg.lin(0, top, 0, bottom, [(0, "#F4F8FC"), (0.55, "#E4EDF6"),
                                                                     (1, under)]),
                    fill_opacity=opacity if opacity < 1 else None))
    inner = []
    for i, (cx, cy, rx, ry) in enumerate(shapes):
        if i == 0:
            inner.append((cx, cy - ry * 0.55, rx * 0.9, ry * 0.45))
        else:
            inner.append((cx - rx * 0.04, cy - ry * 0.1, rx * 0.86, ry * 0.86))
    body = puff_outline(inner)
    btop = min(p[1] for p in body)
    bbot = max(p[1] for p in body)
    out.append(path(poly_d(body), fill=svg.lin(0, btop, 0, bbot, [(0, WHITE), (1, "#F3F7FB")]),
                    fill_opacity=opacity if opacity < 1 else None))
    for cx, cy, rx, ry in shapes[1:3]:
        out.append(ellipse(cx - rx * 0.25, cy - ry * 0.45, rx * 0.35, ry * 0.2, fill=WHITE, fill_opacity=0.7 * opacity))
    return out


def cloud_shape(svg, x, y, scale, kind=1, opacity=1.0):
    shapes = [(x + cx * scale, y + cy * scale, rx * scale, ry * scale) for cx, cy, rx, ry in cloud_shapes(kind)]
    return cloud_layers(svg, shapes, opacity)


def make_cloud(kind):
    W, H = {1: (420, 200), 2: (360, 170), 3: (300, 150)}[kind]
    svg = Svg(W, H)
    shapes = cloud_shapes(kind)
    # Fit the cloud (with its rim) into the sprite.
    outl = puff_outline(shapes, grow=14)
    x0, x1 = min(p[0] for p in outl), max(p[0] for p in outl)
    y0, y1 = min(p[1] for p in outl), max(p[1] for p in outl)
    g = 28  # the rim does not scale with the cloud
    sc = min((W - 4 - g) / (x1 - x0 - g), (H - 4 - g) / (y1 - y0 - g))
    ox = W / 2 - (x0 + x1) / 2 * sc
    oy = H / 2 - (y0 + y1) / 2 * sc
    shapes = [(ox + cx * sc, oy + cy * sc, rx * sc, ry * sc) for cx, cy, rx, ry in shapes]
    svg.add(cloud_layers(svg, shapes))
    return svg


# ---------------------------------------------------------------------------
# Logos.

LOGO_STYLES = {
    # language: (word, accent, ribbon stripes from top to bottom)
    "pl": ("ZELMORA", RED, [WHITE, "#DC143C"]),
    "pt": ("ZELMORA", GREEN, ["#009C3B", "#FFDF00", "#002776"]),
    "hr": ("ZELMORA", BLUE, ["#E8202A", WHITE, "#1A2F96"]),
    "ru": ("ЗЕЛМОРА", PURPLE, [WHITE, "#0039A6", "#D52B1E"]),
}


def wordmark_layout(word, cx, top, max_w, h, arch, gap=0.24, outline=0.40):
    widths = [GLYPHS[c][0] for c in word]
    total = (sum(widths) + gap * (len(word) - 1)) * h
    if total + outline * h > max_w:
        h *= max_w / (total + outline * h)
        total = (sum(widths) + gap * (len(word) - 1)) * h
    x = cx - total / 2
    half = total / 2
    out = []
    for c, w in zip(word, widths):
        mid = x + w * h / 2
        u = (mid - cx) / half
        dy = arch * u * u
        ang = math.degrees(math.atan(2 * arch * u / half)) * 0.9
        out.append((c, x, top + dy, ang))
        x += (w + gap) * h
    return out, h


def ribbon(cx, cy, width, height, bow, stripes, accent):
    """A banner with folded tails; its band shows the given colour stripes."""
    x0, x1 = cx - width / 2, cx + width / 2
    out = []
    tail_w, drop = height * 1.25, height * 0.38
    for side in (-1, 1):
        xe = x0 if side < 0 else x1
        xo = xe + side * tail_w
        yt = cy - height / 2 + drop + bow * 0.25
        yb = yt + height
        notch = xo - side * height * 0.38
        tail = [(xe - side * height * 0.5, yt), (xo, yt), (notch, (yt + yb) / 2), (xo, yb),
                (xe - side * height * 0.5, yb)]
        out.append(polygon(tail, fill=darker(accent, 0.25), stroke=NAVY, stroke_width=8, stroke_linejoin="round"))
        # The fold where the band turns behind.
        out.append(polygon([(xe, cy + height / 2 + bow * 0.1), (xe - side * height * 0.5, yb), (xe, yb - 2)],
                           fill=darker(accent, 0.55), stroke=NAVY, stroke_width=6, stroke_linejoin="round"))

    def edge(y):
        return (x0, y), (cx, y - 2 * bow), (x1, y)

    def band(ya, yb):
        a0, ac, a1 = edge(ya)
        b0, bc, b1 = edge(yb)
        return "M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % tuple(
            num(v) for v in (*a0, *ac, *a1, *b1, *bc, *b0))

    top, bot = cy - height / 2, cy + height / 2
    out.append(path(band(top, bot), fill=NAVY, stroke=NAVY, stroke_width=14, stroke_linejoin="round"))
    n = len(stripes)
    for i, col in enumerate(stripes):
        ya = top + height * i / n
        yb = top + height * (i + 1) / n
        out.append(path(band(ya, yb + (0.6 if i < n - 1 else 0)), fill=col))
    out.append(path(band(top + 3, top + height * 0.18), fill=WHITE, fill_opacity=0.25))
    return out


def make_logo(lang):
    W, H = 960, 560
    word, accent, stripes = LOGO_STYLES[lang]
    svg = Svg(W, H)
    cx = W / 2
    # Sparkles around the mark.
    for x, y, r, col in [(120, 140, 22, YELLOW), (860, 120, 18, WHITE), (80, 420, 14, WHITE),
                         (890, 410, 20, YELLOW), (300, 70, 12, WHITE), (660, 60, 14, YELLOW)]:
        svg.add(polygon(star_points(x, y, r + 5, (r + 5) * 0.34, n=4), fill=NAVY, fill_opacity=0.35))
        svg.add(polygon(star_points(x, y, r, r * 0.3, n=4), fill=col))
    svg.add(wheel_emblem(svg, cx, 126, 98, accent))
    layout, h = wordmark_layout(word, cx, 228, 880, 156, arch=24)
    layers = [
        (NAVY, 0.42, 0, 0.14, 0.22),
        (NAVY, 0.40, 0, 0.07, 1.0),
        (NAVY, 0.40, 0, 0.0, 1.0),
        (darker(accent, 0.1), 0.25, 0, 0.03, 1.0),
        (WHITE, 0.19, 0, -0.012, 1.0),
    ]
    for col, wfrac, dx, dy, op in layers:
        ds = [glyph_d(c, x + dx * h, y + dy * h, h, ang) for c, x, y, ang in layout]
        svg.add(path(" ".join(ds), fill="none", stroke=col, stroke_width=h * wfrac, stroke_linecap="round",
                     stroke_linejoin="round", stroke_opacity=op if op < 1 else None))
    svg.add(ribbon(cx, 478, 520, 58, 10, stripes, accent))
    return svg


# ---------------------------------------------------------------------------
# Map ends.


def make_map_top_clouds():
    W, H = 1080, 760
    svg = Svg(W, H)
    rng = random.Random(11)

    def row(y, rmin, rmax, jitter, start):
        out, x = [], start
        while x < W + 160:
            r = rng.uniform(rmin, rmax)
            out.append((x, y + rng.uniform(-jitter, jitter) + (r - rmin) * 0.35, r * rng.uniform(1.0, 1.15), r))
            x += r * rng.uniform(1.0, 1.3)
        return out

    # Lowest puffs first; each higher layer hangs in front of the one below it.
    layers = [
        (row(540, 92, 150, 34, -60), "#E0EAEE", "#C3D5E1", True),
        (row(430, 84, 136, 30, 10), "#EBF2F1", "#D1E0E7", False),
        (row(330, 72, 116, 20, -100), MAP_SKY, "#DCE8EA", False),
    ]
    for shapes, light, under, halo in layers:
        lowest = max(cy + ry for cx, cy, rx, ry in shapes)
        floor = min(cy for cx, cy, rx, ry in shapes)
        if halo:
            for grow, op in ((16, 0.1), (11, 0.14), (6, 0.2), (3, 0.26)):
                grown = [(cx, cy, rx + grow, ry + grow) for cx, cy, rx, ry in shapes]
                svg.add(path(poly_d(bank_layer(grown)), fill=WHITE, fill_opacity=op))
        svg.add(path(poly_d(bank_layer(shapes)), fill=svg.lin(0, floor - 60, 0, lowest, [
            (0, light), (0.7, mix(light, under, 0.5)), (1, under)])))
        # Each puff keeps a lit top, so its own shadowed rim curls under it.
        inner = [(cx - rx * 0.05, cy - ry * 0.16, rx * 0.84, ry * 0.8) for cx, cy, rx, ry in shapes]
        inner_low = max(cy + ry for cx, cy, rx, ry in inner)
        top_col = MAP_SKY if light == MAP_SKY else lighter(light, 0.35)
        svg.add(path(poly_d(bank_layer(inner)), fill=svg.lin(0, floor - 60, 0, inner_low, [
            (0, top_col), (0.8, top_col), (1, light)])))
    # The sky colour the game paints above the map, held exactly down to the text line.
    svg.add(rect(-30, -30, W + 60, 330, fill=MAP_SKY))
    return svg


def mountain(cx, base, hw, peak, colour, snow=0.3, round_t=0.14, lean=0.0):
    """A friendly mountain: rounded top, snow cap with a wavy edge, shaded right face."""
    px = cx + lean * hw
    L, R, P = (cx - hw, base), (cx + hw, base), (px, peak)

    def along(a, t):
        return (P[0] + (a[0] - P[0]) * t, P[1] + (a[1] - P[1]) * t)

    A, B = along(L, round_t), along(R, round_t)
    out = [path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % tuple(num(v) for v in (*L, *A, *P, *B, *R)),
                fill=colour)]
    if snow:
        SL, SR = along(L, snow), along(R, snow)
        d = "M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s" % tuple(num(v) for v in (*SL, *A, *P, *B, *SR))
        n = 3
        for i in range(n):
            xa = SR[0] - (i + 0.5) * (SR[0] - SL[0]) / n
            xb = SR[0] - (i + 1) * (SR[0] - SL[0]) / n
            ya = SR[1] + (SL[1] - SR[1]) * (i + 0.5) / n
            yb = SR[1] + (SL[1] - SR[1]) * (i + 1) / n
            dip = (base - peak) * (0.09 if i % 2 == 0 else 0.05)
            d += " Q%s,%s %s,%s" % (num(xa), num(ya + dip), num(xb), num(yb))
        out.append(path(d + "Z", fill="#FBFEFF"))
    M0 = (0.25 * A[0] + 0.5 * P[0] + 0.25 * B[0], 0.25 * A[1] + 0.5 * P[1] + 0.25 * B[1])
    C1 = ((P[0] + B[0]) / 2, (P[1] + B[1]) / 2)
    hgt = base - peak
    ridge = [(px + hw * 0.02, peak + hgt * 0.35), (px + hw * 0.14, peak + hgt * 0.62), (cx + hw * 0.12, base)]
    d = "M%s,%s Q%s,%s %s,%s L%s,%s" % tuple(num(v) for v in (*M0, *C1, *B, *R))
    for x, y in ridge[::-1]:
        d += " L%s,%s" % (num(x), num(y))
    out.append(path(d + "Z", fill="#123F4A", fill_opacity=0.16))
    return out


def pine(cx, base, h, colour, trunk="#6B4A3A", snow=False):
    w = h * 0.46
    out = [ellipse(cx, base, w * 0.55, h * 0.06, fill="#000000", fill_opacity=0.12),
           rect(cx - h * 0.045, base - h * 0.2, h * 0.09, h * 0.2, rx=h * 0.02, fill=trunk)]
    tiers = [(0.16, 0.62, 1.0), (0.42, 0.86, 0.8), (0.66, 1.0, 0.58)]
    for i, (lo, hi, wf) in enumerate(tiers):
        yb = base - h * lo
        yt = base - h * hi
        ww = w * wf / 2
        sag = h * 0.05
        out.append(path("M%s,%s Q%s,%s %s,%s L%s,%s Z" % tuple(num(v) for v in (
            cx - ww, yb, cx, yb + sag * 2, cx + ww, yb, cx, yt)), fill=colour, stroke=colour,
            stroke_width=h * 0.04, stroke_linejoin="round"))
        out.append(path("M%s,%s L%s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
            cx, yt, cx + ww, yb, cx + ww * 0.5, yb + sag * 1.4, cx, yb + sag)), fill="#000000", fill_opacity=0.13))
        if snow:
            out.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
                cx - ww * 0.45, yt + (yb - yt) * 0.45, cx, yt - h * 0.05, cx + ww * 0.45, yt + (yb - yt) * 0.45,
                cx, yt + (yb - yt) * 0.3, cx - ww * 0.45, yt + (yb - yt) * 0.45)), fill=WHITE, fill_opacity=0.95))
    return out


def make_map_mountains():
    W, H = 1080, 620
    svg = Svg(W, H)
    back = svg.vbox([(0, "#BFDDDA"), (1, "#9CC4C2")])
    for cx, hw, peak, lean in [(90, 260, 150, 0.05), (420, 300, 70, -0.04), (760, 280, 120, 0.06),
                               (1040, 250, 170, -0.05)]:
        svg.add(mountain(cx, 520, hw, peak, back, snow=0.3, lean=lean))
    svg.add(rect(-20, 330, W + 40, 200, fill=svg.lin(0, 330, 0, 520, [(0, WHITE, 0), (1, WHITE, 0.45)])))
    mid = svg.vbox([(0, "#8FBDB7"), (1, "#76A8A4")])
    for cx, hw, peak, lean in [(250, 250, 240, 0.08), (600, 230, 270, -0.06), (930, 240, 230, 0.04),
                               (-60, 200, 290, 0.0)]:
        svg.add(mountain(cx, 560, hw, peak, mid, snow=0.22, lean=lean))
    # Rolling foothills that settle into the ground colour.
    hills = [(-40, 470), (120, 430), (300, 458), (470, 420), (650, 450), (820, 415), (980, 445), (1120, 430)]
    d = smooth_d(hills, close=False)
    d += " L1120,640 L-40,640Z"
    svg.add(path(d, fill=svg.lin(0, 410, 0, 560, [(0, "#6DA59F"), (1, MAP_GROUND)])))
    hills2 = [(-40, 520), (160, 496), (360, 516), (560, 490), (760, 512), (960, 494), (1120, 510)]
    svg.add(path(smooth_d(hills2, close=False) + " L1120,640 L-40,640Z",
                 fill=svg.lin(0, 488, 0, 560, [(0, "#5F958F"), (1, MAP_GROUND)])))
    for x, base, h in [(40, 478, 70), (78, 488, 54), (208, 470, 62), (520, 452, 58), (556, 462, 46),
                       (712, 478, 66), (880, 452, 60), (916, 462, 48), (1030, 476, 64),
                       (300, 530, 50), (640, 522, 44), (990, 528, 48)]:
        svg.add(pine(x, base, h, "#3D7470", trunk="#4A4A3F"))
    # The ground colour the game continues below the map, held exactly along the bottom.
    svg.add(rect(-30, 560, W + 60, 100, fill=MAP_GROUND))
    return svg


# ---------------------------------------------------------------------------
# World backgrounds. Each is one tile of a tall map, repeated downward, so anything
# crossing the top or bottom edge is drawn again one tile away, and the base colours
# meet themselves at both edges. Details stay near the sides: the middle carries the
# level buttons and the path.

TILE_W, TILE_H = 1080, 1920
LEFT_BAND = (40, 250)
RIGHT_BAND = (830, 1040)


class Scene:
    def __init__(self, svg):
        self.svg = svg
        self.ground = []
        self.objects = []

    def _copies(self, items, top, bottom):
        out = [(0, items)]
        if top < 0:
            out.append((TILE_H, group(items, transform=translate(0, TILE_H))))
        if bottom > TILE_H:
            out.append((-TILE_H, group(items, transform=translate(0, -TILE_H))))
        return out

    def put_ground(self, items, top, bottom):
        for _, it in self._copies(items, top, bottom):
            self.ground.append(it)

    def put(self, made):
        """Adds an object made by an element function: (items, base y, height above, depth below)."""
        items, base, up, down = made
        for dy, it in self._copies(items, base - up, base + down):
            self.objects.append((base + dy, len(self.objects), it))

    def finish(self):
        self.svg.add(self.ground)
        self.svg.add([it for _, _, it in sorted(self.objects, key=lambda o: (o[0], o[1]))])


def world_base(sc, top, mid):
    """The ground colour, shifting gently down the tile and back again."""
    svg = sc.svg
    svg.add(rect(-20, -20, TILE_W + 40, TILE_H + 40,
                 fill=svg.lin(0, 0, 0, TILE_H, [(0, top), (0.5, mid), (1, top)])))


def edge_shade(sc, colour="#000000", opacity=0.12):
    """Darkens the far sides a little so the middle reads as the open way."""
    svg = sc.svg
    sc.ground.append(rect(-20, -20, TILE_W + 40, TILE_H + 40, fill=svg.lin(0, 0, TILE_W, 0, [
        (0, colour, opacity), (0.22, colour, 0), (0.78, colour, 0), (1, colour, opacity)])))


def blob_pts(cx, cy, rx, ry, rng, n=9, wobble=0.14):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.15, 0.15)
        k = 1 + rng.uniform(-wobble, wobble)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return pts


def soft_patches(sc, rng, colours, count, rx=(180, 360), ry=(120, 240), opacity=(0.25, 0.45), xs=(-60, 1140)):
    for i in range(count):
        cx, cy = rng.uniform(*xs), rng.uniform(0, TILE_H)
        a, b = rng.uniform(*rx), rng.uniform(*ry)
        col = colours[i % len(colours)]
        sc.put_ground([path(smooth_d(blob_pts(cx, cy, a, b, rng)), fill=col,
                            fill_opacity=round(rng.uniform(*opacity), 2))], cy - b * 1.2, cy + b * 1.2)


def wave_band(sc, y, height, colour, opacity, rng, amp=40, waves=2.0):
    """A soft band across the whole width with wavy edges (a hill crest, a stratum)."""
    ph1, ph2 = rng.uniform(0, 6.3), rng.uniform(0, 6.3)
    n = 24
    top = [(-40 + (TILE_W + 80) * i / n,
            y + amp * math.sin(ph1 + waves * math.pi * i / n) + amp * 0.4 * math.sin(ph2 + 5 * i / n))
           for i in range(n + 1)]
    bot = [(x, yy + height + amp * 0.5 * math.sin(ph2 + waves * 1.3 * math.pi * x / TILE_W)) for x, yy in top]
    d = smooth_d(top, close=False) + " L" + smooth_d(bot[::-1], close=False)[1:] + "Z"
    sc.put_ground([path(d, fill=colour, fill_opacity=opacity)], y - amp * 1.5, y + height + amp * 1.5)


def side_spots(rng, count, min_dist=150, bands=(LEFT_BAND, RIGHT_BAND), taken=None):
    """Spots near the two sides, spread down the tile (distances wrap top to bottom)."""
    spots = [] if taken is None else taken
    tries = 0
    made = []
    while len(made) < count and tries < count * 200:
        tries += 1
        band = bands[rng.randrange(len(bands))]
        x, y = rng.uniform(*band), rng.uniform(0, TILE_H)
        ok = True
        for sx, sy in spots:
            dy = abs(sy - y)
            dy = min(dy, TILE_H - dy)
            if (sx - x) ** 2 + dy ** 2 < min_dist ** 2:
                ok = False
                break
        if ok:
            spots.append((x, y))
            made.append((x, y))
    return made


def scatter(sc, rng, makers, count, min_dist=150, bands=(LEFT_BAND, RIGHT_BAND), taken=None):
    """Places elements picked by weight from makers [(weight, fn(x, y, rng))]."""
    total = sum(w for w, _ in makers)
    for x, y in side_spots(rng, count, min_dist, bands, taken):
        r = rng.uniform(0, total)
        for w, fn in makers:
            r -= w
            if r <= 0:
                sc.put(fn(x, y, rng))
                break


def shadow(x, y, rx, ry=None, op=0.14):
    return ellipse(x, y, rx, ry if ry is not None else rx * 0.28, fill="#000000", fill_opacity=op)


def clip_poly(subject, clip):
    """Sutherland-Hodgman: the part of polygon subject inside the convex polygon clip
    (both counter-clockwise or both clockwise)."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def cross(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        if abs(den) < 1e-9:
            return q
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        inp, out = out, []
        if not inp:
            break
        s = inp[-1]
        for e in inp:
            if inside(e, a, b):
                if not inside(s, a, b):
                    out.append(cross(s, e, a, b))
                out.append(e)
            elif inside(s, a, b):
                out.append(cross(s, e, a, b))
            s = e
    return out


def circle_pts(cx, cy, r, n=48):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def rect_pts(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def rot_pts(pts, cx, cy, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


# --- Elements: each returns (items, base y, height above base, depth below base).

def el_round_tree(x, y, s, leaf, trunk="#7A5236", fruit=None, rng=None):
    rng = rng or random.Random(int(x * 7 + y))
    dark = darker(leaf, 0.2)
    items = [shadow(x + 6 * s, y, 58 * s, 15 * s),
             path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % tuple(num(v) for v in (
                 x - 10 * s, y, x - 7 * s, y - 70 * s, x, y - 76 * s, x + 7 * s, y - 70 * s, x + 10 * s, y)),
                 fill=trunk)]
    crown = [(x - 36 * s, y - 82 * s, 40 * s), (x + 36 * s, y - 86 * s, 42 * s), (x, y - 112 * s, 54 * s)]
    for cx, cy, r in crown:
        items.append(circle(cx, cy, r, fill=dark))
    for cx, cy, r in crown:
        items.append(circle(cx - 5 * s, cy - 7 * s, r * 0.86, fill=leaf))
    items.append(circle(x - 16 * s, y - 130 * s, 20 * s, fill=lighter(leaf, 0.28), fill_opacity=0.8))
    items.append(circle(x - 48 * s, y - 94 * s, 11 * s, fill=lighter(leaf, 0.28), fill_opacity=0.7))
    if fruit:
        for _ in range(7):
            a = rng.uniform(0, 2 * math.pi)
            rr = rng.uniform(10, 46) * s
            fx, fy = x + rr * math.cos(a) * 1.3, y - 100 * s + rr * math.sin(a) * 0.8
            items.append(circle(fx, fy, 7.5 * s, fill=fruit))
            items.append(circle(fx - 2.5 * s, fy - 2.5 * s, 2.5 * s, fill=WHITE, fill_opacity=0.6))
    return items, y, 170 * s, 20 * s


def el_pine(x, y, s, colour, snow=False, trunk="#6B4A3A"):
    return pine(x, y, 170 * s, colour, trunk=trunk, snow=snow), y, 175 * s, 14 * s


def el_bush(x, y, s, leaf, dots=None, rng=None):
    rng = rng or random.Random(int(x + y * 3))
    parts = [(x - 26 * s, y - 20 * s, 26 * s), (x + 24 * s, y - 18 * s, 24 * s), (x, y - 34 * s, 30 * s)]
    items = [shadow(x, y, 52 * s, 10 * s)]
    for cx, cy, r in parts:
        items.append(circle(cx, cy, r, fill=darker(leaf, 0.18)))
    for cx, cy, r in parts:
        items.append(circle(cx - 3 * s, cy - 5 * s, r * 0.84, fill=leaf))
    items.append(circle(x - 10 * s, y - 46 * s, 9 * s, fill=lighter(leaf, 0.3), fill_opacity=0.8))
    if dots:
        for _ in range(6):
            items.append(circle(x + rng.uniform(-40, 40) * s, y - rng.uniform(14, 50) * s, 5 * s,
                                fill=rng.choice(dots)))
    return items, y, 70 * s, 12 * s


def el_rock(x, y, s, colour, snow=False):
    pts = [(x - 44 * s, y), (x - 38 * s, y - 24 * s), (x - 14 * s, y - 44 * s), (x + 18 * s, y - 40 * s),
           (x + 42 * s, y - 14 * s), (x + 40 * s, y)]
    items = [shadow(x, y, 50 * s, 9 * s), path(smooth_d(pts, tension=0.8), fill=colour),
             path(smooth_d([(x - 30 * s, y - 20 * s), (x - 14 * s, y - 38 * s), (x + 10 * s, y - 36 * s),
                            (x - 6 * s, y - 22 * s)], tension=0.8), fill=lighter(colour, 0.25)),
             path(smooth_d([(x + 10 * s, y - 2 * s), (x + 34 * s, y - 12 * s), (x + 38 * s, y - 2 * s)],
                           tension=0.8), fill=darker(colour, 0.15))]
    if snow:
        items.append(path(smooth_d([(x - 32 * s, y - 24 * s), (x - 12 * s, y - 44 * s), (x + 18 * s, y - 41 * s),
                                    (x + 34 * s, y - 22 * s), (x + 8 * s, y - 28 * s), (x - 10 * s, y - 22 * s)],
                                   tension=0.8), fill=WHITE))
    return items, y, 50 * s, 10 * s


def flower(x, y, r, petal, centre=YELLOW):
    items = []
    for i in range(5):
        a = math.radians(-90 + i * 72)
        items.append(circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.72, fill=petal))
    items.append(circle(x, y, r * 0.6, fill=centre))
    return items


def el_flowers(x, y, s, rng, colours, stem="#4E9A3E"):
    items = []
    n = rng.randint(3, 5)
    for i in range(n):
        fx = x + rng.uniform(-34, 34) * s
        fy = y - rng.uniform(0, 18) * s
        h = rng.uniform(20, 36) * s
        items.append(line(fx, fy, fx + rng.uniform(-4, 4) * s, fy - h, stroke=stem, stroke_width=3.5 * s,
                          stroke_linecap="round"))
        items.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
            fx, fy - h * 0.3, fx + 12 * s, fy - h * 0.6, fx + 14 * s, fy - h * 0.7, fx + 2 * s, fy - h * 0.7,
            fx, fy - h * 0.3)), fill=stem))
        items.extend(flower(fx, fy - h, 6.5 * s, rng.choice(colours)))
    return items, y, 60 * s, 10 * s


def el_tuft(x, y, s, colour, rng=None):
    rng = rng or random.Random(int(x * 3 + y))
    items = []
    for i in range(5):
        dx = (i - 2) * 9 * s + rng.uniform(-3, 3) * s
        h = (26 - abs(i - 2) * 6 + rng.uniform(-3, 3)) * s
        items.append(path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (
            x + dx * 0.4, y, x + dx * 0.8, y - h * 0.6, x + dx * 1.4, y - h)), fill="none", stroke=colour,
            stroke_width=5 * s, stroke_linecap="round"))
    return items, y, 34 * s, 4 * s


def el_palm(x, y, s, lean=1, leaf="#3DAA55", trunk="#B9844F"):
    items = [shadow(x + 30 * s * lean, y, 70 * s, 14 * s)]
    tx, ty = x + 40 * s * lean, y - 210 * s
    cxp, cyp = x - 10 * s * lean, y - 110 * s
    items.append(path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (x, y, cxp, cyp, tx, ty)), fill="none",
                      stroke=trunk, stroke_width=20 * s, stroke_linecap="round"))
    for i in range(1, 8):
        t = i / 8.0
        px = (1 - t) ** 2 * x + 2 * (1 - t) * t * cxp + t * t * tx
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * cyp + t * t * ty
        items.append(line(px - 10 * s, py + 3 * s, px + 10 * s, py - 3 * s, stroke=darker(trunk, 0.2),
                          stroke_width=3 * s, stroke_linecap="round"))
    for ang, ln in [(-170, 110), (-135, 120), (-100, 95), (-60, 120), (-20, 115), (15, 100), (160, 96)]:
        a = math.radians(ang)
        ex, ey = tx + ln * s * math.cos(a), ty + ln * s * math.sin(a) + 40 * s
        mx, my = tx + ln * s * 0.55 * math.cos(a), ty + ln * s * 0.55 * math.sin(a) - 12 * s
        nx, ny = -math.sin(a) * 16 * s, math.cos(a) * 16 * s
        items.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
            tx, ty, mx + nx, my + ny, ex, ey, mx - nx * 0.6, my - ny * 0.6, tx, ty)), fill=leaf))
        items.append(path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (tx, ty, mx, my, ex, ey)), fill="none",
                          stroke=darker(leaf, 0.2), stroke_width=2.5 * s, stroke_linecap="round"))
    for dx, dy in [(-8, 6), (8, 8), (0, 14)]:
        items.append(circle(tx + dx * s, ty + dy * s, 9 * s, fill="#7A4E2A"))
    return items, y, 270 * s, 16 * s


def el_cactus(x, y, s, colour="#5BAA5E"):
    items = [shadow(x, y, 40 * s, 9 * s)]
    dark = darker(colour, 0.18)
    arms = [("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s" % tuple(num(v) for v in (
        x, y - 60 * s, x - 34 * s, y - 60 * s, x - 40 * s, y - 60 * s, x - 40 * s, y - 70 * s, x - 40 * s,
        y - 100 * s))),
        ("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s" % tuple(num(v) for v in (
            x, y - 84 * s, x + 30 * s, y - 84 * s, x + 36 * s, y - 84 * s, x + 36 * s, y - 94 * s, x + 36 * s,
            y - 128 * s)))]
    for d in arms:
        items.append(path(d, fill="none", stroke=dark, stroke_width=22 * s, stroke_linecap="round",
                          stroke_linejoin="round"))
        items.append(path(d, fill="none", stroke=colour, stroke_width=14 * s, stroke_linecap="round",
                          stroke_linejoin="round"))
    items.append(rect(x - 18 * s, y - 150 * s, 36 * s, 150 * s, rx=18 * s, fill=colour))
    items.append(rect(x + 4 * s, y - 146 * s, 12 * s, 144 * s, rx=6 * s, fill=dark, fill_opacity=0.6))
    items.append(rect(x - 12 * s, y - 140 * s, 6 * s, 120 * s, rx=3 * s, fill=WHITE, fill_opacity=0.25))
    items.extend(flower(x, y - 150 * s, 6 * s, "#FF7AA8"))
    return items, y, 165 * s, 10 * s


def el_acacia(x, y, s, leaf="#8DA846", trunk="#7A5236"):
    items = [shadow(x, y, 90 * s, 14 * s)]
    for d in ["M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (x, y, x - 4 * s, y - 60 * s, x - 40 * s, y - 120 * s)),
              "M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (x - 2 * s, y - 50 * s, x + 20 * s, y - 90 * s,
                                                                 x + 46 * s, y - 118 * s)),
              "M%s,%s L%s,%s" % tuple(num(v) for v in (x - 4 * s, y - 80 * s, x + 4 * s, y - 124 * s))]:
        items.append(path(d, fill="none", stroke=trunk, stroke_width=10 * s, stroke_linecap="round"))
    for cx, cy, rx, ry, c in [(x, y - 132 * s, 110 * s, 26 * s, darker(leaf, 0.2)),
                              (x - 4 * s, y - 138 * s, 100 * s, 22 * s, leaf),
                              (x - 30 * s, y - 146 * s, 50 * s, 12 * s, lighter(leaf, 0.25))]:
        items.append(ellipse(cx, cy, rx, ry, fill=c))
    return items, y, 170 * s, 14 * s


def el_mushroom(svg, x, y, s, cap, glow=False):
    items = []
    if glow:
        items.append(circle(x, y - 34 * s, 80 * s, fill=svg.rad(x, y - 34 * s, 80 * s, [
            (0, cap, 0.45), (1, cap, 0)])))
    items.append(shadow(x, y, 30 * s, 7 * s))
    items.append(path("M%s,%s L%s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
        x - 12 * s, y, x - 8 * s, y - 36 * s, x + 12 * s, y - 40 * s, x + 12 * s, y)), fill="#F6ECD8"))
    items.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
        x - 36 * s, y - 30 * s, x, y - 90 * s, x + 36 * s, y - 30 * s, x, y - 40 * s, x - 36 * s, y - 30 * s)),
        fill=cap))
    for dx, dy, r in [(-16, -46, 5), (6, -60, 6), (18, -40, 4)]:
        items.append(circle(x + dx * s, y + dy * s, r * s, fill=WHITE, fill_opacity=0.85))
    return items, y, 100 * s if not glow else 120 * s, 12 * s


def el_house(x, y, s, wall="#E85C4A", roof="#9C3B32", trim=WHITE):
    """A small barn seen from the front."""
    items = [shadow(x, y, 80 * s, 14 * s)]
    items.append(polygon([(x - 60 * s, y), (x - 60 * s, y - 70 * s), (x, y - 120 * s), (x + 60 * s, y - 70 * s),
                          (x + 60 * s, y)], fill=wall, stroke=wall, stroke_width=6 * s, stroke_linejoin="round"))
    items.append(polyline([(x - 70 * s, y - 64 * s), (x, y - 128 * s), (x + 70 * s, y - 64 * s)], fill="none",
                          stroke=roof, stroke_width=16 * s, stroke_linecap="round", stroke_linejoin="round"))
    items.append(rect(x - 26 * s, y - 52 * s, 52 * s, 52 * s, fill=darker(wall, 0.3), rx=3 * s))
    for a, b in [((x - 26 * s, y - 52 * s), (x + 26 * s, y)), ((x + 26 * s, y - 52 * s), (x - 26 * s, y))]:
        items.append(line(a[0], a[1], b[0], b[1], stroke=trim, stroke_width=5 * s))
    items.append(rect(x - 26 * s, y - 52 * s, 52 * s, 52 * s, fill="none", stroke=trim, stroke_width=5 * s))
    items.append(circle(x, y - 86 * s, 11 * s, fill=trim))
    items.append(circle(x, y - 86 * s, 7 * s, fill=darker(wall, 0.35)))
    return items, y, 140 * s, 14 * s


def el_haybale(x, y, s):
    items = [shadow(x, y, 44 * s, 9 * s), rect(x - 40 * s, y - 50 * s, 80 * s, 50 * s, rx=16 * s, fill="#E3B64E"),
             ellipse(x - 22 * s, y - 25 * s, 18 * s, 25 * s, fill="#F0CB6A"),
             path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (x - 22 * s, y - 38 * s, x - 10 * s, y - 25 * s,
                                                                 x - 22 * s, y - 12 * s)), fill="none",
                  stroke="#C99A36", stroke_width=3 * s),
             line(x + 6 * s, y - 48 * s, x + 6 * s, y - 2 * s, stroke="#C99A36", stroke_width=3 * s)]
    return items, y, 56 * s, 10 * s


def el_fence(x, y, s, colour="#F4E6CF", n=4):
    items = [shadow(x, y, 26 * n * s, 6 * s, op=0.1)]
    w = 26 * s
    x0 = x - w * (n - 1) / 2
    for i in range(n):
        px = x0 + i * w
        items.append(rect(px - 4 * s, y - 38 * s, 8 * s, 40 * s, rx=3 * s, fill=colour))
    for yy in (y - 28 * s, y - 14 * s):
        items.append(line(x0 - 8 * s, yy, x0 + w * (n - 1) + 8 * s, yy, stroke=colour, stroke_width=5 * s,
                          stroke_linecap="round"))
    return items, y, 42 * s, 8 * s


def el_snowman(x, y, s):
    items = [shadow(x, y, 40 * s, 9 * s)]
    for cy, r in [(y - 30 * s, 32 * s), (y - 80 * s, 24 * s), (y - 116 * s, 17 * s)]:
        items.append(circle(x, cy, r, fill="#DCE8F2"))
        items.append(circle(x - 3 * s, cy - 3 * s, r * 0.9, fill=WHITE))
    items.append(path("M%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
        x, y - 118 * s, x + 20 * s, y - 114 * s, x, y - 112 * s)), fill=ORANGE))
    items.append(rect(x - 20 * s, y - 100 * s, 40 * s, 8 * s, rx=4 * s, fill=RED))
    items.append(rect(x + 6 * s, y - 100 * s, 8 * s, 24 * s, rx=4 * s, fill=RED))
    for dx in (-6, 6):
        items.append(circle(x + dx * s, y - 122 * s, 2.6 * s, fill=NAVY))
    for dy in (-72, -84):
        items.append(circle(x, y + dy * s, 3 * s, fill=NAVY))
    items.append(rect(x - 16 * s, y - 134 * s, 32 * s, 6 * s, rx=3 * s, fill=NAVY))
    items.append(rect(x - 11 * s, y - 152 * s, 22 * s, 20 * s, rx=3 * s, fill=NAVY))
    return items, y, 160 * s, 10 * s


def snowflake(x, y, r, colour=WHITE, op=0.8):
    d = " ".join("M%s,%s L%s,%s" % (num(x - r * math.cos(a)), num(y - r * math.sin(a)),
                                     num(x + r * math.cos(a)), num(y + r * math.sin(a)))
                 for a in (math.radians(v) for v in (90, 30, -30)))
    return path(d, fill="none", stroke=colour, stroke_width=r * 0.28, stroke_linecap="round",
                stroke_opacity=op)


def gear_pts(cx, cy, r, teeth, depth=0.22):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i // 2) % 2 == 0 else r * (1 - depth)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def el_gear(x, y, s, colour="#8A96A3"):
    items = [path(poly_d(gear_pts(x + 4 * s, y + 6 * s, 60 * s, 10)), fill="#000000", fill_opacity=0.12,
                  stroke="#000000", stroke_opacity=0.12, stroke_width=8 * s, stroke_linejoin="round"),
             path(poly_d(gear_pts(x, y, 60 * s, 10)), fill=colour, stroke=colour, stroke_width=8 * s,
                  stroke_linejoin="round"),
             circle(x, y, 40 * s, fill=lighter(colour, 0.15)),
             circle(x, y, 16 * s, fill=darker(colour, 0.3))]
    return items, y, 70 * s, 70 * s


def el_crate(x, y, s, colour="#C9955A"):
    w = 70 * s
    items = [shadow(x, y, 48 * s, 9 * s), rect(x - w / 2, y - w, w, w, rx=6 * s, fill=colour),
             rect(x - w / 2 + 7 * s, y - w + 7 * s, w - 14 * s, w - 14 * s, rx=3 * s, fill=darker(colour, 0.12)),
             line(x - w / 2 + 10 * s, y - 10 * s, x + w / 2 - 10 * s, y - w + 10 * s, stroke=colour,
                  stroke_width=10 * s, stroke_linecap="round"),
             rect(x - w / 2, y - w, w, 8 * s, rx=4 * s, fill=lighter(colour, 0.2))]
    return items, y, w + 5 * s, 10 * s


def el_barrel(x, y, s, colour="#E2703A"):
    items = [shadow(x, y, 34 * s, 8 * s), rect(x - 28 * s, y - 76 * s, 56 * s, 76 * s, rx=12 * s, fill=colour)]
    for yy in (y - 62 * s, y - 18 * s):
        items.append(rect(x - 29 * s, yy, 58 * s, 7 * s, rx=3 * s, fill=darker(colour, 0.25)))
    items.append(rect(x - 20 * s, y - 72 * s, 8 * s, 66 * s, rx=4 * s, fill=WHITE, fill_opacity=0.25))
    items.append(ellipse(x, y - 76 * s, 26 * s, 6 * s, fill=darker(colour, 0.15)))
    return items, y, 84 * s, 10 * s


def el_tower(x, y, s, stone="#C9C2B8", roof="#D9534F", flag=YELLOW):
    w, h = 64 * s, 150 * s
    items = [shadow(x, y, 56 * s, 11 * s), rect(x - w / 2, y - h, w, h, rx=4 * s, fill=stone),
             rect(x + w * 0.15, y - h, w * 0.35, h, fill=darker(stone, 0.12))]
    for i in range(4):
        bx = x - w / 2 - 4 * s + i * (w + 8 * s) / 4
        items.append(rect(bx, y - h - 14 * s, (w + 8 * s) / 4 - 5 * s, 18 * s, rx=2 * s, fill=stone))
    items.append(rect(x - 10 * s, y - h * 0.66, 20 * s, 30 * s, rx=10 * s, fill="#4A4458"))
    items.append(path("M%s,%s Q%s,%s %s,%s L%s,%s Z" % tuple(num(v) for v in (
        x - 14 * s, y, x, y - 50 * s, x + 14 * s, y, x, y)), fill="#5A4A3E"))
    items.append(path("M%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
        x - w / 2 - 8 * s, y - h - 14 * s, x, y - h - 90 * s, x + w / 2 + 8 * s, y - h - 14 * s)), fill=roof,
        stroke=roof, stroke_width=6 * s, stroke_linejoin="round"))
    items.append(path("M%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
        x, y - h - 90 * s, x + w / 2 + 8 * s, y - h - 14 * s, x + 4 * s, y - h - 14 * s)), fill="#000000",
        fill_opacity=0.15))
    items.append(line(x, y - h - 90 * s, x, y - h - 124 * s, stroke="#5A4A3E", stroke_width=3 * s))
    items.append(path("M%s,%s Q%s,%s %s,%s L%s,%s Z" % tuple(num(v) for v in (
        x, y - h - 124 * s, x + 14 * s, y - h - 124 * s, x + 28 * s, y - h - 116 * s, x, y - h - 106 * s)),
        fill=flag))
    return items, y, h + 130 * s, 12 * s


def el_wall(x, y, s, stone="#C9C2B8", n=5):
    w = n * 30 * s
    items = [shadow(x, y, w * 0.55, 8 * s), rect(x - w / 2, y - 46 * s, w, 46 * s, rx=3 * s, fill=stone)]
    for i in range(n):
        items.append(rect(x - w / 2 + i * 30 * s + 3 * s, y - 58 * s, 22 * s, 14 * s, rx=2 * s, fill=stone))
    for i in range(n):
        items.append(line(x - w / 2 + i * 30 * s + 15 * s, y - 30 * s, x - w / 2 + i * 30 * s + 15 * s, y - 18 * s,
                          stroke=darker(stone, 0.15), stroke_width=3 * s))
    items.append(line(x - w / 2 + 4 * s, y - 24 * s, x + w / 2 - 4 * s, y - 24 * s, stroke=darker(stone, 0.15),
                      stroke_width=3 * s))
    return items, y, 60 * s, 8 * s


def el_bench(x, y, s, wood="#B97A47", metal="#4A5568"):
    items = [shadow(x, y, 50 * s, 7 * s)]
    for dx in (-34, 34):
        items.append(rect(x + dx * s - 3 * s, y - 26 * s, 6 * s, 26 * s, fill=metal))
    items.append(rect(x - 46 * s, y - 30 * s, 92 * s, 9 * s, rx=3 * s, fill=wood))
    for yy in (y - 56 * s, y - 44 * s):
        items.append(rect(x - 44 * s, yy, 88 * s, 8 * s, rx=3 * s, fill=lighter(wood, 0.1)))
    for dx in (-34, 34):
        items.append(rect(x + dx * s - 2.5 * s, y - 58 * s, 5 * s, 30 * s, fill=metal))
    return items, y, 62 * s, 8 * s


def el_lamp(svg, x, y, s, glow="#FFE9A0"):
    items = [circle(x, y - 120 * s, 40 * s, fill=svg.rad(x, y - 120 * s, 40 * s, [(0, glow, 0.7), (1, glow, 0)])),
             shadow(x, y, 16 * s, 5 * s), rect(x - 3 * s, y - 116 * s, 6 * s, 116 * s, rx=3 * s, fill="#39425A"),
             rect(x - 9 * s, y - 8 * s, 18 * s, 8 * s, rx=3 * s, fill="#39425A"),
             path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
                 x - 12 * s, y - 110 * s, x + 12 * s, y - 110 * s, x + 8 * s, y - 134 * s, x - 8 * s, y - 134 * s)),
                 fill=glow),
             rect(x - 14 * s, y - 138 * s, 28 * s, 6 * s, rx=3 * s, fill="#39425A")]
    return items, y, 160 * s, 8 * s


def el_hall(x, y, s, wall="#F2E6CF", roof="#7A8FB5"):
    """A hall with columns and a triangular front."""
    w = 220 * s
    items = [shadow(x, y, w * 0.6, 14 * s), rect(x - w / 2, y - 20 * s, w, 20 * s, fill=darker(wall, 0.12)),
             rect(x - w / 2 + 10 * s, y - 34 * s, w - 20 * s, 14 * s, fill=darker(wall, 0.06)),
             rect(x - w / 2 + 16 * s, y - 150 * s, w - 32 * s, 116 * s, fill=darker(wall, 0.1))]
    n = 5
    for i in range(n):
        cx = x - w / 2 + 34 * s + i * (w - 68 * s) / (n - 1)
        items.append(rect(cx - 10 * s, y - 150 * s, 20 * s, 116 * s, fill=wall))
        items.append(rect(cx - 14 * s, y - 156 * s, 28 * s, 8 * s, fill=wall))
    items.append(rect(x - w / 2 + 6 * s, y - 170 * s, w - 12 * s, 16 * s, fill=wall))
    items.append(polygon([(x - w / 2, y - 170 * s), (x, y - 228 * s), (x + w / 2, y - 170 * s)], fill=roof,
                         stroke=roof, stroke_width=8 * s, stroke_linejoin="round"))
    items.append(polygon([(x - w / 2 + 30 * s, y - 176 * s), (x, y - 214 * s), (x + w / 2 - 30 * s, y - 176 * s)],
                         fill=wall))
    items.append(circle(x, y - 190 * s, 9 * s, fill=YELLOW))
    return items, y, 240 * s, 14 * s


def el_books(x, y, s, rng, colours):
    items = [shadow(x, y, 52 * s, 8 * s)]
    yy = y
    for i in range(rng.randint(3, 5)):
        w = rng.uniform(70, 96) * s
        h = rng.uniform(14, 20) * s
        dx = rng.uniform(-8, 8) * s
        col = rng.choice(colours)
        items.append(rect(x - w / 2 + dx, yy - h, w, h, rx=3 * s, fill=col))
        items.append(rect(x - w / 2 + dx + 6 * s, yy - h + 3 * s, w - 6 * s, 3 * s, fill="#FFF8E8",
                          fill_opacity=0.7))
        items.append(rect(x + w / 2 + dx - 16 * s, yy - h, 5 * s, h, fill=darker(col, 0.25)))
        yy -= h
    return items, y, y - yy + 10 * s, 8 * s


def el_open_book(x, y, s, page="#FFF8E8", cover="#B5533C"):
    items = [shadow(x, y, 70 * s, 9 * s),
             path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
                 x - 72 * s, y - 6 * s, x - 36 * s, y - 20 * s, x, y - 4 * s, x + 72 * s, y - 6 * s, x + 36 * s,
                 y - 20 * s, x, y - 4 * s)), fill=cover)]
    for side in (-1, 1):
        items.append(path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
            x, y - 10 * s, x + side * 34 * s, y - 26 * s, x + side * 66 * s, y - 14 * s,
            x + side * 66 * s, y - 60 * s, x + side * 34 * s, y - 74 * s, x, y - 56 * s)), fill=page))
        for k in range(4):
            yy = y - 50 * s + k * 9 * s
            items.append(path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (
                x + side * 10 * s, yy + 2 * s, x + side * 32 * s, yy - 8 * s, x + side * 56 * s, yy)),
                fill="none", stroke="#9C8A70", stroke_width=2.5 * s, stroke_opacity=0.7))
    return items, y, 80 * s, 10 * s


def el_fountain(x, y, s, stone="#D8D2C4", water="#7FD0EE"):
    items = [shadow(x, y, 90 * s, 14 * s), ellipse(x, y - 14 * s, 84 * s, 26 * s, fill=darker(stone, 0.1)),
             ellipse(x, y - 20 * s, 84 * s, 24 * s, fill=stone),
             ellipse(x, y - 22 * s, 70 * s, 17 * s, fill=water),
             rect(x - 8 * s, y - 70 * s, 16 * s, 50 * s, rx=4 * s, fill=stone),
             ellipse(x, y - 70 * s, 30 * s, 8 * s, fill=stone)]
    for side in (-1, 1):
        items.append(path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (
            x, y - 100 * s, x + side * 36 * s, y - 120 * s, x + side * 52 * s, y - 30 * s)), fill="none",
            stroke=water, stroke_width=6 * s, stroke_linecap="round", stroke_opacity=0.9))
    items.append(line(x, y - 72 * s, x, y - 108 * s, stroke=water, stroke_width=8 * s, stroke_linecap="round"))
    items.append(circle(x, y - 112 * s, 8 * s, fill=WHITE, fill_opacity=0.8))
    return items, y, 130 * s, 14 * s


def el_urn(svg, x, y, s, gold="#E8B530"):
    g = svg.vbox([(0, lighter(gold, 0.35)), (1, darker(gold, 0.2))])
    items = [shadow(x, y, 34 * s, 7 * s), rect(x - 22 * s, y - 14 * s, 44 * s, 14 * s, rx=3 * s, fill=darker(gold, 0.15)),
             path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
                 x - 12 * s, y - 14 * s, x - 44 * s, y - 50 * s, x - 26 * s, y - 80 * s, x + 26 * s, y - 80 * s,
                 x + 44 * s, y - 50 * s, x + 12 * s, y - 14 * s)), fill=g),
             rect(x - 30 * s, y - 88 * s, 60 * s, 10 * s, rx=4 * s, fill=gold)]
    for dx, dy, r in [(-14, -98, 14), (12, -100, 16), (0, -112, 14)]:
        items.append(circle(x + dx * s, y + dy * s, r * s, fill="#5E9E4A"))
    items.append(circle(x - 4 * s, y - 112 * s, 5 * s, fill="#FF7AA8"))
    return items, y, 130 * s, 8 * s


def el_pavilion(svg, x, y, s, gold="#E8B530", wall="#FFF4DA"):
    items = [shadow(x, y, 100 * s, 14 * s), rect(x - 86 * s, y - 18 * s, 172 * s, 18 * s, rx=4 * s,
                                                   fill=darker(wall, 0.12))]
    for i in range(4):
        cx = x - 66 * s + i * 44 * s
        items.append(rect(cx - 8 * s, y - 120 * s, 16 * s, 102 * s, fill=wall))
    items.append(rect(x - 90 * s, y - 134 * s, 180 * s, 16 * s, rx=4 * s, fill=gold))
    g = svg.vbox([(0, lighter(gold, 0.4)), (1, darker(gold, 0.1))])
    items.append(path("M%s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
        x - 80 * s, y - 134 * s, x, y - 260 * s, x + 80 * s, y - 134 * s)), fill=g))
    items.append(line(x, y - 196 * s, x, y - 226 * s, stroke=gold, stroke_width=6 * s, stroke_linecap="round"))
    items.append(circle(x, y - 230 * s, 9 * s, fill=gold))
    return items, y, 250 * s, 14 * s


def el_topiary(x, y, s, leaf="#4F9A50", pot="#E8B530"):
    items = [shadow(x, y, 30 * s, 7 * s), path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
        x - 20 * s, y - 30 * s, x + 20 * s, y - 30 * s, x + 14 * s, y, x - 14 * s, y)), fill=pot),
        rect(x - 3 * s, y - 60 * s, 6 * s, 32 * s, fill="#7A5236")]
    for cy, r in [(y - 70 * s, 26 * s), (y - 116 * s, 18 * s)]:
        items.append(circle(x, cy, r, fill=darker(leaf, 0.18)))
        items.append(circle(x - 3 * s, cy - 4 * s, r * 0.85, fill=leaf))
    items.append(line(x, y - 96 * s, x, y - 100 * s, stroke="#7A5236", stroke_width=5 * s))
    return items, y, 140 * s, 8 * s


def el_hedge(x, y, s, leaf="#5E9E52", w=150):
    w = w * s
    items = [shadow(x, y, w * 0.55, 9 * s), rect(x - w / 2, y - 46 * s, w, 46 * s, rx=18 * s, fill=darker(leaf, 0.18)),
             rect(x - w / 2, y - 50 * s, w, 38 * s, rx=18 * s, fill=leaf),
             rect(x - w / 2 + 12 * s, y - 46 * s, w - 24 * s, 10 * s, rx=5 * s, fill=lighter(leaf, 0.25),
                  fill_opacity=0.7)]
    return items, y, 54 * s, 9 * s


def el_flowerbed(x, y, s, rng, colours, soil="#9C6B4A", leaf="#4E9A3E"):
    items = [ellipse(x, y - 14 * s, 70 * s, 24 * s, fill=darker(soil, 0.15)), ellipse(x, y - 18 * s, 66 * s, 20 * s,
                                                                                      fill=soil)]
    for i in range(9):
        fx = x + rng.uniform(-52, 52) * s
        fy = y - 18 * s + rng.uniform(-12, 10) * s
        items.append(circle(fx, fy + 4 * s, 8 * s, fill=leaf))
        items.extend(flower(fx, fy - 2 * s, 5 * s, rng.choice(colours)))
    return items, y, 46 * s, 6 * s


def el_termite(x, y, s, colour="#C98A4B"):
    items = [shadow(x, y, 40 * s, 8 * s),
             path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
                 x - 36 * s, y, x - 20 * s, y - 60 * s, x - 6 * s, y - 120 * s, x + 8 * s, y - 110 * s, x + 14 * s,
                 y - 70 * s, x + 40 * s, y, x, y)), fill=colour),
             path("M%s,%s Q%s,%s %s,%s L%s,%s Z" % tuple(num(v) for v in (
                 x + 4 * s, y - 112 * s, x + 14 * s, y - 60 * s, x + 38 * s, y, x + 10 * s, y)), fill="#000000",
                 fill_opacity=0.12)]
    return items, y, 125 * s, 8 * s


def el_pumpkin(x, y, s, colour="#F07B1F"):
    items = [shadow(x, y, 30 * s, 6 * s)]
    for dx, r in [(-12, 16), (12, 16), (0, 19)]:
        items.append(ellipse(x + dx * s, y - 18 * s, r * s, 18 * s, fill=colour if dx == 0 else darker(colour, 0.1)))
    items.append(path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (x, y - 34 * s, x + 2 * s, y - 44 * s,
                                                                     x + 8 * s, y - 46 * s)), fill="none",
                      stroke="#5E7A2E", stroke_width=5 * s, stroke_linecap="round"))
    return items, y, 50 * s, 6 * s


def el_basket(x, y, s, fruit=RED):
    items = [shadow(x, y, 42 * s, 8 * s)]
    for dx, dy in [(-18, -44), (0, -50), (18, -44), (-8, -56), (10, -58)]:
        items.append(circle(x + dx * s, y + dy * s, 12 * s, fill=fruit))
        items.append(circle(x + dx * s - 4 * s, y + dy * s - 4 * s, 3.5 * s, fill=WHITE, fill_opacity=0.6))
    items.append(path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
        x - 40 * s, y - 44 * s, x + 40 * s, y - 44 * s, x + 30 * s, y, x - 30 * s, y)), fill="#C8924F"))
    for k in range(3):
        yy = y - 34 * s + k * 12 * s
        items.append(line(x - 36 * s + k * 3 * s, yy, x + 36 * s - k * 3 * s, yy, stroke="#A8743A",
                          stroke_width=3 * s))
    return items, y, 72 * s, 8 * s


def el_smokestack(x, y, s, colour="#B45B4A"):
    items = [shadow(x, y, 40 * s, 8 * s), rect(x - 22 * s, y - 200 * s, 44 * s, 200 * s, rx=5 * s, fill=colour),
             rect(x + 4 * s, y - 200 * s, 18 * s, 200 * s, fill=darker(colour, 0.15)),
             rect(x - 26 * s, y - 208 * s, 52 * s, 14 * s, rx=4 * s, fill=darker(colour, 0.25))]
    for yy in (y - 150 * s, y - 120 * s):
        items.append(rect(x - 22 * s, yy, 44 * s, 10 * s, fill=WHITE, fill_opacity=0.7))
    for dx, dy, r, op in [(6, -236, 20, 0.5), (22, -270, 26, 0.4), (44, -306, 30, 0.3)]:
        items.append(circle(x + dx * s, y + dy * s, r * s, fill=WHITE, fill_opacity=op))
    return items, y, 340 * s, 8 * s


def el_planet(svg, x, y, s, colour, ring=None, bands=None):
    r = 70 * s
    items = [circle(x, y, r * 1.6, fill=svg.rad(x, y, r * 1.6, [(0, colour, 0.35), (1, colour, 0)]))]
    if ring:
        items.append(group([path("M%s,%s A%s,%s 0 0 1 %s,%s" % tuple(num(v) for v in (
            x - r * 1.7, y, r * 1.7, r * 0.42, x + r * 1.7, y)), fill="none", stroke=ring, stroke_width=10 * s,
            stroke_opacity=0.9)], transform="rotate(-18 %s %s)" % (num(x), num(y))))
    items.append(circle(x, y, r, fill=svg.rad(x - r * 0.35, y - r * 0.4, r * 1.5, [
        (0, lighter(colour, 0.45)), (0.6, colour), (1, darker(colour, 0.3))])))
    if bands:
        disc = circle_pts(x, y, r * 0.99, 64)
        for k, (off, th) in enumerate(bands):
            band = rot_pts(rect_pts(x - r * 1.2, y + off * r, r * 2.4, th * r), x, y, -18)
            pts = clip_poly(band, disc)
            if len(pts) > 2:
                items.append(polygon(pts, fill=WHITE if k % 2 == 0 else darker(colour, 0.3), fill_opacity=0.22))
    if ring:
        items.append(group([path("M%s,%s A%s,%s 0 0 0 %s,%s" % tuple(num(v) for v in (
            x - r * 1.7, y, r * 1.7, r * 0.42, x + r * 1.7, y)), fill="none", stroke=ring, stroke_width=10 * s,
            stroke_opacity=0.95)], transform="rotate(-18 %s %s)" % (num(x), num(y))))
    return items, y, r * 1.8, r * 1.8


def el_moon(svg, x, y, s, colour="#F4EBC8"):
    r = 56 * s
    items = [circle(x, y, r * 2, fill=svg.rad(x, y, r * 2, [(0, colour, 0.35), (1, colour, 0)])),
             circle(x, y, r, fill=colour)]
    for dx, dy, cr in [(-18, -14, 12), (16, 10, 16), (-6, 26, 8), (22, -22, 7)]:
        items.append(circle(x + dx * s, y + dy * s, cr * s, fill=darker(colour, 0.1)))
    items.append(path("M%s,%s A%s,%s 0 0 0 %s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (
        x + r * 0.2, y - r * 0.98, r, r, x + r * 0.2, y + r * 0.98, r * 1.05, r * 1.05, x + r * 0.2, y - r * 0.98)),
        fill="#000000", fill_opacity=0.08))
    return items, y, r * 2, r * 2


def el_island(x, y, s, rng, sand="#F3DDA0", grass="#5DBB63", shallow="#8FE0E8"):
    items = [path(smooth_d(blob_pts(x, y, 150 * s, 70 * s, rng, 10, 0.1)), fill=shallow, fill_opacity=0.7),
             path(smooth_d(blob_pts(x, y - 6 * s, 118 * s, 50 * s, rng, 10, 0.1)), fill=sand),
             path(smooth_d(blob_pts(x - 10 * s, y - 14 * s, 80 * s, 30 * s, rng, 9, 0.12)), fill=grass)]
    palm, _, _, _ = el_palm(x + 10 * s, y - 14 * s, 0.7 * s, lean=rng.choice((-1, 1)))
    items += palm
    items.append(ellipse(x + 70 * s, y + 6 * s, 16 * s, 9 * s, fill="#A8A29A"))
    return items, y, 210 * s, 80 * s


def el_boat(x, y, s, sail=WHITE, hull="#D9534F"):
    items = [ellipse(x, y + 4 * s, 56 * s, 8 * s, fill=WHITE, fill_opacity=0.4),
             path("M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
                 x - 52 * s, y - 18 * s, x + 52 * s, y - 18 * s, x + 40 * s, y, x + 26 * s, y, x, y + 2 * s,
                 x - 38 * s, y)), fill=hull),
             line(x, y - 18 * s, x, y - 120 * s, stroke="#6B4A3A", stroke_width=4 * s),
             polygon([(x + 4 * s, y - 116 * s), (x + 4 * s, y - 26 * s), (x + 52 * s, y - 26 * s)], fill=sail),
             polygon([(x - 4 * s, y - 100 * s), (x - 4 * s, y - 26 * s), (x - 38 * s, y - 26 * s)],
                     fill=lighter(BLUE, 0.55))]
    return items, y, 125 * s, 12 * s


def el_mesa(x, y, s, colour="#C9673E"):
    w, h = 200 * s, 150 * s
    body = [(x - w / 2 - 30 * s, y), (x - w / 2 + 6 * s, y - h + 14 * s), (x - w / 2 + 20 * s, y - h),
            (x + w / 2 - 16 * s, y - h), (x + w / 2 - 4 * s, y - h + 12 * s), (x + w / 2 + 34 * s, y)]
    items = [shadow(x, y, w * 0.65, 14 * s), polygon(body, fill=colour, stroke=colour, stroke_width=10 * s,
                                                     stroke_linejoin="round")]
    for k, (t0, t1) in enumerate([(0.22, 0.3), (0.5, 0.58), (0.76, 0.84)]):
        band = rect_pts(x - w, y - h + h * t0, 2 * w, h * (t1 - t0))
        pts = clip_poly(band, body[::-1]) or clip_poly(band, body)
        if len(pts) > 2:
            items.append(polygon(pts, fill=lighter(colour, 0.18) if k % 2 else darker(colour, 0.1)))
    items.append(polygon([(x + w / 2 - 16 * s, y - h), (x + w / 2 - 4 * s, y - h + 12 * s), (x + w / 2 + 34 * s, y),
                          (x + w * 0.2, y)], fill="#000000", fill_opacity=0.14))
    items.append(rect(x - w / 2 + 20 * s, y - h - 4 * s, w - 36 * s, 10 * s, rx=5 * s, fill=lighter(colour, 0.3)))
    return items, y, h + 10 * s, 14 * s


def el_reeds(x, y, s, colour="#5E8F3A"):
    items = []
    for i, (dx, h) in enumerate([(-14, 54), (-4, 70), (8, 60), (18, 46)]):
        items.append(line(x + dx * s, y, x + dx * s * 1.3, y - h * s, stroke=colour, stroke_width=4 * s,
                          stroke_linecap="round"))
        if i % 2 == 0:
            items.append(rect(x + dx * s * 1.3 - 4 * s, y - h * s - 4 * s, 8 * s, 20 * s, rx=4 * s, fill="#7A4E2A"))
    return items, y, 80 * s, 4 * s


def el_lake(svg, x, y, s, rng, water="#6FC3E6", rim="#BDE8F4"):
    rx, ry = rng.uniform(150, 210) * s, rng.uniform(90, 130) * s
    pts = blob_pts(x, y, rx, ry, rng, 10, 0.1)
    items = [path(smooth_d(blob_pts(x, y, rx * 1.08, ry * 1.12, random.Random(rng.random()), 10, 0.08)), fill=rim),
             path(smooth_d(pts), fill=svg.lin(0, y - ry, 0, y + ry, [(0, lighter(water, 0.1)), (1, darker(water, 0.08))]))]
    for k in range(3):
        wx, wy = x + rng.uniform(-rx * 0.5, rx * 0.5), y + rng.uniform(-ry * 0.4, ry * 0.4)
        items.append(path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (
            wx - 22 * s, wy, wx, wy - 7 * s, wx + 22 * s, wy)), fill="none", stroke=WHITE, stroke_width=4 * s,
            stroke_linecap="round", stroke_opacity=0.6))
    for k in range(3):
        a = rng.uniform(0, 2 * math.pi)
        lx, ly = x + rx * 0.6 * math.cos(a), y + ry * 0.55 * math.sin(a)
        items.append(path("M%s,%s L%s,%s A%s,%s 0 1 1 %s,%s Z" % tuple(num(v) for v in (
            lx, ly, lx + 14 * s, ly - 4 * s, 15 * s, 9 * s, lx + 14 * s, ly + 4 * s)), fill="#5FB35A"))
    return items, y, ry * 1.2, ry * 1.2


def el_ball(x, y, s, kind):
    r = 18 * s
    items = [shadow(x, y, r * 1.1, r * 0.3)]
    cy = y - r
    if kind == "foot":
        items += [circle(x, cy, r, fill=WHITE, stroke="#2D3748", stroke_width=2.5 * s),
                  polygon(star_points(x, cy, r * 0.42, r * 0.34, n=5), fill="#2D3748")]
    elif kind == "basket":
        items += [circle(x, cy, r, fill="#F08A3C"),
                  line(x - r, cy, x + r, cy, stroke="#7A3E12", stroke_width=2 * s),
                  line(x, cy - r, x, cy + r, stroke="#7A3E12", stroke_width=2 * s)]
    else:
        items += [circle(x, cy, r * 0.7, fill="#D8F04A"),
                  path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (x - r * 0.6, cy - r * 0.3, x, cy,
                                                                     x - r * 0.6, cy + r * 0.3)),
                       fill="none", stroke=WHITE, stroke_width=2 * s)]
    return items, y, r * 2.2, r * 0.4


def el_cone(x, y, s):
    return [shadow(x, y, 18 * s, 5 * s), polygon([(x - 14 * s, y), (x - 4 * s, y - 40 * s), (x + 4 * s, y - 40 * s),
                                                  (x + 14 * s, y)], fill=ORANGE, stroke=ORANGE,
                                                 stroke_width=4 * s, stroke_linejoin="round"),
            rect(x - 10 * s, y - 24 * s, 20 * s, 7 * s, fill=WHITE)], y, 44 * s, 6 * s


def el_leaves(x, y, s, rng, colours):
    items = []
    for _ in range(5):
        lx, ly = x + rng.uniform(-50, 50) * s, y + rng.uniform(-30, 30) * s
        a = rng.uniform(0, 180)
        items.append(ellipse(lx, ly, 9 * s, 4.5 * s, fill=rng.choice(colours),
                             transform="rotate(%d %s %s)" % (a, num(lx), num(ly))))
    return items, y, 40 * s, 40 * s


def el_star_fish(x, y, s, colour="#FF8A65"):
    return [polygon(star_points(x, y, 20 * s, 9 * s, n=5), fill=colour, stroke=colour, stroke_width=5 * s,
                    stroke_linejoin="round"),
            circle(x, y, 3 * s, fill=lighter(colour, 0.4))], y, 26 * s, 26 * s


def el_shell(x, y, s, colour="#F7C6C7"):
    items = [path("M%s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (x - 16 * s, y, x, y - 34 * s, x + 16 * s, y)),
                  fill=colour)]
    for dx in (-8, 0, 8):
        items.append(line(x, y - 2 * s, x + dx * s, y - 18 * s, stroke=darker(colour, 0.2), stroke_width=2 * s))
    return items, y, 30 * s, 4 * s


def el_umbrella(x, y, s, a=RED, b=WHITE):
    items = [shadow(x + 20 * s, y, 60 * s, 12 * s, op=0.12),
             line(x, y, x + 10 * s, y - 110 * s, stroke="#6B4A3A", stroke_width=4 * s)]
    cx, cy = x + 10 * s, y - 110 * s
    n = 6
    for i in range(n):
        a0 = math.pi + math.pi * i / n
        a1 = math.pi + math.pi * (i + 1) / n
        items.append(path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (
            cx, cy, cx + 70 * s * math.cos(a0), cy + 34 * s * math.sin(a0), 70 * s, 34 * s,
            cx + 70 * s * math.cos(a1), cy + 34 * s * math.sin(a1))), fill=a if i % 2 == 0 else b))
    return items, y, 150 * s, 12 * s


def el_sunflower(x, y, s):
    items = [line(x, y, x, y - 80 * s, stroke="#4E8A3A", stroke_width=5 * s, stroke_linecap="round"),
             ellipse(x - 12 * s, y - 36 * s, 12 * s, 5 * s, fill="#4E8A3A", transform="rotate(-30 %s %s)" % (
                 num(x - 12 * s), num(y - 36 * s)))]
    for i in range(10):
        a = 2 * math.pi * i / 10
        items.append(ellipse(x + 13 * s * math.cos(a), y - 84 * s + 13 * s * math.sin(a), 8 * s, 5 * s,
                             fill="#F6C431", transform="rotate(%d %s %s)" % (
                                 math.degrees(a), num(x + 13 * s * math.cos(a)), num(y - 84 * s + 13 * s * math.sin(a)))))
    items.append(circle(x, y - 84 * s, 9 * s, fill="#7A4E2A"))
    return items, y, 105 * s, 4 * s



def el_tank(x, y, s, colour="#D9DEE3", band="#4F9AA8"):
    w, h = 130 * s, 150 * s
    items = [shadow(x, y, w * 0.62, 14 * s), rect(x - w / 2, y - h, w, h, fill=colour),
             ellipse(x, y, w / 2, 14 * s, fill=darker(colour, 0.12)),
             rect(x + w * 0.12, y - h, w * 0.38, h, fill=darker(colour, 0.08)),
             ellipse(x, y - h, w / 2, 16 * s, fill=lighter(colour, 0.4)),
             rect(x - w / 2, y - h * 0.55, w, 16 * s, fill=band)]
    for k in range(6):
        yy = y - h + 12 * s + k * 22 * s
        items.append(line(x - w * 0.36, yy, x - w * 0.24, yy, stroke="#5A6573", stroke_width=3 * s))
    items += [line(x - w * 0.36, y - h, x - w * 0.36, y - 6 * s, stroke="#5A6573", stroke_width=3 * s),
              line(x - w * 0.24, y - h, x - w * 0.24, y - 6 * s, stroke="#5A6573", stroke_width=3 * s)]
    return items, y, h + 20 * s, 16 * s


def el_hazard_pad(x, y, s):
    w, h = 150 * s, 56 * s
    box = rect_pts(x - w / 2, y - h, w, h)
    items = [rect(x - w / 2, y - h, w, h, rx=6 * s, fill=YELLOW)]
    for k in range(-2, 8):
        x0 = x - w / 2 + k * 30 * s
        stripe = [(x0, y - h), (x0 + 15 * s, y - h), (x0 + 15 * s + h, y), (x0 + h, y)]
        pts = clip_poly(stripe, box)
        if len(pts) > 2:
            items.append(polygon(pts, fill="#2D3340", fill_opacity=0.85))
    items.append(rect(x - w / 2, y - h, w, h, rx=6 * s, fill="none", stroke="#2D3340", stroke_width=4 * s))
    return items, y, h + 4 * s, 4 * s


def el_bookshelf(x, y, s, rng, colours, wood="#9C6B45"):
    w, h = 130 * s, 150 * s
    items = [shadow(x, y, w * 0.6, 10 * s), rect(x - w / 2, y - h, w, h, rx=5 * s, fill=wood),
             rect(x - w / 2 + 8 * s, y - h + 8 * s, w - 16 * s, h - 16 * s, fill=darker(wood, 0.35))]
    for shelf in range(2):
        base = y - 8 * s - shelf * (h - 16 * s) / 2
        bx = x - w / 2 + 10 * s
        while bx < x + w / 2 - 22 * s:
            bw = rng.uniform(9, 15) * s
            bh = rng.uniform(40, 58) * s
            col = rng.choice(colours)
            items.append(rect(bx, base - bh, bw, bh, rx=2 * s, fill=col))
            items.append(rect(bx, base - bh + 8 * s, bw, 3 * s, fill="#FFF8E8", fill_opacity=0.6))
            bx += bw + 2 * s
        items.append(rect(x - w / 2 + 4 * s, base, w - 8 * s, 7 * s, fill=wood))
    return items, y, h + 4 * s, 10 * s


def el_bleachers(x, y, s, colours=(BLUE, ORANGE, GREEN, PURPLE)):
    w = 200 * s
    items = [shadow(x, y, w * 0.58, 12 * s)]
    for k in range(4):
        yy = y - k * 24 * s
        inset = k * 12 * s
        items.append(rect(x - w / 2 + inset, yy - 24 * s, w - 2 * inset, 24 * s, fill="#C7CED6"))
        items.append(rect(x - w / 2 + inset + 6 * s, yy - 24 * s, w - 2 * inset - 12 * s, 12 * s, rx=4 * s,
                          fill=colours[k % len(colours)]))
    return items, y, 110 * s, 12 * s


def el_goal(x, y, s):
    w, h = 120 * s, 60 * s
    items = [shadow(x, y, w * 0.55, 8 * s, op=0.1)]
    for k in range(1, 6):
        items.append(line(x - w / 2 + k * w / 6, y - h, x - w / 2 + k * w / 6, y, stroke=WHITE, stroke_width=2 * s,
                          stroke_opacity=0.6))
    for k in range(1, 3):
        items.append(line(x - w / 2, y - h + k * h / 3, x + w / 2, y - h + k * h / 3, stroke=WHITE,
                          stroke_width=2 * s, stroke_opacity=0.6))
    items.append(polyline([(x - w / 2, y), (x - w / 2, y - h), (x + w / 2, y - h), (x + w / 2, y)], fill="none",
                          stroke=WHITE, stroke_width=7 * s, stroke_linecap="round", stroke_linejoin="round"))
    return items, y, h + 6 * s, 8 * s


def el_ink_letter(x, y, s, rng, colour):
    ch = rng.choice("AELMORSTZKNU")
    ang = rng.uniform(-20, 20)
    h = 56 * s
    w = GLYPHS[ch][0] * h
    items = [path(glyph_d(ch, x - w / 2, y - h, h, ang), fill="none", stroke=colour, stroke_width=9 * s,
                  stroke_linecap="round", stroke_linejoin="round", stroke_opacity=0.28)]
    return items, y, h + 10 * s, 10 * s


# --- The worlds.

WIDE_LEFT = (10, 275)
WIDE_RIGHT = (805, 1070)
WIDE = (WIDE_LEFT, WIDE_RIGHT)


def specks(sc, rng, count, maker, bands=WIDE, min_dist=80):
    for x, y in side_spots(rng, count, min_dist, bands):
        sc.put(maker(x, y, rng))


def faint_tufts(sc, rng, colour, count, opacity=0.35):
    """Tiny grass marks across the whole width, too faint to make a pattern."""
    for _ in range(count):
        x, y = rng.uniform(20, TILE_W - 20), rng.uniform(0, TILE_H)
        items, base, up, down = el_tuft(x, y, rng.uniform(0.6, 0.9), colour, rng)
        sc.put_ground([group(items, opacity=opacity)], base - up, base + down)


def w_meadow(sc, rng):
    world_base(sc, "#93D371", "#80C964")
    soft_patches(sc, rng, ["#A9DE86", "#6EBA57", "#9BD679"], 12)
    wave_band(sc, 560, 220, "#A4DB80", 0.35, rng)
    wave_band(sc, 1380, 200, "#74BF5C", 0.3, rng)
    edge_shade(sc, "#1E5E2A", 0.14)
    faint_tufts(sc, rng, "#5FA94C", 40)
    greens = ["#4DAF52", "#3F9E4A", "#5BBB5A"]
    scatter(sc, rng, [(4, lambda x, y, r: el_round_tree(x, y, r.uniform(0.8, 1.1), r.choice(greens))),
                      (2, lambda x, y, r: el_bush(x, y, r.uniform(0.8, 1.1), "#58B457", dots=[WHITE, YELLOW])),
                      (1, lambda x, y, r: el_rock(x, y, r.uniform(0.7, 1.0), "#AEB5A8"))], 18, min_dist=180)
    specks(sc, rng, 26, lambda x, y, r: el_flowers(x, y, 1.0, r, [WHITE, YELLOW, "#FF8FB1", "#B28DFF"])
           if r.random() < 0.6 else el_tuft(x, y, 1.0, "#5CA84A", r))


def w_autumn(sc, rng):
    world_base(sc, "#F3B862", "#EBA553")
    soft_patches(sc, rng, ["#F7C97E", "#E2924A", "#F0B45C"], 12)
    wave_band(sc, 400, 260, "#F8CB83", 0.4, rng, amp=60)
    wave_band(sc, 1180, 260, "#DD8C42", 0.3, rng, amp=60)
    edge_shade(sc, "#7A3A10", 0.14)
    faint_tufts(sc, rng, "#C77A34", 30)
    crowns = ["#E8622C", "#F08A24", "#D94B2B", "#F2B233"]
    scatter(sc, rng, [(5, lambda x, y, r: el_round_tree(x, y, r.uniform(0.8, 1.1), r.choice(crowns), trunk="#6B3E26")),
                      (1, lambda x, y, r: el_pine(x, y, r.uniform(0.7, 0.9), "#3E7F4E")),
                      (1, lambda x, y, r: el_pumpkin(x, y, r.uniform(0.9, 1.2)))], 18, min_dist=180)
    specks(sc, rng, 24, lambda x, y, r: el_leaves(x, y, 1.0, r, crowns) if r.random() < 0.7
           else el_pumpkin(x, y, 0.8))


def field_patch(sc, x, y, w, h, colour, line_col, angle):
    pts = rot_pts(rect_pts(x - w / 2, y - h / 2, w, h), x, y, angle)
    items = [path(smooth_d(pts, tension=0.25), fill=colour)]
    for k in range(1, 8):
        yy = y - h / 2 + h * k / 8
        seg = rot_pts([(x - w / 2 + 18, yy), (x + w / 2 - 18, yy)], x, y, angle)
        items.append(line(seg[0][0], seg[0][1], seg[1][0], seg[1][1], stroke=line_col, stroke_width=6,
                          stroke_linecap="round", stroke_opacity=0.5))
    r = max(w, h) * 0.75
    sc.put_ground(items, y - r, y + r)


def w_farm(sc, rng):
    world_base(sc, "#B7D873", "#A9CF66")
    soft_patches(sc, rng, ["#C3DE86", "#9CC65C"], 8)
    edge_shade(sc, "#4A5A1A", 0.12)
    fields = [("#E9D37A", "#CDB257"), ("#8CC45C", "#6FA846"), ("#C99B66", "#A97A48"), ("#D8E28A", "#B8C266")]
    y = 80
    k = 0
    while y < TILE_H:
        for side, x in ((0, 110), (1, 970)):
            col, lc = fields[(k + side * 2) % len(fields)]
            field_patch(sc, x + rng.uniform(-20, 20), y + rng.uniform(-30, 30), rng.uniform(280, 340),
                        rng.uniform(220, 280), col, lc, rng.uniform(-10, 10))
        y += 320
        k += 1
    scatter(sc, rng, [(1, lambda x, y, r: el_house(x, y, r.uniform(0.9, 1.1))),
                      (3, lambda x, y, r: el_haybale(x, y, r.uniform(0.9, 1.2))),
                      (2, lambda x, y, r: el_round_tree(x, y, r.uniform(0.8, 1.0), "#5AAE4E")),
                      (2, lambda x, y, r: el_fence(x, y, 1.0)),
                      (1, lambda x, y, r: el_sunflower(x, y, 1.0))], 16, min_dist=190)


def w_forest(sc, rng):
    world_base(sc, "#5FA65B", "#529A52")
    soft_patches(sc, rng, ["#6DB266", "#468B48", "#5A9F55"], 14)
    edge_shade(sc, "#0E3A1A", 0.22)
    faint_tufts(sc, rng, "#3F8842", 40)
    pines = ["#2F7A45", "#3A8A4E", "#276B3D"]
    scatter(sc, rng, [(5, lambda x, y, r: el_pine(x, y, r.uniform(0.8, 1.2), r.choice(pines))),
                      (2, lambda x, y, r: el_round_tree(x, y, r.uniform(0.8, 1.0), "#3E9447")),
                      (1, lambda x, y, r: el_rock(x, y, 0.8, "#8E9A8A"))], 30, min_dist=130)
    specks(sc, rng, 16, lambda x, y, r: el_mushroom(sc.svg, x, y, 0.6, r.choice([RED, "#E8762C"]))
           if r.random() < 0.5 else el_bush(x, y, 0.7, "#4B9D4C"))


def w_lakes(sc, rng):
    world_base(sc, "#9ED67C", "#8FCE6F")
    soft_patches(sc, rng, ["#B1E08F", "#82C465"], 10)
    edge_shade(sc, "#1E5E2A", 0.12)
    faint_tufts(sc, rng, "#6AB055", 30)
    for x, y in [(60, 260), (1030, 760), (40, 1260), (1020, 1700)]:
        sc.put(el_lake(sc.svg, x, y, 1.0, rng))
    taken = [(60, 260), (1030, 760), (40, 1260), (1020, 1700)]
    colours = ["#FF6F91", "#FFC75F", "#C58BFF", WHITE, "#FF9671"]
    scatter(sc, rng, [(3, lambda x, y, r: el_flowers(x, y, 1.2, r, colours)),
                      (2, lambda x, y, r: el_bush(x, y, 0.9, "#5DB559", dots=colours)),
                      (1, lambda x, y, r: el_round_tree(x, y, 0.9, "#4FAE55")),
                      (1, lambda x, y, r: el_reeds(x, y, 1.0))], 24, min_dist=150, taken=taken)


def sea_edge(sc, rng, side, base_x, amp, colour, foam, waves=3):
    """Water along one side, its shore rolling in waves that repeat every tile."""
    n = 48
    ph = rng.uniform(0, 6.3)
    pts = []
    for i in range(n + 1):
        y = -40 + (TILE_H + 80) * i / n
        t = 2 * math.pi * y / TILE_H
        x = base_x + amp * math.sin(waves * t + ph) + amp * 0.4 * math.sin(2 * waves * t + ph * 2)
        pts.append((x if side < 0 else TILE_W - x, y))
    edge_x = -40 if side < 0 else TILE_W + 40
    d = smooth_d(pts, close=False) + " L%s,%s L%s,%s Z" % (num(edge_x), num(TILE_H + 40), num(edge_x), "-40")
    sc.ground.append(path(smooth_d([(x + (-28 if side < 0 else 28) * -1, y) for x, y in pts], close=False)
                          + " L%s,%s L%s,%s Z" % (num(edge_x), num(TILE_H + 40), num(edge_x), "-40"),
                          fill=foam, fill_opacity=0.6))
    sc.ground.append(path(d, fill=colour))
    sc.ground.append(path(smooth_d(pts, close=False), fill="none", stroke=WHITE, stroke_width=8,
                          stroke_linecap="round", stroke_opacity=0.8))
    return pts


def w_beach(sc, rng):
    world_base(sc, "#F6E0A6", "#F1D795")
    soft_patches(sc, rng, ["#FAE9BC", "#EDCD84"], 10)
    sea_edge(sc, rng, -1, 130, 40, sc.svg.lin(0, 0, 260, 0, [(0, "#2BA6C9"), (1, "#5FD0E0")]), "#BFF0F2")
    for i in range(10):
        x, y = rng.uniform(20, 120), rng.uniform(0, TILE_H)
        sc.put_ground([path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (x - 20, y, x, y - 8, x + 20, y)),
                            fill="none", stroke=WHITE, stroke_width=4, stroke_linecap="round",
                            stroke_opacity=0.6)], y - 10, y + 10)
    edge_shade(sc, "#8A5A10", 0.08)
    for i in range(18):
        x, y = rng.uniform(300, 780), rng.uniform(0, TILE_H)
        sc.put_ground([path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (x - 40, y, x, y - 12, x + 40, y)),
                            fill="none", stroke="#E5C57A", stroke_width=5, stroke_linecap="round",
                            stroke_opacity=0.5)], y - 14, y + 6)
    scatter(sc, rng, [(4, lambda x, y, r: el_palm(x, y, r.uniform(0.8, 1.0), lean=r.choice((-1, 1)))),
                      (1, lambda x, y, r: el_umbrella(x, y, 1.0, r.choice([RED, BLUE, ORANGE])))], 12,
            min_dist=240, bands=((820, 1020),))
    specks(sc, rng, 16, lambda x, y, r: el_star_fish(x, y, 0.9, r.choice(["#FF8A65", "#FF6F91"]))
           if r.random() < 0.5 else el_shell(x, y, 1.0), bands=((180, 280), (800, 1060)))


def w_sports(sc, rng):
    world_base(sc, "#7DCB6B", "#74C262")
    # Mown stripes: twelve per tile, so they line up from tile to tile.
    for k in range(0, 12, 2):
        sc.ground.append(rect(-20, k * 160, TILE_W + 40, 160, fill=WHITE, fill_opacity=0.05))
    edge_shade(sc, "#1E5E2A", 0.12)
    lw = dict(fill="none", stroke=WHITE, stroke_width=7, stroke_opacity=0.75, stroke_linecap="round")
    # A pitch running off the left side.
    px, py = -260, 1060
    pitch = [rect(px, py, 500, 760, **lw), line(px, py + 380, px + 500, py + 380, **lw),
             circle(px + 250, py + 380, 90, **lw), rect(px + 390, py + 230, 110, 300, **lw),
             circle(px + 450, py + 380, 6, fill=WHITE, fill_opacity=0.75)]
    sc.put_ground([rect(px, py, 500, 760, fill="#8AD477", fill_opacity=0.5)] + pitch, py, py + 760)
    # A running track curving off the right side.
    cx, cy = 1230, 520
    sc.put_ground([ellipse(cx, cy, 360, 300, fill="none", stroke="#E5735A", stroke_width=120),
                   ellipse(cx, cy, 320, 260, fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.7),
                   ellipse(cx, cy, 360, 300, fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.7),
                   ellipse(cx, cy, 400, 340, fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.7)],
                  cy - 360, cy + 360)
    sc.put_ground([rect(860, 1500, 260, 170, rx=10, fill="#4FA0D8", fill_opacity=0.9),
                   rect(860, 1500, 260, 170, rx=10, fill="none", stroke=WHITE, stroke_width=6, stroke_opacity=0.8),
                   line(990, 1500, 990, 1670, stroke=WHITE, stroke_width=5, stroke_opacity=0.8),
                   circle(990, 1585, 30, fill="none", stroke=WHITE, stroke_width=5, stroke_opacity=0.8)], 1500, 1670)
    sc.put(el_goal(120, 1080, 1.3))
    sc.put(el_bleachers(140, 600, 1.1))
    sc.put(el_bleachers(960, 1100, 1.0, colours=(ORANGE, PURPLE, BLUE, GREEN)))
    taken = [(80, 1440), (960, 520), (990, 1585), (120, 1080), (140, 600), (960, 1100)]
    scatter(sc, rng, [(2, lambda x, y, r: el_ball(x, y, 1.3, r.choice(["foot", "basket", "tennis"]))),
                      (2, lambda x, y, r: el_cone(x, y, 1.2)),
                      (1, lambda x, y, r: el_bench(x, y, 1.2)),
                      (3, lambda x, y, r: el_round_tree(x, y, r.uniform(0.85, 1.0), r.choice(["#4DAF52", "#3F9E4A"])))],
            18, min_dist=170, taken=taken)


def w_campus(sc, rng):
    svg = sc.svg
    world_base(sc, "#95D07C", "#88C86F")
    soft_patches(sc, rng, ["#A7DA8E", "#7EBF66"], 10)
    edge_shade(sc, "#1E5E2A", 0.12)
    # Gravel walks along both sides.
    for side in (-1, 1):
        pts = []
        ph = rng.uniform(0, 6.3)
        for i in range(25):
            y = -40 + (TILE_H + 80) * i / 24
            x = 200 + 50 * math.sin(2 * math.pi * 2 * y / TILE_H + ph)
            pts.append((x if side < 0 else TILE_W - x, y))
        sc.ground.append(path(smooth_d(pts, close=False), fill="none", stroke="#E9DDBE", stroke_width=56,
                              stroke_linecap="round"))
        sc.ground.append(path(smooth_d(pts, close=False), fill="none", stroke="#F3EAD2", stroke_width=36,
                              stroke_linecap="round"))
    sc.put(el_hall(40, 560, 1.1))
    sc.put(el_hall(1050, 1500, 1.0, roof="#B5654A"))
    taken = [(40, 560), (1050, 1500), (100, 480), (980, 1420)]
    scatter(sc, rng, [(4, lambda x, y, r: el_round_tree(x, y, r.uniform(0.8, 1.0), r.choice(["#4FAE55", "#3F9E4A"]))),
                      (2, lambda x, y, r: el_bench(x, y, 1.0)),
                      (2, lambda x, y, r: el_lamp(svg, x, y, 1.0)),
                      (2, lambda x, y, r: el_hedge(x, y, 0.9)),
                      (1, lambda x, y, r: el_books(x, y, 0.9, r, [BLUE, RED, GREEN, PURPLE, ORANGE]))], 18,
            min_dist=170, taken=taken)


def w_painted(sc, rng):
    world_base(sc, "#F4CFA8", "#F1C39E")
    colours = ["#EBA07E", "#F6B9A5", "#D7B7E6", "#F8DDB0", "#E68A6A", "#C9A7DE"]
    y = -60
    k = 0
    while y < TILE_H - 60:
        h = rng.uniform(150, 220)
        wave_band(sc, y, h * 0.7, colours[k % len(colours)], 0.5, rng, amp=50, waves=1.5)
        y += h
        k += 1
    edge_shade(sc, "#7A3A3A", 0.12)
    scatter(sc, rng, [(3, lambda x, y, r: el_rock(x, y, r.uniform(0.8, 1.2), r.choice(["#C97B5E", "#B9695A"]))),
                      (2, lambda x, y, r: el_bush(x, y, 0.7, "#8FAE6A")),
                      (1, lambda x, y, r: el_cactus(x, y, 0.7, "#7DAE6A"))], 16, min_dist=180)


def w_city_park(sc, rng):
    svg = sc.svg
    world_base(sc, "#8CCB75", "#80C36A")
    soft_patches(sc, rng, ["#9CD485", "#74B860"], 10)
    edge_shade(sc, "#1E5E2A", 0.12)
    for side in (-1, 1):
        pts = []
        ph = rng.uniform(0, 6.3)
        for i in range(25):
            y = -40 + (TILE_H + 80) * i / 24
            x = 170 + 70 * math.sin(2 * math.pi * y / TILE_H + ph)
            pts.append((x if side < 0 else TILE_W - x, y))
        sc.ground.append(path(smooth_d(pts, close=False), fill="none", stroke="#C9C3B6", stroke_width=70,
                              stroke_linecap="round"))
        sc.ground.append(path(smooth_d(pts, close=False), fill="none", stroke="#DAD5CA", stroke_width=54,
                              stroke_linecap="round"))
    sc.put(el_lake(svg, 1020, 980, 0.9, rng, water="#6CBFE0"))
    sc.put(el_fountain(120, 1500, 1.1))
    taken = [(1020, 980), (120, 1500)]
    colours = ["#FF6F91", "#FFC75F", WHITE, "#C58BFF"]
    scatter(sc, rng, [(4, lambda x, y, r: el_round_tree(x, y, r.uniform(0.8, 1.05), r.choice(["#4FAE55", "#3C9A48"]))),
                      (2, lambda x, y, r: el_bench(x, y, 1.0)),
                      (2, lambda x, y, r: el_lamp(svg, x, y, 1.0)),
                      (2, lambda x, y, r: el_flowerbed(x, y, 1.0, r, colours))], 20, min_dist=170, taken=taken)


def pipe_run(sc, x, colour):
    """An upright pipe down the whole tile with joints spaced to repeat."""
    items = [rect(x - 26, -40, 52, TILE_H + 80, fill=darker(colour, 0.2)),
             rect(x - 22, -40, 44, TILE_H + 80, fill=colour),
             rect(x - 14, -40, 10, TILE_H + 80, fill=WHITE, fill_opacity=0.22)]
    for k in range(6):
        y = k * 320 + 120
        items += [rect(x - 32, y, 64, 26, rx=6, fill=darker(colour, 0.25)),
                  circle(x - 20, y + 13, 4, fill=lighter(colour, 0.4)), circle(x + 20, y + 13, 4,
                                                                               fill=lighter(colour, 0.4))]
    sc.ground.extend(items)


def w_industrial(sc, rng):
    world_base(sc, "#AAB5C0", "#9DA9B5")
    for i in range(14):
        x = rng.choice([rng.uniform(-40, 200), rng.uniform(880, 1120)])
        y = rng.uniform(0, TILE_H)
        sc.put_ground([rect(x - 90, y - 60, 180, 120, rx=8, fill="#8D99A6", fill_opacity=0.35)], y - 60, y + 60)
    soft_patches(sc, rng, ["#B8C2CC", "#939FAC"], 8, opacity=(0.2, 0.35))
    pipe_run(sc, 40, "#4F9AA8")
    pipe_run(sc, 1045, "#E08A3C")
    for y in (400, 1300):
        sc.put_ground([rect(40, y - 18, 200, 36, fill=darker("#4F9AA8", 0.2)), rect(40, y - 14, 196, 28, fill="#4F9AA8"),
                       rect(220, y - 26, 24, 52, rx=5, fill=darker("#4F9AA8", 0.25))], y - 30, y + 30)
    for y in (860, 1720):
        sc.put_ground([rect(840, y - 18, 205, 36, fill=darker("#E08A3C", 0.2)), rect(844, y - 14, 201, 28, fill="#E08A3C"),
                       rect(836, y - 26, 24, 52, rx=5, fill=darker("#E08A3C", 0.25))], y - 30, y + 30)
    edge_shade(sc, "#2A3440", 0.15)
    scatter(sc, rng, [(2, lambda x, y, r: el_gear(x, y, r.uniform(1.0, 1.4), r.choice(["#8A96A3", "#C9A23A"]))),
                      (3, lambda x, y, r: el_crate(x, y, r.uniform(1.2, 1.5))),
                      (2, lambda x, y, r: el_barrel(x, y, r.uniform(1.2, 1.4), r.choice(["#E2703A", "#3F7FBF", "#5BA35B"]))),
                      (2, lambda x, y, r: el_tank(x, y, r.uniform(0.9, 1.1), band=r.choice(["#4F9AA8", "#E08A3C"]))),
                      (1, lambda x, y, r: el_hazard_pad(x, y, 1.0)),
                      (1, lambda x, y, r: el_smokestack(x, y, 1.0))], 18, min_dist=190,
            bands=((130, 240), (840, 950)))

def fireflies(sc, rng, count, colour="#FFF2A0", bands=None):
    for _ in range(count):
        if bands:
            b = bands[rng.randrange(len(bands))]
            x = rng.uniform(*b)
        else:
            x = rng.uniform(20, TILE_W - 20)
        y = rng.uniform(0, TILE_H)
        r = rng.uniform(3, 6)
        sc.put_ground([circle(x, y, r * 4, fill=colour, fill_opacity=0.12), circle(x, y, r * 2, fill=colour,
                                                                                   fill_opacity=0.2),
                       circle(x, y, r, fill=colour, fill_opacity=0.9)], y - r * 4, y + r * 4)


def w_enchanted(sc, rng):
    svg = sc.svg
    world_base(sc, "#3F6A7E", "#3F5A82")
    soft_patches(sc, rng, ["#5B4C9A", "#2F7F86", "#4D6FA0"], 12, opacity=(0.25, 0.4))
    edge_shade(sc, "#10142E", 0.25)
    fireflies(sc, rng, 26, bands=((20, 300), (780, 1060)))
    fireflies(sc, rng, 8)
    crowns = ["#7A5BC7", "#4BA3A8", "#5C7FD1", "#9C5FC0"]
    scatter(sc, rng, [(4, lambda x, y, r: el_round_tree(x, y, r.uniform(0.8, 1.1), r.choice(crowns), trunk="#3B2A4A")),
                      (2, lambda x, y, r: el_pine(x, y, r.uniform(0.8, 1.0), "#2F6B6E", trunk="#3B2A4A")),
                      (3, lambda x, y, r: el_mushroom(svg, x, y, r.uniform(0.8, 1.1), r.choice(["#5CE1E6", "#FF7AD9",
                                                                                                   "#B58BFF"]),
                                                      glow=True))], 22, min_dist=160)


def w_snow(sc, rng):
    world_base(sc, "#EAF4FB", "#DDEBF6")
    soft_patches(sc, rng, [WHITE, "#CFE2F1"], 12, opacity=(0.4, 0.6))
    edge_shade(sc, "#2F5A86", 0.1)
    for i in range(6):
        x, y = rng.choice([rng.uniform(60, 220), rng.uniform(860, 1020)]), rng.uniform(0, TILE_H)
        pts = blob_pts(x, y, 110, 50, rng)
        sc.put_ground([path(smooth_d(pts), fill="#BFE0F2"),
                       line(x - 50, y - 6, x + 10, y - 20, stroke=WHITE, stroke_width=6, stroke_linecap="round",
                            stroke_opacity=0.8)], y - 70, y + 70)
    for _ in range(40):
        x, y = rng.uniform(20, TILE_W - 20), rng.uniform(0, TILE_H)
        r = rng.uniform(6, 12)
        sc.put_ground([snowflake(x, y, r, op=0.9)], y - r, y + r)
    scatter(sc, rng, [(5, lambda x, y, r: el_pine(x, y, r.uniform(0.8, 1.1), r.choice(["#2F7A5A", "#3A8A66"]),
                                                  snow=True)),
                      (1, lambda x, y, r: el_snowman(x, y, 1.0)),
                      (2, lambda x, y, r: el_rock(x, y, 0.9, "#9AA8B8", snow=True))], 20, min_dist=170)


def w_islands(sc, rng):
    svg = sc.svg
    world_base(sc, "#4FB5DB", "#45A8D2")
    soft_patches(sc, rng, ["#62C3E4", "#3B9CC8"], 12, opacity=(0.3, 0.45))
    edge_shade(sc, "#0F3F6A", 0.14)
    for _ in range(34):
        x, y = rng.uniform(20, TILE_W - 20), rng.uniform(0, TILE_H)
        w = rng.uniform(14, 26)
        sc.put_ground([path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (
            x - w, y, x - w / 2, y - 7, x, y, x + w / 2, y - 7, x + w, y)), fill="none", stroke=WHITE,
            stroke_width=4, stroke_linecap="round", stroke_opacity=0.35)], y - 10, y + 4)
    for x, y in [(120, 300), (990, 860), (90, 1420)]:
        sc.put(el_island(x, y, 1.0, rng))
    taken = [(120, 300), (990, 860), (90, 1420)]
    scatter(sc, rng, [(2, lambda x, y, r: el_boat(x, y, 1.0, hull=r.choice([RED, ORANGE, BLUE]))),
                      (1, lambda x, y, r: el_island(x, y, 0.6, r)),
                      (1, lambda x, y, r: el_rock(x, y, 0.7, "#8E9AA6"))], 10, min_dist=260, taken=taken)


def w_orchard(sc, rng):
    world_base(sc, "#A0D271", "#92C964")
    soft_patches(sc, rng, ["#B1DA86", "#86BE59"], 10)
    edge_shade(sc, "#2E5A1A", 0.12)
    faint_tufts(sc, rng, "#74AE50", 30)
    fruits = [RED, ORANGE, YELLOW, "#E84A6A"]
    # Orderly rows of fruit trees down both sides.
    k = 0
    for row in range(8):
        y = 60 + row * 240
        for x in (70, 210, 870, 1010):
            sc.put(el_round_tree(x + rng.uniform(-12, 12), y + (120 if x in (210, 1010) else 0) + rng.uniform(-10, 10),
                                 rng.uniform(0.75, 0.9), "#4DA64F", fruit=fruits[k % len(fruits)], rng=rng))
            k += 1
    specks(sc, rng, 10, lambda x, y, r: el_basket(x, y, 0.9, r.choice(fruits)), bands=((260, 290), (790, 820)),
           min_dist=250)


def w_castle(sc, rng):
    world_base(sc, "#8FC86C", "#81BF5F")
    soft_patches(sc, rng, ["#A1D27F", "#72B355"], 10)
    wave_band(sc, 300, 240, "#9ED27B", 0.35, rng, amp=70)
    wave_band(sc, 1200, 240, "#6FB055", 0.3, rng, amp=70)
    edge_shade(sc, "#1E4A2A", 0.14)
    taken = []
    for x, y, s, roof, flag in [(140, 520, 1.0, "#D9534F", YELLOW), (940, 1320, 0.95, "#3F7FBF", RED)]:
        # A small castle: a tall keep behind, a wall, and a tower at each end.
        sc.put(el_tower(x, y - 40 * s, 1.3 * s, roof=roof, flag=flag))
        sc.put(el_wall(x, y, 1.2 * s, n=6))
        sc.put(el_tower(x - 100 * s, y + 12 * s, 0.85 * s, roof=roof, flag=flag))
        sc.put(el_tower(x + 100 * s, y + 12 * s, 0.85 * s, roof=roof, flag=flag))
        taken += [(x, y - 40 * s), (x - 100 * s, y), (x + 100 * s, y), (x, y + 40 * s)]
    sc.put(el_tower(60, 1760, 0.8, roof=PURPLE, flag=GREEN))
    taken.append((60, 1760))
    scatter(sc, rng, [(3, lambda x, y, r: el_pine(x, y, r.uniform(0.8, 1.0), "#3A8A4E")),
                      (2, lambda x, y, r: el_round_tree(x, y, 0.9, "#4DAF52")),
                      (1, lambda x, y, r: el_rock(x, y, 0.9, "#A8ADA3"))], 20, min_dist=160, taken=taken)


def w_savanna(sc, rng):
    world_base(sc, "#E9C86E", "#DFBB60")
    soft_patches(sc, rng, ["#F0D68D", "#D3AA4F", "#E3BE63"], 12)
    edge_shade(sc, "#7A4A10", 0.14)
    faint_tufts(sc, rng, "#C99A3E", 40, opacity=0.45)
    scatter(sc, rng, [(3, lambda x, y, r: el_acacia(x, y, r.uniform(0.9, 1.2))),
                      (2, lambda x, y, r: el_rock(x, y, r.uniform(0.9, 1.3), "#B8906A")),
                      (1, lambda x, y, r: el_termite(x, y, 1.0)),
                      (2, lambda x, y, r: el_tuft(x, y, 1.4, "#B8862E", r))], 18, min_dist=200)


def w_night(sc, rng):
    svg = sc.svg
    world_base(sc, "#1C2452", "#272063")
    for i in range(7):
        cx, cy = rng.uniform(0, TILE_W), rng.uniform(0, TILE_H)
        r = rng.uniform(260, 420)
        col = rng.choice(["#6A4CC7", "#2F6FBF", "#A04CB0"])
        sc.put_ground([circle(cx, cy, r, fill=svg.rad(cx, cy, r, [(0, col, 0.32), (1, col, 0)]))], cy - r, cy + r)
    edge_shade(sc, "#050818", 0.2)
    for _ in range(160):
        x, y = rng.uniform(0, TILE_W), rng.uniform(0, TILE_H)
        r = rng.uniform(1.5, 3.5)
        op = rng.uniform(0.35, 0.8) if not (290 < x < 790) else rng.uniform(0.25, 0.5)
        sc.put_ground([circle(x, y, r, fill=WHITE, fill_opacity=round(op, 2))], y - r, y + r)
    for _ in range(16):
        x = rng.choice([rng.uniform(20, 280), rng.uniform(800, 1060)])
        y = rng.uniform(0, TILE_H)
        r = rng.uniform(10, 18)
        sc.put_ground([sparkle(x, y, r, fill="#FFF6C8", opacity=0.9)], y - r, y + r)
    sc.put(el_planet(svg, 140, 330, 1.2, "#F29E4C", ring="#F6D59A", bands=[(-0.5, 0.2), (0.1, 0.18), (0.5, 0.14)]))
    sc.put(el_moon(svg, 960, 900, 1.1))
    sc.put(el_planet(svg, 110, 1420, 0.8, "#4FC3A1", bands=[(-0.3, 0.2), (0.3, 0.2)]))
    sc.put(el_planet(svg, 990, 1700, 0.6, "#E36FA5", ring="#F7B6D2"))
    sc.put(el_planet(svg, 950, 280, 0.45, "#6FA8FF"))


def w_library(sc, rng):
    world_base(sc, "#F5EAD3", "#EFE2C6")
    soft_patches(sc, rng, ["#FBF3E2", "#E8D8B6"], 10, opacity=(0.4, 0.6))
    # Ruled lines near the sides, spaced to repeat every tile.
    for k in range(40):
        y = k * 48 + 24
        for x0, x1 in ((-20, 250), (830, 1100)):
            sc.ground.append(line(x0, y, x1, y, stroke="#B9A27A", stroke_width=2.5, stroke_opacity=0.3))
    sc.ground.append(line(70, -20, 70, TILE_H + 20, stroke="#D98C7A", stroke_width=3, stroke_opacity=0.35))
    edge_shade(sc, "#6A4A20", 0.1)
    inks = ["#B5533C", "#3F6E8C", "#6B8E4E", "#8C5A8C", "#C9943A"]
    specks(sc, rng, 14, lambda x, y, r: el_ink_letter(x, y, r.uniform(1.0, 1.6), r, r.choice(inks)), min_dist=160)
    scatter(sc, rng, [(2, lambda x, y, r: el_books(x, y, r.uniform(1.3, 1.6), r, inks)),
                      (2, lambda x, y, r: el_open_book(x, y, r.uniform(1.3, 1.5), cover=r.choice(inks))),
                      (2, lambda x, y, r: el_bookshelf(x, y, 1.1, r, inks)),
                      (1, lambda x, y, r: el_hedge(x, y, 1.1, leaf="#93AE7A")),
                      (2, lambda x, y, r: el_topiary(x, y, 1.2, leaf="#88A86E", pot="#C9943A"))], 18,
            min_dist=190, bands=((60, 240), (840, 1020)))

def w_canyon(sc, rng):
    world_base(sc, "#E8A06A", "#DE9160")
    colours = ["#F0B27F", "#D9824F", "#E9A574", "#CF7448"]
    y = -40
    k = 0
    while y < TILE_H - 80:
        h = rng.uniform(170, 240)
        wave_band(sc, y, h * 0.55, colours[k % len(colours)], 0.45, rng, amp=30, waves=1.2)
        y += h
        k += 1
    edge_shade(sc, "#5A200A", 0.16)
    scatter(sc, rng, [(3, lambda x, y, r: el_mesa(x, y, r.uniform(0.7, 0.9), r.choice(["#C9673E", "#B9573A"]))),
                      (2, lambda x, y, r: el_cactus(x, y, r.uniform(0.8, 1.0))),
                      (2, lambda x, y, r: el_rock(x, y, r.uniform(0.8, 1.1), "#B96A48"))], 16, min_dist=200,
            bands=((60, 230), (850, 1020)))


def w_palace(sc, rng):
    svg = sc.svg
    world_base(sc, "#F4DE96", "#EFD283")
    for side in (-1, 1):
        for k in range(4):
            y = k * 480 + 40
            x = 120 if side < 0 else 960
            sc.put_ground([rect(x - 150, y, 300, 400, rx=60, fill="#B6D37A"),
                           rect(x - 130, y + 20, 260, 360, rx=48, fill="none", stroke="#9CC064", stroke_width=10)],
                          y, y + 400)
    soft_patches(sc, rng, ["#F8E8B0", "#E9C870"], 8, xs=(300, 780), opacity=(0.3, 0.45))
    edge_shade(sc, "#7A5A10", 0.12)
    for _ in range(24):
        x = rng.choice([rng.uniform(20, 290), rng.uniform(790, 1060)])
        y = rng.uniform(0, TILE_H)
        r = rng.uniform(6, 12)
        sc.put_ground([sparkle(x, y, r, fill=WHITE, opacity=0.8)], y - r, y + r)
    sc.put(el_pavilion(svg, 120, 700, 1.0))
    sc.put(el_fountain(960, 1300, 1.2))
    taken = [(120, 700), (960, 1300)]
    scatter(sc, rng, [(3, lambda x, y, r: el_topiary(x, y, r.uniform(0.9, 1.1))),
                      (2, lambda x, y, r: el_urn(svg, x, y, 1.0)),
                      (2, lambda x, y, r: el_hedge(x, y, 0.9, leaf="#5E9E52")),
                      (1, lambda x, y, r: el_flowerbed(x, y, 1.0, r, [RED, WHITE, "#FF7AA8", YELLOW]))], 18,
            min_dist=170, taken=taken)


WORLDS = [w_meadow, w_autumn, w_farm, w_forest, w_lakes, w_beach, w_sports, w_campus, w_painted, w_city_park,
          w_industrial, w_enchanted, w_snow, w_islands, w_orchard, w_castle, w_savanna, w_night, w_library,
          w_canyon, w_palace]


def make_world_bg(n):
    svg = Svg(TILE_W, TILE_H)
    sc = Scene(svg)
    WORLDS[n - 1](sc, random.Random(1000 + n))
    sc.finish()
    return svg


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "art")
    os.makedirs(out, exist_ok=True)
    sprites = {"spr_cover": make_cover(), "spr_splash": make_splash()}
    for lang in LOGO_STYLES:
        sprites["spr_logo_" + lang] = make_logo(lang)
    sprites["spr_map_top_clouds"] = make_map_top_clouds()
    sprites["spr_map_mountains"] = make_map_mountains()
    for k in (1, 2, 3):
        sprites["spr_cloud_%d" % k] = make_cloud(k)
    for n in range(1, len(WORLDS) + 1):
        sprites["spr_world_bg_%d" % n] = make_world_bg(n)
    for name, svg in sprites.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg.text())
    # Sprites are centred unless listed here; the map ends hang from their top-left corner.
    with open(os.path.join(out, "scenery.ini"), "w", encoding="utf-8") as f:
        for name in ("spr_map_top_clouds", "spr_map_mountains"):
            f.write("[%s]\norigin_x=0\norigin_y=0\n\n" % name)


if __name__ == "__main__":
    main()
