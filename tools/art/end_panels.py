#!/usr/bin/env python3
"""Draws Zelmora's end-of-game and notification art as SVG files into assets/art/.

Written: the seat-coloured rings of the turn notification, the letter card with its
count badge and miss frame, the pass and solve medallions, the wrong-solution mark, the two backing panels of the
win screen, the title banners of the win and lose screens in every language, the
cheering and shrugging figures in the bottom corners, the end-panel buttons and the
hot-seat start-turn button, and "end_panels.ini".

The game rasterises its art with a small SVG reader, so everything here sticks to a
narrow subset: plain shapes and paths, groups with transforms, linear and radial
gradients in <defs>, and presentation attributes. No text (the game writes every label
itself; the banner titles are drawn with the wheel's stroke font), no <use>, no
clipping, no masks, no filters, no CSS.

The output is the same on every run.

Usage: python3 tools/art/end_panels.py [output-folder]
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (  # noqa: E402
    BLUE, GREEN, ORANGE, PURPLE, RED, SHADOW, WHITE, YELLOW,
    Svg, box_shadow, circle, circle_d, darker, ellipse, group, lighter, line, num, path,
    poly_d, polygon, rect, rotate, round_poly_d, round_rect_d, smooth_d, soft_shadow, star_points,
    translate, twinkle, write_origins, write_svg,
)
from pieces import FONT, glyph_paths  # noqa: E402  (the stroke font of the wheel words)

LANGS = ("pl", "pt", "hr", "ru")
SEATS = [BLUE, ORANGE, GREEN, PURPLE]

INK = "#2B2240"          # outlines, the same ink as the portraits
OW = 4.0                 # outline width of the figures
GOLD = "#F5B623"
GOLD_LIGHT = "#FFE68A"
GOLD_DARK = "#B97A00"
SKIN = "#FFD2A8"
SKIN_SHADE = "#F0B483"
CHEEK = "#FF8A8A"

VICTORY = {"pl": "WYGRANA", "pt": "VITÓRIA", "hr": "POBJEDA", "ru": "ПОБЕДА"}
DEFEAT = {"pl": "PRZEGRANA", "pt": "DERROTA", "hr": "PORAZ", "ru": "ПОРАЖЕНИЕ"}


# ---------------------------------------------------------------------------
# Shape helpers.


def ring_d(cx, cy, r_in, r_out):
    return circle_d(cx, cy, r_out, True) + " " + circle_d(cx, cy, r_in, False)


def stroke_line(pts, colour, width, **kw):
    return path(poly_d(pts, close=False), fill="none", stroke=colour, stroke_width=width,
                stroke_linecap="round", stroke_linejoin="round", **kw)


# ---------------------------------------------------------------------------
# Turn notification: the seat ring, the letter card, its badge and miss frame, and the
# wrong-solution mark.

RING = 150


def make_avatar_ring(colour):
    svg = Svg(RING, RING)
    c = RING / 2.0
    r_in, r_out = 55.0, 72.0
    svg.add(path(ring_d(c, c + 2.5, r_in, r_out), fill=SHADOW, fill_opacity=0.25))
    body = svg.lin(0, c - r_out, 0, c + r_out, [(0, lighter(colour, 0.35)), (0.5, colour),
                                               (1, darker(colour, 0.22))])
    svg.add(path(ring_d(c, c, r_in, r_out), fill=body, stroke=darker(colour, 0.45),
                 stroke_width=2.5))
    # A white bevel on the inner lip frames the portrait disc.
    svg.add(path(ring_d(c, c, r_in, r_in + 4), fill=WHITE, fill_opacity=0.85))
    # Gloss over the upper half and a darker lower lip give the ring its roundness.
    gloss = svg.lin(0, c - r_out, 0, c, [(0, WHITE, 0.55), (1, WHITE, 0)])
    top = [(c + r * math.cos(math.radians(a)), c + r * math.sin(math.radians(a)))
           for r, rng in ((r_out - 3, range(200, 341, 5)), (r_in + 6, range(340, 199, -5)))
           for a in rng]
    svg.add(path(smooth_d(top, close=True, tension=0.6), fill=gloss))
    for a, k in ((-128, 5.5), (-52, 3.5), (38, 3.0)):
        x = c + (r_in + r_out) / 2 * math.cos(math.radians(a))
        y = c + (r_in + r_out) / 2 * math.sin(math.radians(a))
        svg.add(twinkle(x, y, k, 0.9))
    return svg


CARD_W, CARD_H = 120, 140


def make_letter_card():
    svg = Svg(CARD_W, CARD_H)
    x, y, w, h = 4.0, 3.0, CARD_W - 8.0, CARD_H - 10.0
    svg.add(rect(x, y + 5, w, h, rx=18, fill=darker(GOLD, 0.45)))
    rim = svg.lin(0, y, 0, y + h, [(0, GOLD_LIGHT), (0.5, GOLD), (1, "#E09400")])
    svg.add(rect(x, y, w, h, rx=18, fill=rim, stroke=INK, stroke_width=3))
    face = svg.lin(0, y + 8, 0, y + h - 8, [(0, WHITE), (0.7, "#FBFCFF"), (1, "#E7ECF6")])
    svg.add(rect(x + 8, y + 8, w - 16, h - 16, rx=12, fill=face, stroke=darker(GOLD, 0.3),
                 stroke_width=1.5))
    # A soft gloss at the top; the middle stays plain for the letter.
    svg.add(rect(x + 14, y + 12, w - 28, 22, rx=11,
                 fill=svg.vert(y + 12, y + 34, [(0, "#DDE6F7", 0.9), (1, "#DDE6F7", 0)])))
    svg.add(line(x + 20, y + 2.5, x + w - 20, y + 2.5, stroke=WHITE, stroke_width=1.5,
                 stroke_opacity=0.8, stroke_linecap="round"))
    svg.add(twinkle(x + 14, y + h - 14, 4.5, 0.9))
    return svg


def make_count_badge():
    svg = Svg(60, 60)
    c = 30.0
    svg.add(circle(c, c + 2, 27, fill=SHADOW, fill_opacity=0.3))
    rim = svg.lin(0, 3, 0, 57, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    svg.add(circle(c, c, 26.5, fill=rim, stroke=INK, stroke_width=3))
    core = svg.rad(c, c - 6, 24, [(0, "#F2A900"), (1, "#C77800")])
    svg.add(circle(c, c, 20, fill=core, stroke=darker(GOLD, 0.35), stroke_width=1.5))
    svg.add(path("M14 26 Q16 14 30 12 Q44 14 46 26 Q38 20 30 20 Q22 20 14 26 Z", fill=WHITE,
                 fill_opacity=0.35))
    svg.add(twinkle(16, 17, 4, 0.95))
    return svg


def make_letter_miss():
    svg = Svg(CARD_W, CARD_H)
    red = "#D63031"
    x, y, w, h = 5.0, 4.0, CARD_W - 10.0, CARD_H - 12.0
    # The frame lines the card's rim; the cross runs corner to corner over the letter.
    svg.add(path(round_rect_d(x - 1, y - 1, w + 2, h + 2, 19) + " " +
                 round_rect_d(x + 9, y + 9, w - 18, h - 18, 11, clockwise=False), fill=WHITE,
                 fill_opacity=0.9))
    svg.add(path(round_rect_d(x + 1, y + 1, w - 2, h - 2, 17) + " " +
                 round_rect_d(x + 7, y + 7, w - 14, h - 14, 12, clockwise=False), fill=red))
    a, b = (x + 18, y + 18), (x + w - 18, y + h - 18)
    c, d = (x + w - 18, y + 18), (x + 18, y + h - 18)
    for col, wd in ((WHITE, 19), (red, 12)):
        svg.add(stroke_line([a, b], col, wd))
        svg.add(stroke_line([c, d], col, wd))
    svg.add(stroke_line([(a[0] + 3, a[1] + 2), (a[0] + 14, a[1] + 16)], WHITE, 3,
                        stroke_opacity=0.5))
    return svg


def make_solve_wrong():
    svg = Svg(116, 116)
    c = 58.0
    svg.add(circle(c, c + 2.5, 54, fill=SHADOW, fill_opacity=0.3))
    svg.add(circle(c, c, 54, fill=WHITE, stroke=INK, stroke_width=3))
    disc = svg.lin(0, 10, 0, 106, [(0, "#FF7A7A"), (0.5, "#E03B3B"), (1, "#B3262A")])
    svg.add(circle(c, c, 46, fill=disc, stroke=darker(RED, 0.4), stroke_width=1.5))
    svg.add(path("M22 50 Q26 20 58 16 Q90 20 94 50 Q78 36 58 36 Q38 36 22 50 Z", fill=WHITE,
                 fill_opacity=0.3))
    k = 21.0
    svg.add(stroke_line([(c - k, c - k + 2), (c + k, c + k + 2)], darker(RED, 0.45), 15,
                        stroke_opacity=0.45))
    svg.add(stroke_line([(c + k, c - k + 2), (c - k, c + k + 2)], darker(RED, 0.45), 15,
                        stroke_opacity=0.45))
    svg.add(stroke_line([(c - k, c - k), (c + k, c + k)], WHITE, 14))
    svg.add(stroke_line([(c + k, c - k), (c - k, c + k)], WHITE, 14))
    return svg


# A bot's pass and its solution attempt: a round medallion with a gold rim in the colour of
# the matching action button, the pass with a "skip on" double chevron, the solution with a
# bold tick. The wrong mark (116 units) fades in over the solve medallion's middle.

MEDAL = 136
PASS_FACE = ("#8CBDFF", "#4A93F2", "#2466C8")
SOLVE_FACE = ("#7BE6A4", "#34C06E", "#1F9A52")


def medallion(svg, face):
    """The disc, rim and glossy face; returns the face's centre and radius."""
    c, drop = MEDAL / 2.0, 5.0
    cy = c - drop / 2
    r = c - 4.0 - drop / 2
    svg.add(circle(c + 1, cy + drop + 2.5, r, fill=SHADOW, fill_opacity=0.25))
    svg.add(circle(c, cy + drop, r, fill=darker(face[2], 0.3), stroke=INK, stroke_width=4))
    svg.add(circle(c, cy, r, stroke=INK, stroke_width=4,
                   fill=svg.vert(cy - r, cy + r, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])))
    fr = r - 8
    svg.add(circle(c, cy, fr + 1.5, fill=darker(GOLD_DARK, 0.2), fill_opacity=0.6))
    svg.add(circle(c, cy, fr, fill=svg.rad(c, cy - fr * 0.3, fr * 1.3, [
        (0, face[0]), (0.55, face[1]), (1, face[2])])))
    svg.add(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(c - fr * 0.8), num(cy - fr * 0.2), num(c - fr * 0.7), num(cy - fr * 0.9), num(c),
        num(cy - fr * 0.95), num(c + fr * 0.7), num(cy - fr * 0.9), num(c + fr * 0.8),
        num(cy - fr * 0.2), num(c + fr * 0.4), num(cy - fr * 0.5), num(c), num(cy - fr * 0.5),
        num(c - fr * 0.4), num(cy - fr * 0.5), num(c - fr * 0.8), num(cy - fr * 0.2)),
        fill=WHITE, fill_opacity=0.3))
    svg.add(twinkle(c - fr * 0.7, cy + fr * 0.45, 5, 0.85))
    return c, cy, fr


def bold_mark(svg, strokes, colour, width, edge):
    """Round-capped strokes with an ink edge and a soft shadow below."""
    for pts, col, wd, op, dy in [(p, INK, width + 2 * edge, 0.35, 3) for p in strokes] + \
            [(p, INK, width + 2 * edge, None, 0) for p in strokes] + \
            [(p, colour, width, None, 0) for p in strokes]:
        moved = [(x, y + dy) for x, y in pts]
        svg.add(stroke_line(moved, col, wd, stroke_opacity=op))


def make_notification_pass():
    svg = Svg(MEDAL, MEDAL)
    c, cy, fr = medallion(svg, PASS_FACE)
    k = fr * 0.3
    chevrons = [[(c - 1.55 * k + dx, cy - k), (c - 0.55 * k + dx, cy), (c - 1.55 * k + dx, cy + k)]
                for dx in (0, 1.3 * k)]
    bar = [[(c + 1.35 * k, cy - k), (c + 1.35 * k, cy + k)]]
    bold_mark(svg, chevrons + bar, WHITE, 11, 3)
    return svg


def make_notification_solve():
    svg = Svg(MEDAL, MEDAL)
    c, cy, fr = medallion(svg, SOLVE_FACE)
    tick = [(c - fr * 0.45, cy + fr * 0.02), (c - fr * 0.12, cy + fr * 0.35),
            (c + fr * 0.48, cy - fr * 0.33)]
    bold_mark(svg, [tick], WHITE, 14, 3)
    return svg


# ---------------------------------------------------------------------------
# Buttons: an ink outline over a dropped base, a gold rim, a glossy face whose middle
# stays plain for the label the game writes.

GREEN_FACE = ("#7BE6A4", "#34C06E", GREEN)
ORANGE_FACE = ("#FFC15C", ORANGE, "#E06A00")
BLUE_FACE = ("#8CBDFF", "#4A93F2", "#2466C8")
GOLD_RIM = (GOLD_LIGHT, GOLD, GOLD_DARK)


def rim_button(svg, W, H, face, rim=GOLD_RIM, rim_w=8, drop=7):
    m = 3.5
    x0, y0 = m, m
    w, h = W - 2 * m, H - 2 * m - drop
    r = h / 2.0
    svg.add(box_shadow(x0 + 2, y0 + drop + 1, w - 4, h, r, 0.8))
    svg.add(rect(x0, y0 + drop, w, h, rx=r, fill=darker(face[2], 0.25), stroke=INK,
                 stroke_width=5))
    svg.add(rect(x0, y0, w, h, rx=r, fill=svg.vert(y0, y0 + h, [(0, rim[0]), (0.5, rim[1]),
                                                                (1, rim[2])]),
                 stroke=INK, stroke_width=5))
    fx, fy, fw, fh = x0 + rim_w, y0 + rim_w, w - 2 * rim_w, h - 2 * rim_w
    fr = r - rim_w
    svg.add(rect(fx - 1.5, fy - 1.5, fw + 3, fh + 3, rx=fr + 1.5, fill=darker(rim[2], 0.2),
                 fill_opacity=0.55))
    svg.add(rect(fx, fy, fw, fh, rx=fr,
                 fill=svg.vert(fy, fy + fh, [(0, face[0]), (0.45, face[1]), (1, face[2])])))
    svg.add(rect(fx, fy + fh * 0.62, fw, fh * 0.38, rx=fh * 0.19,
                 fill=svg.vert(fy + fh * 0.62, fy + fh, [(0, face[2], 0),
                                                         (1, darker(face[2], 0.15), 0.45)])))
    gl_h = fh * 0.42
    svg.add(rect(fx + fr * 0.35, fy + 3, fw - fr * 0.7, gl_h, rx=gl_h / 2,
                 fill=svg.vert(fy + 3, fy + 3 + gl_h, [(0, WHITE, 0.5), (1, WHITE, 0)])))
    svg.add(line(x0 + r * 0.7, y0 + 3, x0 + w - r * 0.7, y0 + 3, stroke=WHITE, stroke_width=2,
                 stroke_opacity=0.7, stroke_linecap="round"))
    return fx, fy, fw, fh


def make_button(W, H, face, sparkles=True):
    svg = Svg(W, H)
    fx, fy, fw, fh = rim_button(svg, W, H, face)
    if sparkles:
        svg.add(twinkle(fx + fh * 0.3, fy + fh * 0.3, min(9.0, fh * 0.12), 0.9))
        svg.add(circle(fx + fw - fh * 0.28, fy + fh * 0.72, 3.2, fill=WHITE, fill_opacity=0.55))
    return svg


def make_forward_button():
    W, H = 300, 110
    svg = Svg(W, H)
    fx, fy, fw, fh = rim_button(svg, W, H, GREEN_FACE)
    svg.add(twinkle(fx + fh * 0.3, fy + fh * 0.3, 8, 0.9))
    # A round arrow badge at the right end; the label sits left of it.
    cx, cy, r = fx + fw - fh / 2 + 2, fy + fh / 2, fh / 2 - 7
    svg.add(circle(cx, cy + 2, r, fill=darker(GREEN, 0.45), fill_opacity=0.45))
    svg.add(circle(cx, cy, r, fill=svg.vert(cy - r, cy + r, [(0, WHITE), (1, "#DDF5E6")]),
                   stroke=darker(GREEN, 0.35), stroke_width=2))
    s = r * 0.5
    arrow = [(cx - s * 1.05, cy - s * 0.34), (cx - 0.05 * s, cy - s * 0.34),
             (cx - 0.05 * s, cy - s * 0.95), (cx + s * 1.1, cy), (cx - 0.05 * s, cy + s * 0.95),
             (cx - 0.05 * s, cy + s * 0.34), (cx - s * 1.05, cy + s * 0.34)]
    svg.add(path(round_poly_d(arrow, 2.5), fill=darker(GREEN, 0.15),
                 stroke=darker(GREEN, 0.4), stroke_width=2, stroke_linejoin="round"))
    return svg


def make_start_turn_button():
    W, H = 420, 110
    svg = Svg(W, H)
    fx, fy, fw, fh = rim_button(svg, W, H, GREEN_FACE)
    # Play marks at both ends invite the tap; the middle is left for the label.
    for cx, k in ((fx + fh * 0.55, 1), (fx + fw - fh * 0.55, -1)):
        cy, s = fy + fh / 2, fh * 0.2
        tri = [(cx - k * s * 0.7, cy - s), (cx + k * s * 0.9, cy), (cx - k * s * 0.7, cy + s)]
        svg.add(path(round_poly_d(tri, 3), fill=WHITE, fill_opacity=0.85,
                     stroke=darker(GREEN, 0.3), stroke_width=2, stroke_linejoin="round"))
    svg.add(twinkle(fx + fh * 0.25, fy + fh * 0.22, 7, 0.9))
    svg.add(twinkle(fx + fw - fh * 0.3, fy + fh * 0.24, 5, 0.8))
    return svg


# ---------------------------------------------------------------------------
# Win-screen backing: a burst of light behind the title and the panel at the bottom.

TOP_W, TOP_H = 720, 560
# The bottom panel reaches high enough that the money won stands on its face, clear of the
# rim, with the winner's portrait above it online.
BOTTOM_W, BOTTOM_H = 700, 740


def confetti(svg, rnd, n, cx, cy, r0, r1, w, h):
    colours = SEATS + [YELLOW, RED, "#56CCF2"]
    out = []
    for i in range(n):
        a = rnd.uniform(0, 360)
        rr = rnd.uniform(r0, r1)
        x = cx + rr * math.cos(math.radians(a))
        y = cy + rr * math.sin(math.radians(a)) * 0.8
        if not (12 < x < w - 12 and 12 < y < h - 12):
            continue
        col = colours[i % len(colours)]
        kind = i % 3
        rot = rnd.uniform(0, 180)
        if kind == 0:
            out.append(group([rect(-7, -3.5, 14, 7, rx=1.5, fill=col)],
                             transform=translate(x, y) + " " + rotate(rot)))
        elif kind == 1:
            out.append(circle(x, y, rnd.uniform(3, 5), fill=col))
        else:
            out.append(group([path("M-8 0 Q-4 -5 0 0 Q4 5 8 0", fill="none", stroke=col,
                                   stroke_width=3.5, stroke_linecap="round")],
                             transform=translate(x, y) + " " + rotate(rot)))
    svg.add(out)


def make_back_top():
    svg = Svg(TOP_W, TOP_H)
    cx, cy = TOP_W / 2.0, TOP_H / 2.0
    glow = svg.rad(cx, cy, 280, [(0, "#FFF6C2", 0.95), (0.35, "#FFD84D", 0.6),
                                 (0.75, "#FFB800", 0.18), (1, "#FFB800", 0)])
    svg.add(circle(cx, cy, 280, fill=glow))
    rays = svg.rad(cx, cy, 300, [(0, "#FFF3B0", 0.9), (0.5, "#FFE27A", 0.45),
                                 (1, "#FFE27A", 0)])
    n = 18
    for i in range(n):
        a0 = 360.0 * i / n - 90
        a1 = a0 + 360.0 / n * 0.5
        pts = [(cx, cy)] + [(cx + 300 * math.cos(math.radians(a)),
                             cy + 300 * math.sin(math.radians(a)) * 0.9)
                            for a in (a0, (a0 + a1) / 2, a1)]
        svg.add(polygon(pts, fill=rays))
    core = svg.rad(cx, cy, 150, [(0, WHITE, 0.85), (0.6, "#FFF1A8", 0.35), (1, "#FFF1A8", 0)])
    svg.add(circle(cx, cy, 150, fill=core))
    rnd = random.Random(20240611)
    confetti(svg, rnd, 46, cx, cy, 150, 300, TOP_W, TOP_H)
    for x, y, r in ((120, 120, 14), (600, 150, 11), (90, 380, 9), (640, 410, 13),
                    (250, 60, 8), (480, 70, 10), (360, 490, 8)):
        svg.add(twinkle(x, y, r, 0.95))
    for x, y, r in ((190, 210, 11), (540, 250, 12)):
        svg.add(polygon(star_points(x, y, r, r * 0.45), fill=YELLOW, stroke=GOLD_DARK,
                        stroke_width=1.5, stroke_linejoin="round"))
    return svg


def make_back_bottom():
    """Only the upper half is seen: the panel is centred on the screen's bottom edge."""
    svg = Svg(BOTTOM_W, BOTTOM_H)
    x, y, w, h = 4.0, 4.0, BOTTOM_W - 8.0, BOTTOM_H - 8.0
    svg.add(rect(x, y, w, h, rx=60, fill=svg.vert(y, y + 110, [(0, GOLD_LIGHT), (0.4, GOLD),
                                                               (1, "#D08A00")]),
                 stroke=INK, stroke_width=4))
    svg.add(rect(x + 4, y + 4, w - 8, h - 8, rx=56, fill="none", stroke="#FFF3B8",
                 stroke_width=1.5, stroke_opacity=0.8))
    fx, fy, fw, fh = x + 12, y + 12, w - 24, h - 24
    # Deep enough at the top that the gold money reads on it.
    face = svg.vert(fy, fy + 370, [(0, "#2F72DA"), (0.35, "#2460C4"), (1, "#1A4FB8")])
    svg.add(rect(fx, fy, fw, fh, rx=50, fill=face, stroke="#0B2A6E", stroke_width=2))
    # A band of light across the top and a faint inner edge keep the big face lively.
    svg.add(rect(fx + 1, fy + 1, fw - 2, 150, rx=49,
                 fill=svg.rad(BOTTOM_W / 2.0, fy, 380, [(0, "#CFE6FF", 0.2),
                                                        (1, "#CFE6FF", 0)])))
    svg.add(rect(fx + 10, fy + 10, fw - 20, fh - 20, rx=42, fill="none", stroke=WHITE,
                 stroke_width=2, stroke_opacity=0.18))
    # Bulbs along the rim's top edge.
    n = 13
    for i in range(n):
        bx = x + 70 + (w - 140) * i / (n - 1)
        svg.add(circle(bx, y + 6, 4.2, fill="#FFF8D6", stroke=GOLD_DARK, stroke_width=1.2))
    for bx, by, r in ((54, 60, 10), (BOTTOM_W - 54, 64, 8), (110, 250, 6),
                      (BOTTOM_W - 104, 230, 7)):
        svg.add(twinkle(bx, by, r, 0.7))
    return svg


# ---------------------------------------------------------------------------
# Titles: a word in bold stroke letters on a ribbon.


def word_layout(word, max_w, max_cap):
    """(glyph, x centre, scale) for every letter, the stroke width and the ink width, at
    the largest size that fits max_w."""
    glyphs = [FONT[ch] for ch in word]

    def measure(cap):
        s = cap / 10.0
        sw = cap * 0.24
        gap = sw + cap * 0.1
        xs, x = [], 0.0
        for g in glyphs:
            gw = (g.x1 - g.x0) * s
            xs.append(x + gw / 2)
            x += gw + gap
        return xs, x - gap + sw, s, sw

    cap = max_cap
    while measure(cap)[1] > max_w:
        cap -= 0.5
    xs, width, s, sw = measure(cap)
    off = -(width - sw) / 2
    return [(g, off + xc, s) for g, xc in zip(glyphs, xs)], sw, width, cap


def draw_word(svg, word, cx, top_of, max_w, max_cap, fill, outline, shadow, ow=4.5):
    """The word along a gentle arch: top_of(x) gives the height of the band's middle at
    x, and each letter leans with the arch."""
    items, sw, _, cap = word_layout(word, max_w, max_cap)
    y_lo = min(g.bottom for g, _, _ in items)
    y_hi = max(g.y1 for g, _, _ in items)
    mid_units = (y_lo + y_hi) / 2.0
    layers = [(shadow, sw + 2 * ow, 4), (outline, sw + 2 * ow, 0), (fill, sw, 0)]
    for col, width, dy in layers:
        parts = []
        for g, xc, s in items:
            x = cx + xc
            base = top_of(x) + mid_units * s
            slope = (top_of(x + 1) - top_of(x - 1)) / 2.0
            d, dots = glyph_paths(g, 0, 0, s)
            shapes = []
            if d:
                shapes.append(path(d, fill="none", stroke=col, stroke_width=width,
                                   stroke_linecap="round", stroke_linejoin="round"))
            shapes += [circle(px, py, width * 0.62, fill=col) for px, py in dots]
            parts.append(group(shapes, transform=translate(x, base + dy) + " " +
                               rotate(math.degrees(math.atan(slope)))))
        svg.add(group(parts))
    return cap


BANNER_W, BANNER_H = 620, 190


def ribbon(svg, band, tail, fold, arch=16.0):
    """A ribbon arched upward with notched tails behind its ends; returns the curve of
    the band's middle."""
    W = BANNER_W
    bx0, bx1 = 70.0, W - 70.0
    half = (bx1 - bx0) / 2
    mid0, thick = 98.0, 104.0

    def mid(x):
        u = (x - W / 2.0) / half
        return mid0 - arch * (1 - u * u)

    # Tails: lower and behind, with a V notch.
    for k in (-1, 1):
        ex = W / 2.0 + k * half            # band end
        ox = W / 2.0 + k * (W / 2.0 - 6)   # tail tip
        ty0, ty1 = mid(ex) - thick / 2 + 34, mid(ex) + thick / 2 + 22
        tpts = [(ex - k * 34, ty0), (ox, ty0), (ox - k * 30, (ty0 + ty1) / 2), (ox, ty1),
                (ex - k * 34, ty1)]
        svg.add(path(round_poly_d(tpts, 5), fill=tail, stroke=INK, stroke_width=4,
                     stroke_linejoin="round"))
        svg.add(path(round_poly_d([(ex - k * 20, ty0 + 10), (ox - k * 14, ty0 + 10),
                                   (ox - k * 34, (ty0 + ty1) / 2)], 3, close=False),
                     fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.3,
                     stroke_linecap="round"))
        # The fold where the band turns back into the tail.
        bb = mid(ex) + thick / 2
        fpts = [(ex, bb - 2), (ex - k * 34, bb - 2), (ex - k * 34, ty1)]
        svg.add(polygon(fpts, fill=fold, stroke=INK, stroke_width=4, stroke_linejoin="round"))
    # The band.
    n = 24
    top = [(bx0 + (bx1 - bx0) * i / n, mid(bx0 + (bx1 - bx0) * i / n) - thick / 2)
           for i in range(n + 1)]
    bot = [(x, y + thick) for x, y in reversed(top)]
    d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in top + bot) + " Z"
    svg.add(path(d, fill=svg.vert(mid0 - arch - thick / 2, mid0 + thick / 2, band),
                 stroke=INK, stroke_width=4.5, stroke_linejoin="round"))
    # Stitched edges and a gloss along the top.
    for off in (9, thick - 9):
        sd = "M" + " L".join("%s %s" % (num(x), num(y + off)) for x, y in top[1:-1])
        svg.add(path(sd, fill="none", stroke=WHITE, stroke_width=2, stroke_opacity=0.45))
    gl = [(x, y + 14) for x, y in top[2:-2]]
    gd = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in gl)
    svg.add(path(gd, fill="none", stroke=WHITE, stroke_width=7, stroke_opacity=0.22,
                 stroke_linecap="round"))
    return mid


WIN_BAND = [(0, "#FFB347"), (0.5, ORANGE), (1, "#D95F00")]
WIN_TAIL = "#C85A00"
WIN_FOLD = "#8A3B00"
LOSE_BAND = [(0, "#A3AECB"), (0.5, "#7C88A8"), (1, "#5A6585")]
LOSE_TAIL = "#55607E"
LOSE_FOLD = "#39415A"


def make_win_banner(lang):
    svg = Svg(BANNER_W, BANNER_H)
    mid = ribbon(svg, WIN_BAND, WIN_TAIL, WIN_FOLD)
    letters = svg.vert(50, 130, [(0, WHITE), (0.55, "#FFF6D0"), (1, GOLD_LIGHT)])
    draw_word(svg, VICTORY[lang], BANNER_W / 2.0, mid, 440, 62, letters, INK, "#7A2E00")
    for x, y, r in ((60, 40, 13), (BANNER_W - 60, 36, 10), (BANNER_W / 2 - 200, 18, 8),
                    (BANNER_W / 2 + 210, 22, 9)):
        svg.add(twinkle(x, y, r, 0.95))
    return svg


def make_lose_banner(lang):
    svg = Svg(BANNER_W, BANNER_H)
    mid = ribbon(svg, LOSE_BAND, LOSE_TAIL, LOSE_FOLD, arch=8.0)
    letters = svg.vert(50, 130, [(0, WHITE), (1, "#DCE3F2")])
    draw_word(svg, DEFEAT[lang], BANNER_W / 2.0, mid, 440, 58, letters, INK, "#2A3048")
    return svg


PLAQUE_W, PLAQUE_H = 620, 210


def make_victory_plaque(lang):
    """The online game's title: a gold-rimmed plaque crowned with stars."""
    svg = Svg(PLAQUE_W, PLAQUE_H)
    W = PLAQUE_W
    cy = 128.0
    # Wings: layered feathers on either side.
    for k in (-1, 1):
        for i, (dy, ln, lift) in enumerate(((-30, 66, 26), (0, 74, 14), (30, 60, 4))):
            x0 = W / 2.0 + k * 236
            pts = [(x0, cy + dy - 16), (x0 + k * ln, cy + dy - 10 - lift),
                   (x0 + k * (ln - 16), cy + dy + 10 - lift), (x0, cy + dy + 16)]
            col = [lighter(PURPLE, 0.25), PURPLE, darker(PURPLE, 0.2)][i]
            svg.add(path(round_poly_d(pts, [4, 14, 6, 4]), fill=col, stroke=INK, stroke_width=4,
                         stroke_linejoin="round"))
    # The plaque: pointed ends, a gold rim and a deep blue face.
    x0, x1, hh = 62.0, W - 62.0, 58.0
    outer = [(x0, cy), (x0 + 44, cy - hh), (x1 - 44, cy - hh), (x1, cy), (x1 - 44, cy + hh),
             (x0 + 44, cy + hh)]
    svg.add(path(round_poly_d([(x, y + 6) for x, y in outer], 12), fill=darker(GOLD, 0.5)))
    svg.add(path(round_poly_d(outer, 12), fill=svg.vert(cy - hh, cy + hh, [
        (0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]), stroke=INK, stroke_width=4.5,
        stroke_linejoin="round"))
    inner = [(x0 + 14, cy), (x0 + 52, cy - hh + 10), (x1 - 52, cy - hh + 10), (x1 - 14, cy),
             (x1 - 52, cy + hh - 10), (x0 + 52, cy + hh - 10)]
    svg.add(path(round_poly_d(inner, 9), fill=svg.vert(cy - hh, cy + hh, [
        (0, "#6F5BFF"), (0.5, "#4B3BD1"), (1, "#2E2392")]), stroke=darker(GOLD, 0.4),
        stroke_width=2, stroke_linejoin="round"))
    svg.add(path(round_poly_d([(x0 + 40, cy - 20), (x0 + 60, cy - hh + 14), (x1 - 60, cy - hh + 14),
                               (x1 - 40, cy - 20)], 8), fill=WHITE, fill_opacity=0.14))
    # Three stars on top, the middle one biggest.
    for x, y, r in ((W / 2.0 - 64, 52, 19), (W / 2.0, 36, 27), (W / 2.0 + 64, 52, 19)):
        svg.add(polygon(star_points(x, y + 3, r, r * 0.48), fill=darker(GOLD, 0.5)))
        svg.add(polygon(star_points(x, y, r, r * 0.48), fill=svg.vert(y - r, y + r, [
            (0, GOLD_LIGHT), (1, GOLD)]), stroke=INK, stroke_width=3.5, stroke_linejoin="round"))
    letters = svg.vert(cy - 36, cy + 36, [(0, WHITE), (0.6, "#FFF6D0"), (1, GOLD_LIGHT)])
    draw_word(svg, VICTORY[lang], W / 2.0, lambda x: cy, 370, 58, letters, INK, "#15104A")
    for x, y, r in ((40, 40, 11), (W - 44, 44, 13), (W / 2.0 - 150, 28, 7),
                    (W / 2.0 + 150, 26, 8)):
        svg.add(twinkle(x, y, r, 0.95))
    return svg


# ---------------------------------------------------------------------------
# Figures for the bottom corners: a man and a woman, cheering after a win and
# shrugging after a loss. Feet stand on the bottom edge.

MAN_W, MAN_H = 180, 270
WOMAN_W, WOMAN_H = 170, 250


def limb(pts, colour, width):
    """An arm or a leg: a thick round stroke with an ink outline."""
    return [stroke_line(pts, INK, width + 2 * OW), stroke_line(pts, colour, width)]


def hand(x, y, r=9.5):
    return circle(x, y, r, fill=SKIN, stroke=INK, stroke_width=OW)


def head(svg, cx, cy, r):
    svg.add(ellipse(cx - r * 0.98, cy + 4, 7, 9, fill=SKIN, stroke=INK, stroke_width=OW))
    svg.add(ellipse(cx + r * 0.98, cy + 4, 7, 9, fill=SKIN, stroke=INK, stroke_width=OW))
    svg.add(ellipse(cx, cy, r, r * 1.05, fill=svg.rad(cx - 8, cy - 10, r * 1.4, [
        (0, "#FFE1C4"), (1, SKIN)]), stroke=INK, stroke_width=OW))


def cheeks(svg, cx, cy, dx):
    svg.add(ellipse(cx - dx, cy, 6.5, 4, fill=CHEEK, fill_opacity=0.55))
    svg.add(ellipse(cx + dx, cy, 6.5, 4, fill=CHEEK, fill_opacity=0.55))


def happy_face(svg, cx, cy, r):
    ey = cy - r * 0.05
    for k in (-1, 1):
        ex = cx + k * r * 0.38
        svg.add(path("M%s %s Q%s %s %s %s" % (num(ex - 6), num(ey + 2), num(ex), num(ey - 7),
                                               num(ex + 6), num(ey + 2)),
                     fill="none", stroke=INK, stroke_width=3.5, stroke_linecap="round"))
        svg.add(path("M%s %s Q%s %s %s %s" % (num(ex - 6), num(ey - 12), num(ex),
                                               num(ey - 17), num(ex + 6), num(ey - 13)),
                     fill="none", stroke=INK, stroke_width=3, stroke_linecap="round"))
    cheeks(svg, cx, cy + r * 0.3, r * 0.58)
    my = cy + r * 0.32
    mw = r * 0.42
    mouth = "M%s %s Q%s %s %s %s Z" % (num(cx - mw), num(my), num(cx), num(my + mw * 1.5),
                                       num(cx + mw), num(my))
    svg.add(path(mouth, fill="#B0283A", stroke=INK, stroke_width=3, stroke_linejoin="round"))
    svg.add(path("M%s %s Q%s %s %s %s Z" % (num(cx - mw * 0.78), num(my + 1.5), num(cx),
                                            num(my + 5), num(cx + mw * 0.78), num(my + 1.5)),
                 fill=WHITE))
    svg.add(ellipse(cx, my + mw * 0.95, mw * 0.42, mw * 0.22, fill="#FF7F8E"))


def meh_face(svg, cx, cy, r):
    ey = cy - r * 0.02
    for k in (-1, 1):
        ex = cx + k * r * 0.38
        svg.add(ellipse(ex, ey, 3.8, 4.8, fill=INK))
        svg.add(circle(ex + 1.2, ey - 1.6, 1.3, fill=WHITE))
        # Brows lifted high in the middle: "oh well".
        svg.add(path("M%s %s Q%s %s %s %s" % (num(ex - k * 7), num(ey - 13), num(ex),
                                               num(ey - 13), num(ex + k * 6), num(ey - 8)),
                     fill="none", stroke=INK, stroke_width=3, stroke_linecap="round"))
    cheeks(svg, cx, cy + r * 0.3, r * 0.58)
    my = cy + r * 0.45
    svg.add(path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (
        num(cx - 10), num(my + 1), num(cx - 5), num(my - 3), num(cx), num(my),
        num(cx + 5), num(my + 3), num(cx + 10), num(my - 1)),
        fill="none", stroke=INK, stroke_width=3, stroke_linecap="round"))


def shoes(svg, xs, y, colour):
    for x in xs:
        svg.add(path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            num(x - 13), num(y + 9), num(x - 13), num(y - 6), num(x + 2), num(y - 6),
            num(x + 8), num(y - 6), num(x + 16), num(y + 2), num(x + 16), num(y + 9)),
            fill=colour, stroke=INK, stroke_width=OW, stroke_linejoin="round"))


def arms(cheer, cx, sh_y, sh_dx, up_reach, out_reach):
    """Both arms as (upper arm points, forearm points, hand) for a cheer or a shrug."""
    out = []
    for k in (-1, 1):
        s = (cx + k * sh_dx, sh_y)
        if cheer:
            e = (cx + k * (sh_dx + 20), sh_y - 34)
            h = (cx + k * (sh_dx + 26), sh_y - up_reach)
        else:
            e = (cx + k * (sh_dx + 12), sh_y + 38)
            h = (cx + k * out_reach, sh_y + 22)
        out.append((s, e, h))
    return out


def draw_arms(svg, arm_list, sleeve, cheer):
    for s, e, h in arm_list:
        svg.add(limb([s, e], sleeve, 17))
    for s, e, h in arm_list:
        svg.add(limb([e, h], SKIN, 12))
        svg.add(stroke_line([e, (e[0] + (s[0] - e[0]) * 0.18, e[1] + (s[1] - e[1]) * 0.18)],
                            sleeve, 17))
        if cheer:
            svg.add(hand(h[0], h[1]))
        else:
            # An open palm turned up.
            svg.add(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                num(h[0] - 11), num(h[1] - 2), num(h[0]), num(h[1] + 14), num(h[0] + 11),
                num(h[1] - 2), num(h[0]), num(h[1] + 3), num(h[0] - 11), num(h[1] - 2)),
                fill=SKIN, stroke=INK, stroke_width=3.5, stroke_linejoin="round"))


def make_man(cheer):
    W, H = MAN_W, MAN_H
    svg = Svg(W, H)
    cx = W / 2.0
    shirt, pants, shoe = BLUE, "#2B3A67", "#3A2A22"
    hair = "#5A3A22"
    floor = H - 4
    svg.add(soft_shadow(cx, floor - 2, 50, 6, 0.8))
    head_cy, head_r = 66.0 if cheer else 72.0, 31.0
    sh_y = head_cy + head_r + 20 if cheer else head_cy + head_r + 12
    sh_y = min(sh_y, 122)
    # Legs.
    hip_y = 188.0
    for k in (-1, 1):
        svg.add(limb([(cx + k * 14, hip_y), (cx + k * 17, floor - 14)], pants, 24))
    shoes(svg, [cx - 19, cx + 19], floor - 10, shoe)
    arm_list = arms(cheer, cx, sh_y + 8, 34, 70, 74)
    if cheer:
        draw_arms(svg, arm_list, shirt, cheer)
    # Body: shirt over the shoulders, belt at the hips.
    body = ("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z"
            % tuple(num(v) for v in (
                cx - 24, sh_y - 4, cx - 44, sh_y - 2, cx - 42, sh_y + 20,
                cx - 34, hip_y + 4, cx - 32, hip_y + 12, cx - 20, hip_y + 12,
                cx + 20, hip_y + 12, cx + 32, hip_y + 12, cx + 34, hip_y + 4,
                cx + 42, sh_y + 20, cx + 44, sh_y - 2, cx + 24, sh_y - 4)))
    svg.add(path(body, fill=svg.vert(sh_y, hip_y + 12, [(0, lighter(shirt, 0.2)),
                                                        (1, darker(shirt, 0.15))]),
                 stroke=INK, stroke_width=OW, stroke_linejoin="round"))
    svg.add(path("M%s %s L%s %s L%s %s Z" % (num(cx - 14), num(sh_y - 4), num(cx),
                                            num(sh_y + 14), num(cx + 14), num(sh_y - 4)),
                 fill=WHITE, stroke=INK, stroke_width=3, stroke_linejoin="round"))
    svg.add(rect(cx - 33, hip_y - 2, 66, 10, rx=3, fill="#3A2A22", stroke=INK, stroke_width=3))
    svg.add(rect(cx - 6, hip_y - 1, 12, 8, rx=2, fill=GOLD, stroke=INK, stroke_width=2))
    svg.add(path("M%s %s L%s %s" % (num(cx - 28), num(sh_y + 22), num(cx - 26),
                                    num(hip_y - 8)), stroke=WHITE, stroke_width=4,
                 stroke_opacity=0.25, stroke_linecap="round", fill="none"))
    if not cheer:
        draw_arms(svg, arm_list, shirt, cheer)
    # Neck and head.
    svg.add(rect(cx - 9, head_cy + head_r - 8, 18, 16, fill=SKIN_SHADE, stroke=INK,
                 stroke_width=3))
    head(svg, cx, head_cy, head_r)
    # Short hair with a swept fringe.
    hd = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z"
          % tuple(num(v) for v in (
              cx - head_r - 1, head_cy - 2,
              cx - head_r - 4, head_cy - head_r - 10, cx - 4, head_cy - head_r - 8,
              cx + head_r + 6, head_cy - head_r - 6, cx + head_r + 1, head_cy - 2,
              cx + head_r - 6, head_cy - 16, cx + 4, head_cy - 18,
              cx - 14, head_cy - 12, cx - head_r - 1, head_cy - 2)))
    svg.add(path(hd, fill=hair, stroke=INK, stroke_width=OW, stroke_linejoin="round"))
    svg.add(path("M%s %s Q%s %s %s %s" % (num(cx - 10), num(head_cy - head_r - 4),
                                          num(cx + 8), num(head_cy - head_r - 8),
                                          num(cx + 20), num(head_cy - head_r + 2)),
                 fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.35,
                 stroke_linecap="round"))
    (happy_face if cheer else meh_face)(svg, cx, head_cy + 4, head_r)
    if cheer:
        for x, y, r in ((22, 40, 8), (W - 20, 58, 6)):
            svg.add(twinkle(x, y, r, 0.95, YELLOW))
    return svg


def make_woman(cheer):
    W, H = WOMAN_W, WOMAN_H
    svg = Svg(W, H)
    cx = W / 2.0
    dress = PURPLE
    hair = "#B5542A"
    floor = H - 4
    svg.add(soft_shadow(cx, floor - 2, 44, 6, 0.8))
    head_cy, head_r = (64.0 if cheer else 70.0), 29.0
    sh_y = head_cy + head_r + 14
    # Long hair falls behind the head and shoulders.
    back = ("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s "
            "Q%s %s %s %s Z"
            % tuple(num(v) for v in (
                cx - head_r - 4, head_cy,
                cx - head_r - 10, head_cy - head_r - 14, cx, head_cy - head_r - 10,
                cx + head_r + 10, head_cy - head_r - 14, cx + head_r + 4, head_cy,
                cx + head_r + 8, sh_y + 6, cx + head_r + 2, sh_y + 12, cx + 20, sh_y + 10,
                cx - 20, sh_y + 10, cx - head_r - 2, sh_y + 12, cx - head_r - 8, sh_y + 6,
                cx - head_r - 4, head_cy, cx - head_r - 4, head_cy)))
    svg.add(path(back, fill=darker(hair, 0.12), stroke=INK, stroke_width=OW,
                 stroke_linejoin="round"))
    # Legs and shoes.
    hem_y = 200.0
    for k in (-1, 1):
        svg.add(limb([(cx + k * 12, hem_y - 6), (cx + k * 13, floor - 12)], SKIN, 12))
    shoes(svg, [cx - 15, cx + 15], floor - 10, "#C2185B")
    arm_list = arms(cheer, cx, sh_y + 6, 28, 68, 66)
    if cheer:
        draw_arms(svg, arm_list, dress, cheer)
    # A flared dress with a belt.
    waist = sh_y + 44
    body = ("M%s %s Q%s %s %s %s L%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s L%s %s "
            "Q%s %s %s %s Z" % tuple(num(v) for v in (
                cx - 18, sh_y - 4, cx - 36, sh_y - 2, cx - 34, sh_y + 18,
                cx - 24, waist, cx - 50, hem_y - 6, cx - 52, hem_y + 4, cx - 40, hem_y + 4,
                cx + 40, hem_y + 4, cx + 52, hem_y + 4, cx + 50, hem_y - 6,
                cx + 24, waist, cx + 34, sh_y + 18, cx + 36, sh_y - 2, cx + 18, sh_y - 4)))
    svg.add(path(body, fill=svg.vert(sh_y, hem_y, [(0, lighter(dress, 0.22)),
                                                   (1, darker(dress, 0.12))]),
                 stroke=INK, stroke_width=OW, stroke_linejoin="round"))
    svg.add(path("M%s %s Q%s %s %s %s" % (num(cx - 25), num(waist - 2), num(cx), num(waist + 3),
                                          num(cx + 25), num(waist - 2)),
                 fill="none", stroke=GOLD, stroke_width=6, stroke_linecap="round"))
    for x0 in (-26, 0, 26):
        svg.add(path("M%s %s L%s %s" % (num(cx + x0 * 0.5), num(waist + 10), num(cx + x0 * 1.3),
                                        num(hem_y - 4)), fill="none", stroke=darker(dress, 0.3),
                     stroke_width=2.5, stroke_opacity=0.5, stroke_linecap="round"))
    svg.add(path("M%s %s Q%s %s %s %s" % (num(cx - 12), num(sh_y - 4), num(cx), num(sh_y + 10),
                                          num(cx + 12), num(sh_y - 4)),
                 fill=SKIN_SHADE, stroke=INK, stroke_width=3))
    if not cheer:
        draw_arms(svg, arm_list, dress, cheer)
    svg.add(rect(cx - 8, head_cy + head_r - 8, 16, 14, fill=SKIN_SHADE, stroke=INK,
                 stroke_width=3))
    head(svg, cx, head_cy, head_r)
    # A fringe swept to one side, and a flower clip.
    fr = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z"
          % tuple(num(v) for v in (
              cx - head_r - 2, head_cy + 6,
              cx - head_r - 6, head_cy - head_r - 6, cx + 2, head_cy - head_r - 6,
              cx + head_r + 6, head_cy - head_r - 4, cx + head_r + 2, head_cy + 6,
              cx + head_r - 8, head_cy - 18, cx - 6, head_cy - 16,
              cx - head_r + 4, head_cy - 10, cx - head_r - 2, head_cy + 6)))
    svg.add(path(fr, fill=hair, stroke=INK, stroke_width=OW, stroke_linejoin="round"))
    svg.add(path("M%s %s Q%s %s %s %s" % (num(cx - 14), num(head_cy - head_r - 1), num(cx + 4),
                                          num(head_cy - head_r - 6), num(cx + 18),
                                          num(head_cy - head_r + 4)),
                 fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.35,
                 stroke_linecap="round"))
    fx, fy = cx + head_r - 4, head_cy - head_r + 6
    for i in range(5):
        a = math.radians(i * 72 - 90)
        svg.add(circle(fx + 5.5 * math.cos(a), fy + 5.5 * math.sin(a), 4.2, fill="#FFD1E8",
                       stroke=INK, stroke_width=2))
    svg.add(circle(fx, fy, 3.2, fill=YELLOW, stroke=INK, stroke_width=1.5))
    (happy_face if cheer else meh_face)(svg, cx, head_cy + 4, head_r)
    if cheer:
        for x, y, r in ((18, 60, 6), (W - 18, 36, 8)):
            svg.add(twinkle(x, y, r, 0.95, YELLOW))
    return svg


# ---------------------------------------------------------------------------


def sprites():
    out = []
    for i, colour in enumerate(SEATS):
        out.append(("spr_avatar_bg_circle_%d" % i, make_avatar_ring(colour)))
    out += [
        ("spr_notification_letter_card", make_letter_card()),
        ("spr_notification_count_badge", make_count_badge()),
        ("spr_notification_letter_miss", make_letter_miss()),
        ("spr_notification_pass", make_notification_pass()),
        ("spr_notification_solve", make_notification_solve()),
        ("spr_notification_solve_wrong", make_solve_wrong()),
        ("spr_finish_panel_back_top", make_back_top()),
        ("spr_finish_panel_back_bottom", make_back_bottom()),
    ]
    for lang in LANGS:
        out.append(("spr_game_room_finish_panel_win_" + lang, make_win_banner(lang)))
        out.append(("spr_finish_panel_victory_banner2_" + lang, make_victory_plaque(lang)))
        out.append(("spr_game_room_finish_panel_lose_" + lang, make_lose_banner(lang)))
        # The man wears the same clothes in every language.
        out.append(("spr_game_room_finish_panel_win_man_" + lang, make_man(True)))
        out.append(("spr_game_room_finish_panel_lose_man_" + lang, make_man(False)))
    out += [
        ("spr_game_room_finish_panel_win_woman", make_woman(True)),
        ("spr_game_room_finish_panel_lose_woman", make_woman(False)),
        ("spr_finish_panel_forward_button", make_forward_button()),
        ("spr_finish_panel_play_again_button", make_button(380, 110, ORANGE_FACE)),
        # Low enough that online the money won, just above the back button, keeps clear of it.
        ("spr_hot_seat_rematch_button", make_button(250, 84, GREEN_FACE)),
        ("spr_hot_seat_back_button", make_button(250, 84, BLUE_FACE)),
        ("spr_start_turn_button", make_start_turn_button()),
    ]
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "art")
    folder = os.path.normpath(folder)
    os.makedirs(folder, exist_ok=True)
    for name, svg in sprites():
        write_svg(folder, name, svg)
    # Every sprite here keeps the default centre origin: the game places these by their
    # box (centred, or by a bottom corner), so the file lists no origins.
    write_origins(folder, "end_panels.ini", [
        "End-panel and notification sprites all keep their centre as origin; the game",
        "places them by their box (centred, or by a bottom corner).",
    ], [])


if __name__ == "__main__":
    main()
