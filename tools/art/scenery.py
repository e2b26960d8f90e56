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

# ---------------------------------------------------------------------------
# Palette shared with the rest of the game's art.

BLUE = "#2F80ED"
ORANGE = "#FF8A00"
GREEN = "#27AE60"
PURPLE = "#9B51E0"
YELLOW = "#F2C94C"
RED = "#EB5757"
NAVY = "#1B2A5B"
WHITE = "#FFFFFF"

# Colours the game paints around the map ends; the art must meet them exactly.
MAP_SKY = "#F3F8F1"  # RGB(243,248,241)
MAP_GROUND = "#4C8184"  # RGB(76,129,132)


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    """Colour between a and b (t=0 gives a, t=1 gives b)."""
    ra, rb = rgb(a), rgb(b)
    return hexc([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def lighter(c, t):
    return mix(c, WHITE, t)


def darker(c, t):
    return mix(c, "#000000", t)


# ---------------------------------------------------------------------------
# SVG writing.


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
            v = num(v) if abs(v) >= 1 or v == 0 else ("%.3f" % v).rstrip("0")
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
            extra = "" if op >= 1 else ' stop-opacity="%s"' % ("%.3f" % op).rstrip("0")
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (("%.3f" % off).rstrip("0").rstrip(".") or "0", col, extra))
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


def ellipse_span(sh, x):
    """Top and bottom of an ellipse (cx, cy, rx, ry) at column x, or None."""
    cx, cy, rx, ry = sh
    u = (x - cx) / rx
    if abs(u) > 1:
        return None
    h = ry * math.sqrt(max(0.0, 1 - u * u))
    return cy - h, cy + h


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


def lower_edge(shapes, x0, x1, step=4.0, floor=None):
    """Lowest point of the union of ellipses for each column (for a cloud bank)."""
    n = max(8, int((x1 - x0) / step))
    out = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        ys = [sp[1] for sp in (ellipse_span(s, x) for s in shapes) if sp]
        if floor is not None:
            ys.append(floor)
        out.append((x, max(ys) if ys else (floor or 0)))
    return out


def star_points(cx, cy, r_out, r_in, n=4, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle(cx, cy, r, fill=WHITE, opacity=1.0):
    return polygon(star_points(cx, cy, r, r * 0.28), fill=fill, fill_opacity=opacity if opacity < 1 else None,
                   stroke_linejoin="round")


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


def letter_tile(svg, cx, cy, s, ch, angle, face="#FFF7E6", edge="#E8C98F", ink=NAVY, alpha=1.0):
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
        svg.add(letter_tile(svg, x, y, s, ch, ang, ink=ink))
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
    flat = shapes[0]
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
        svg.add(polygon(star_points(x, y, r + 5, (r + 5) * 0.34), fill=NAVY, fill_opacity=0.35))
        svg.add(polygon(star_points(x, y, r, r * 0.3), fill=col))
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


def bank_layer(shapes, x0=-30, x1=1110, top=-30, floor=None):
    """A cloud bank hanging from the top: flat above, puffy along its lower edge."""
    if floor is None:
        floor = min(cy for cx, cy, rx, ry in shapes)
    edge = lower_edge(shapes, x0, x1, step=4, floor=floor)
    return [(x0, top), (x1, top)] + edge[::-1]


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


def mountain(svg, cx, base, hw, peak, colour, snow=0.3, round_t=0.14, lean=0.0):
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
        svg.add(mountain(svg, cx, 520, hw, peak, back, snow=0.3, lean=lean))
    svg.add(rect(-20, 330, W + 40, 200, fill=svg.lin(0, 330, 0, 520, [(0, WHITE, 0), (1, WHITE, 0.45)])))
    mid = svg.vbox([(0, "#8FBDB7"), (1, "#76A8A4")])
    for cx, hw, peak, lean in [(250, 250, 240, 0.08), (600, 230, 270, -0.06), (930, 240, 230, 0.04),
                               (-60, 200, 290, 0.0)]:
        svg.add(mountain(svg, cx, 560, hw, peak, mid, snow=0.22, lean=lean))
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
    for name, svg in sprites.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg.text())


if __name__ == "__main__":
    main()
