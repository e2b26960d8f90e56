#!/usr/bin/env python3
"""Draws Zelmora's game-room and popup sprites as SVG files into assets/art/:
the room backdrop, the sentence board with its hint bar and letter cells, the seat
cards, the action panel, the back button, the connection popup and the spinners.

The game rasterises its art with a small SVG reader, so everything here sticks to a
narrow subset: plain shapes and paths, groups with transforms, linear and radial
gradients in <defs>, and presentation attributes. No text (the game writes every
label itself), no <use>, no clipping, no masks, no filters, no CSS.

The output is the same on every run.

Usage: python3 tools/art/room_ui.py [output-folder]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (  # noqa: E402
    BLUE, GREEN, NAVY, ORANGE, PURPLE, WHITE,
    Svg, circle, circle_d, darker, ellipse, lighter, line, mix, num, path, pill_d, poly_d,
    rect, round_rect_d, sparkle_d, write_svg,
)

# ---------------------------------------------------------------------------
# Colours of the room, next to the shared palette.

SEATS = [BLUE, ORANGE, GREEN, PURPLE]
INK = "#1E1B33"          # outline ink, as on the wheel
GOLD = "#F5B623"
GOLD_DARK = "#8A5A00"
GOLD_LIGHT = "#FFE68A"
BOARD_BLUE = "#2F80ED"
BOARD_DEEP = "#1349B8"
BOARD_EDGE = "#0B2A6E"
PANEL_TOP = "#1D3478"    # the action panel
PANEL_BOTTOM = "#0F1D4A"

# The board's grid of letter cells: rows of 11, 13, 13 and 11 cells of 44 x 60 with gaps
# of 10, centred on the 710 x 300 panel.
BOARD_W, BOARD_H = 710, 300
CELL_W, CELL_H, CELL_GAP = 44, 60, 10
ROWS = (11, 13, 13, 11)


def cell_boxes():
    block_h = len(ROWS) * CELL_H + (len(ROWS) - 1) * CELL_GAP
    top = (BOARD_H - block_h) / 2.0
    out = []
    for r, n in enumerate(ROWS):
        left = (BOARD_W - (n * CELL_W + (n - 1) * CELL_GAP)) / 2.0
        for i in range(n):
            out.append((left + i * (CELL_W + CELL_GAP), top + r * (CELL_H + CELL_GAP)))
    return out


# ---------------------------------------------------------------------------
# Shape helpers.


def rr_top_d(x, y, w, h, r):
    """A rectangle with only its top corners rounded."""
    return ("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
        x, y + r, x, y, x + r, y,
        x + w - r, y, x + w, y, x + w, y + r,
        x + w, y + h, x, y + h)))


def rr_perimeter_points(x, y, w, h, r, spacing):
    """Points spread evenly along a rounded rectangle's outline, clockwise from the
    middle of the top edge."""
    quarter = math.pi * r / 2
    # (length, point at distance s along the piece)
    pieces = [
        (w - 2 * r, lambda s: (x + r + s, y)),
        (quarter, lambda s: arc(x + w - r, y + r, -90, s)),
        (h - 2 * r, lambda s: (x + w, y + r + s)),
        (quarter, lambda s: arc(x + w - r, y + h - r, 0, s)),
        (w - 2 * r, lambda s: (x + w - r - s, y + h)),
        (quarter, lambda s: arc(x + r, y + h - r, 90, s)),
        (h - 2 * r, lambda s: (x, y + h - r - s)),
        (quarter, lambda s: arc(x + r, y + r, 180, s)),
    ]

    def arc(cx, cy, a0, s):
        a = math.radians(a0 + 90.0 * s / quarter)
        return (cx + r * math.cos(a), cy + r * math.sin(a))

    total = sum(p[0] for p in pieces)
    n = max(4, int(round(total / spacing)))
    out = []
    for i in range(n):
        s = (pieces[0][0] / 2 + total * i / n) % total
        for length, at in pieces:
            if s <= length:
                out.append(at(s))
                break
            s -= length
    return out


class Lcg:
    """A tiny fixed random sequence, so scattered details land in the same places on
    every run and every Python."""

    def __init__(self, seed):
        self.s = seed & 0x7FFFFFFF

    def next(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7FFFFFFF
        return self.s / float(0x7FFFFFFF)

    def between(self, a, b):
        return a + (b - a) * self.next()


# ---------------------------------------------------------------------------
# The room's backdrop.


def make_background():
    W, H = 720, 1280
    svg = Svg(W, H)
    base = svg.vert(0, H, [(0, "#1F3C9E"), (0.45, "#2A3AA6"), (0.8, "#3E2F9C"), (1, "#4A2690")])
    svg.add(rect(0, 0, W, H, fill=base))

    # Broad soft light: behind the seats, behind the board, and a warm wash low down.
    for cx, cy, r, col, op in ((360, 210, 420, "#6FA8FF", 0.28),
                               (360, 600, 520, "#7B8CFF", 0.30),
                               (360, 1050, 520, "#B06CFF", 0.22)):
        g = svg.rad(cx, cy, r, [(0, col, op), (0.55, col, op * 0.45), (1, col, 0)])
        svg.add(ellipse(cx, cy, r, r * 0.85, fill=g))

    # Two slanted beams from the top corners, crossing behind the board; nested layers
    # give them soft edges.
    for side in (-1, 1):
        x0, x1 = 360 + side * 330, 360 - side * 60
        for spread, op in ((1.0, 0.035), (0.72, 0.035), (0.45, 0.04)):
            top_half, foot_half = 44 * spread, 190 * spread
            pts = [(x0 - top_half, -10), (x0 + top_half, -10),
                   (x1 + foot_half, 900), (x1 - foot_half, 900)]
            g = svg.lin(x0, 0, x1, 900, [(0, "#D6E4FF", op * 2), (0.6, "#D6E4FF", op),
                                          (1, "#D6E4FF", 0)])
            svg.add(path(poly_d(pts), fill=g))

    # Rings of faint studio lights along the top and a stage arc near the bottom.
    for i in range(13):
        x = 30 + i * 55
        svg.add(circle(x, 28, 9, fill="#FFFFFF", fill_opacity=0.05))
        svg.add(circle(x, 28, 4, fill="#FFF3C4", fill_opacity=0.16))
    stage = svg.rad(360, 1300, 620, [(0, "#A08CFF", 0.22), (0.6, "#A08CFF", 0.1), (1, "#A08CFF", 0)])
    svg.add(rect(0, 680, W, H - 680, fill=stage))
    svg.add(path("M-40 860 Q360 780 760 860", fill="none", stroke="#B9B2FF",
                 stroke_width=3, stroke_opacity=0.12))

    # Soft round bokeh and a few small twinkles.
    rnd = Lcg(720)
    for _ in range(26):
        x, y = rnd.between(0, W), rnd.between(60, 1240)
        r = rnd.between(14, 46)
        svg.add(circle(x, y, r, fill="#FFFFFF", fill_opacity=rnd.between(0.025, 0.06)))
    for _ in range(22):
        x, y = rnd.between(10, W - 10), rnd.between(20, 1260)
        r = rnd.between(4, 9)
        svg.add(path(sparkle_d(x, y, r), fill="#FFFFFF", fill_opacity=rnd.between(0.12, 0.28)))

    # A gentle darkening towards the sides keeps the middle in focus.
    for side in (0, 1):
        x0, x1 = (0, 140) if side == 0 else (W, W - 140)
        g = svg.lin(x0, 0, x1, 0, [(0, "#0C1240", 0.35), (1, "#0C1240", 0)])
        svg.add(rect(min(x0, x1), 0, 140, H, fill=g))
    return svg


# ---------------------------------------------------------------------------
# The sentence board.


def make_board_panel():
    svg = Svg(BOARD_W, BOARD_H)
    # The golden frame, with a dark outline, then the blue field inside it.
    frame = svg.vert(0, BOARD_H, [(0, GOLD_LIGHT), (0.35, GOLD), (1, "#D08A00")])
    svg.add(path(round_rect_d(1.5, 1.5, BOARD_W - 3, BOARD_H - 3, 26), fill=frame, stroke=GOLD_DARK,
                 stroke_width=3))
    svg.add(path(round_rect_d(4.5, 4.5, BOARD_W - 9, BOARD_H - 9, 23), fill="none", stroke="#FFF3B8",
                 stroke_width=1.2, stroke_opacity=0.8))
    field = svg.vert(8, BOARD_H - 8, [(0, "#3B8CF6"), (0.5, BOARD_BLUE), (1, BOARD_DEEP)])
    svg.add(path(round_rect_d(8, 8, BOARD_W - 16, BOARD_H - 16, 19), fill=field, stroke=BOARD_EDGE,
                 stroke_width=2))
    # Light falling from above onto the field.
    shine = svg.rad(BOARD_W / 2, 0, 420, [(0, "#BFE0FF", 0.35), (1, "#BFE0FF", 0)])
    svg.add(path(round_rect_d(9, 9, BOARD_W - 18, 150, 18), fill=shine))
    inner_shadow = svg.vert(9, 22, [(0, "#082262", 0.45), (1, "#082262", 0)])
    svg.add(path(round_rect_d(9, 9, BOARD_W - 18, 24, 18), fill=inner_shadow))

    # Recessed slots where cells without letters leave the field showing.
    for x, y in cell_boxes():
        svg.add(rect(x, y, CELL_W, CELL_H, rx=6, fill="#0E3F9E", fill_opacity=0.55))
        svg.add(rect(x + 1, y + CELL_H - 3, CELL_W - 2, 2, rx=1, fill="#8CC2FF",
                     fill_opacity=0.35))

    # Little bulbs all round the frame, and a big star bulb in each free corner.
    for bx, by in rr_perimeter_points(4, 4, BOARD_W - 8, BOARD_H - 8, 22, 23):
        svg.add(circle(bx, by, 3.4, fill="#FFFBE6", stroke=GOLD_DARK, stroke_width=1))
        svg.add(circle(bx - 0.8, by - 0.8, 1.1, fill=WHITE))
    for cx in (31, BOARD_W - 31):
        for cy in (45, BOARD_H - 45):
            glow = svg.rad(cx, cy, 24, [(0, "#FFF6C2", 0.55), (1, "#FFF6C2", 0)])
            svg.add(circle(cx, cy, 24, fill=glow))
            svg.add(path(sparkle_d(cx, cy, 17, 0.26), fill="#FFE68A", stroke=GOLD_DARK,
                         stroke_width=1.5, stroke_linejoin="round"))
            svg.add(circle(cx, cy, 4.5, fill=WHITE, fill_opacity=0.9))
    return svg


def make_hint_bar():
    W, H = 600, 58
    svg = Svg(W, H)
    svg.add(path(pill_d(1.5, 1.5, W - 3, H - 3), fill="#B94E00"))
    face = svg.vert(2, H - 6, [(0, "#FFB648"), (0.5, ORANGE), (1, "#F27300")])
    svg.add(path(pill_d(3, 3, W - 6, H - 9), fill=face))
    svg.add(path(pill_d(20, 6, W - 40, 18), fill=svg.vert(6, 24, [(0, WHITE, 0.45), (1, WHITE, 0)])))
    svg.add(path(pill_d(1.5, 1.5, W - 3, H - 3), fill="none", stroke="#8C3A00", stroke_width=3))
    for x in (22, W - 22):
        svg.add(circle(x, H / 2 - 1, 5, fill="#FFE3B0", stroke="#B94E00", stroke_width=1.2))
    return svg


def make_cell():
    svg = Svg(CELL_W, CELL_H)
    face = svg.vert(0, CELL_H, [(0, "#FFFFFF"), (0.7, "#F7F9FE"), (1, "#E4EAF6")])
    svg.add(rect(0.5, 0.5, CELL_W - 1, CELL_H - 1, rx=6, fill=face, stroke="#B9C6DE",
                 stroke_width=1))
    # Inner shadow under the top edge and down the left side.
    top = svg.vert(1, 9, [(0, "#7E93BD", 0.45), (1, "#7E93BD", 0)])
    svg.add(path(round_rect_d(1, 1, CELL_W - 2, 10, 5.5), fill=top))
    left = svg.lin(1, 0, 6, 0, [(0, "#7E93BD", 0.22), (1, "#7E93BD", 0)])
    svg.add(path(round_rect_d(1, 1, 6, CELL_H - 2, 5.5), fill=left))
    svg.add(rect(3, CELL_H - 4, CELL_W - 6, 2, rx=1, fill="#C6D2E8", fill_opacity=0.8))
    return svg


def make_cell_flash(core, edge, rim):
    svg = Svg(CELL_W, CELL_H)
    glow = svg.rad(CELL_W / 2, CELL_H / 2, 36, [(0, core, 0.92), (0.55, edge, 0.85), (1, rim, 0.9)])
    svg.add(rect(0, 0, CELL_W, CELL_H, rx=6, fill=glow))
    svg.add(rect(1.5, 1.5, CELL_W - 3, CELL_H - 3, rx=5, fill="none", stroke=WHITE,
                 stroke_width=2, stroke_opacity=0.7))
    svg.add(rect(0.75, 0.75, CELL_W - 1.5, CELL_H - 1.5, rx=6, fill="none", stroke=rim,
                 stroke_width=1.5, stroke_opacity=0.9))
    svg.add(path(sparkle_d(CELL_W - 10, 10, 6), fill=WHITE, fill_opacity=0.9))
    svg.add(path(sparkle_d(9, CELL_H - 11, 4), fill=WHITE, fill_opacity=0.7))
    return svg


def make_cell_cursor():
    svg = Svg(CELL_W, CELL_H)
    svg.add(rect(2.5, 2.5, CELL_W - 5, CELL_H - 5, rx=6, fill="none", stroke="#C25A00",
                 stroke_width=5))
    svg.add(rect(2.5, 2.5, CELL_W - 5, CELL_H - 5, rx=6, fill="none", stroke=ORANGE,
                 stroke_width=3))
    svg.add(rect(5.5, 5.5, CELL_W - 11, CELL_H - 11, rx=4, fill="none", stroke="#FFD08A",
                 stroke_width=1, stroke_opacity=0.9))
    # A typing bar along the bottom.
    svg.add(rect(12, CELL_H - 14, CELL_W - 24, 5, rx=2.5, fill=ORANGE, stroke="#C25A00",
                 stroke_width=1))
    return svg


# ---------------------------------------------------------------------------
# The seats.

CARD_W, CARD_H = 164, 205
DISC_CX, DISC_CY, DISC_R = 82, 60, 60
HOLE_R = 55  # the portrait shows through this; the card hides the rest of its square


def make_seat_card(colour):
    svg = Svg(CARD_W, CARD_H)
    dark = darker(colour, 0.35)
    deep = darker(colour, 0.2)
    light = lighter(colour, 0.45)
    hole = circle_d(DISC_CX, DISC_CY, HOLE_R, clockwise=False)

    body = svg.vert(0, CARD_H, [(0, lighter(colour, 0.1)), (0.6, colour), (1, deep)])
    svg.add(path(round_rect_d(1.5, 1.5, CARD_W - 3, CARD_H - 3, 20) + " " + hole, fill=body,
                 stroke=dark, stroke_width=3))
    # The lighter window round the portrait.
    window = svg.vert(6, 132, [(0, lighter(colour, 0.6)), (1, light)])
    svg.add(path(round_rect_d(7, 7, CARD_W - 14, 124, 15) + " " + hole, fill=window))
    shade = svg.vert(96, 131, [(0, colour, 0), (1, colour, 0.35)])
    svg.add(path(round_rect_d(7, 96, CARD_W - 14, 35, 15), fill=shade))
    for sx, sy, r in ((19, 22, 5), (146, 30, 4), (17, 112, 3.5), (148, 108, 4.5)):
        svg.add(path(sparkle_d(sx, sy, r), fill=WHITE, fill_opacity=0.85))

    # Ring round the portrait.
    svg.add(circle(DISC_CX, DISC_CY, HOLE_R + 2.5, fill="none", stroke=WHITE, stroke_width=5))
    svg.add(circle(DISC_CX, DISC_CY, HOLE_R + 5.5, fill="none", stroke=dark, stroke_width=1.5))
    svg.add(circle(DISC_CX, DISC_CY, HOLE_R + 0.5, fill="none", stroke=dark, stroke_width=1,
                   stroke_opacity=0.6))

    # Name band and money pill (the game writes both in white).
    svg.add(rect(12, 134, CARD_W - 24, 26, rx=13, fill=dark, fill_opacity=0.28))
    svg.add(path(pill_d(14, 166, CARD_W - 28, 32), fill=darker(colour, 0.5), fill_opacity=0.6))
    svg.add(path(pill_d(14, 166, CARD_W - 28, 32), fill="none", stroke=WHITE,
                 stroke_width=1.5, stroke_opacity=0.35))
    svg.add(line(26, 167.5, CARD_W - 26, 167.5, stroke=WHITE, stroke_width=1,
                 stroke_opacity=0.25, stroke_linecap="round"))
    # Gloss over the top edge of the card.
    svg.add(path("M20 3.5 L144 3.5", fill="none", stroke=WHITE, stroke_width=1.5,
                 stroke_opacity=0.5, stroke_linecap="round"))
    return svg


def make_white_disc():
    svg = Svg(CARD_W, 120)
    face = svg.rad(DISC_CX - 14, DISC_CY - 18, 78, [(0, "#FFFFFF"), (0.7, "#F8FAFD"), (1, "#E6EBF2")])
    svg.add(circle(DISC_CX, DISC_CY, DISC_R - 0.75, fill=face, stroke="#B8C0CC", stroke_width=1.5))
    return svg


# ---------------------------------------------------------------------------
# The action panel at the bottom of the room.


def make_action_panel():
    W, H = 720, 414
    svg = Svg(W, H)
    body = svg.vert(0, H, [(0, PANEL_TOP), (0.35, "#172B66"), (1, PANEL_BOTTOM)])
    svg.add(path(rr_top_d(0, 0, W, H, 16), fill=body))
    # A soft glow under the top edge and a thin light line.
    glow = svg.vert(14, 90, [(0, "#5B86E6", 0.35), (1, "#5B86E6", 0)])
    svg.add(rect(0, 14, W, 76, fill=glow))
    svg.add(rect(0, 17, W, 2, fill="#9FC0FF", fill_opacity=0.28))
    # Faint diagonal light across the panel and a darker foot.
    sheen = svg.lin(0, 0, W, H, [(0, "#6F93E8", 0.1), (0.5, "#6F93E8", 0), (1, "#6F93E8", 0.06)])
    svg.add(rect(0, 19, W, H - 19, fill=sheen))
    foot = svg.vert(H - 140, H, [(0, "#0A1436", 0), (1, "#0A1436", 0.45)])
    svg.add(rect(0, H - 140, W, 140, fill=foot))
    return svg


# ---------------------------------------------------------------------------
# Buttons.


def arrow_left_d(cx, cy, s):
    """A bold arrow pointing left: head and shaft as one outline."""
    pts = [(-0.62, 0), (-0.05, -0.52), (-0.05, -0.22), (0.58, -0.22),
           (0.58, 0.22), (-0.05, 0.22), (-0.05, 0.52)]
    return poly_d([(cx + x * s, cy + y * s) for x, y in pts])


def make_back_button():
    S = 80
    c = S / 2.0
    svg = Svg(S, S)
    svg.add(circle(c, c + 1.5, 37, fill="#B35300"))
    ring = svg.vert(2, 78, [(0, "#FFE07A"), (1, "#F2A900")])
    svg.add(circle(c, c, 36.5, fill=ring, stroke=INK, stroke_width=3.5))
    face = svg.vert(9, 71, [(0, "#FFB13B"), (0.55, ORANGE), (1, "#E66A00")])
    svg.add(circle(c, c, 30, fill=face, stroke="#B35300", stroke_width=2))
    svg.add(ellipse(c, c - 15, 20, 10, fill=svg.vert(c - 25, c - 5, [(0, WHITE, 0.55), (1, WHITE, 0)])))
    svg.add(path(arrow_left_d(c - 1, c + 1.5, 38), fill="#8A3B00", stroke="#8A3B00",
                 stroke_width=4, stroke_linejoin="round"))
    svg.add(path(arrow_left_d(c - 1, c, 38), fill=WHITE, stroke=INK, stroke_width=2.5,
                 stroke_linejoin="round"))
    return svg


def make_popup_button():
    W, H = 260, 100
    svg = Svg(W, H)
    svg.add(path(pill_d(2.5, 8, W - 5, H - 10.5), fill="#17683A", stroke=INK, stroke_width=5))
    face = svg.vert(4, H - 12, [(0, "#6FE39B"), (0.45, "#34C06E"), (1, GREEN)])
    svg.add(path(pill_d(2.5, 2.5, W - 5, H - 13), fill=face, stroke=INK, stroke_width=5))
    svg.add(path(pill_d(24, 9, W - 48, 30),
                 fill=svg.vert(9, 39, [(0, WHITE, 0.55), (1, WHITE, 0)])))
    svg.add(circle(32, 30, 4, fill=WHITE, fill_opacity=0.8))
    return svg


# ---------------------------------------------------------------------------
# The popup shown when the connection fails.


def make_network_popup():
    W, H = 620, 440
    band_bottom = 220
    svg = Svg(W, H)
    svg.add(path(round_rect_d(6, 14, W - 12, H - 16, 36), fill="#0B1233", fill_opacity=0.35))
    svg.add(path(round_rect_d(3, 3, W - 6, H - 12, 36), fill="#F6F8FD"))
    lower = svg.vert(band_bottom, H - 9, [(0, "#FFFFFF"), (1, "#E9EEF8")])
    svg.add(path(round_rect_d(3, 120, W - 6, H - 129, 36), fill=lower))
    # The header band, with a soft curve under it.
    band = svg.lin(0, 0, W, band_bottom, [(0, "#3A8BF2"), (0.55, "#4E63E6"), (1, PURPLE)])
    d = ("M3 39 Q3 3 39 3 L%s 3 Q%s 3 %s 39 L%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        W - 39, W - 3, W - 3, W - 3, band_bottom - 14, W / 2, band_bottom + 22, 3,
        band_bottom - 14)))
    svg.add(path(d, fill=band))
    svg.add(path(round_rect_d(24, 12, W - 48, 60, 30), fill=svg.vert(12, 72, [(0, WHITE, 0.22), (1, WHITE, 0)])))
    for x, y, r, op in ((70, 60, 34, 0.08), (560, 170, 46, 0.08), (520, 48, 16, 0.12),
                        (110, 176, 14, 0.1)):
        svg.add(circle(x, y, r, fill=WHITE, fill_opacity=op))
    for x, y, r in ((44, 128, 7), (578, 92, 8), (160, 30, 5), (470, 196, 5)):
        svg.add(path(sparkle_d(x, y, r), fill=WHITE, fill_opacity=0.7))
    svg.add(path("M3 %s Q%s %s %s %s" % (num(band_bottom - 14), num(W / 2), num(band_bottom + 22),
                                          num(W - 3), num(band_bottom - 14)),
                 fill="none", stroke="#2A2A7A", stroke_width=2, stroke_opacity=0.35))
    svg.add(path(round_rect_d(3, 3, W - 6, H - 12, 36), fill="none", stroke=NAVY, stroke_width=5))
    return svg


def cloud_parts(cx, cy, k):
    parts = [(cx - 18 * k, cy + 4 * k, 13 * k), (cx - 3 * k, cy - 7 * k, 17 * k),
             (cx + 16 * k, cy + 2 * k, 14 * k)]
    body = (cx - 31 * k, cy + 2 * k, 62 * k, 16 * k)
    return parts, body


def make_network_icon():
    S = 120
    c = S / 2.0
    svg = Svg(S, S)
    # The badge the icon sits in; it straddles the popup's header band.
    svg.add(circle(c, c + 2, 46, fill="#0B1233", fill_opacity=0.25))
    face = svg.rad(c - 10, c - 14, 60, [(0, "#FFFFFF"), (0.75, "#F3F6FC"), (1, "#DCE3F0")])
    svg.add(circle(c, c, 44, fill=face, stroke=NAVY, stroke_width=4))
    svg.add(circle(c, c, 38.5, fill="none", stroke="#C9D6EE", stroke_width=2))

    # A cloud, outlined by drawing it once larger in ink and once in its colours.
    parts, (bx, by, bw, bh) = cloud_parts(c, c - 2, 1.0)
    ow = 3.5
    svg.add([circle(x, y, r + ow, fill=NAVY) for x, y, r in parts])
    svg.add(rect(bx - ow, by - ow, bw + 2 * ow, bh + 2 * ow, rx=8 + ow, fill=NAVY))
    fill = svg.vert(c - 26, c + 16, [(0, "#BFE0FF"), (1, "#6FA8F5")])
    svg.add([circle(x, y, r, fill=fill) for x, y, r in parts])
    svg.add(rect(bx, by, bw, bh, rx=8, fill=fill))
    svg.add(ellipse(c - 6, c - 14, 9, 4.5, fill=WHITE, fill_opacity=0.7))

    # The slash through it, set off by a white gap.
    a, b = (c - 27, c - 27), (c + 27, c + 27)
    svg.add(line(a[0], a[1], b[0], b[1], stroke=WHITE, stroke_width=15, stroke_linecap="round"))
    svg.add(line(a[0], a[1], b[0], b[1], stroke=NAVY, stroke_width=10, stroke_linecap="round"))
    svg.add(line(a[0], a[1], b[0], b[1], stroke="#EB5757", stroke_width=6, stroke_linecap="round"))
    return svg


# ---------------------------------------------------------------------------
# Spinners.


def ring_segment_d(cx, cy, r_in, r_out, a0, a1):
    """A band of a ring between two angles (degrees, clockwise on screen)."""
    def p(r, a):
        t = math.radians(a)
        return cx + r * math.cos(t), cy + r * math.sin(t)
    x0, y0 = p(r_out, a0)
    x1, y1 = p(r_out, a1)
    x2, y2 = p(r_in, a1)
    x3, y3 = p(r_in, a0)
    large = 1 if a1 - a0 > 180 else 0
    return ("M%s %s A%s %s 0 %d 1 %s %s L%s %s A%s %s 0 %d 0 %s %s Z" % (
        num(x0), num(y0), num(r_out), num(r_out), large, num(x1), num(y1),
        num(x2), num(y2), num(r_in), num(r_in), large, num(x3), num(y3)))


def make_signin_spinner():
    S = 160
    c = S / 2.0
    svg = Svg(S, S)
    r, width = 60, 14
    svg.add(circle(c, c, r, fill="none", stroke=WHITE, stroke_width=width, stroke_opacity=0.16))
    # The sprite turns clockwise, so the bright head sits at the clockwise end of the arc
    # and the tail darkens behind it. Segments overlap a little so no seams show.
    steps, sweep, head = 36, 280.0, -60.0
    start = head - sweep
    for i in range(steps):
        t = i / float(steps - 1)
        a0 = start + sweep * i / steps
        a1 = start + sweep * (i + 1) / steps + (0.8 if i < steps - 1 else 0)
        col = mix("#1F4FB8", BLUE, t * 1.6) if t < 0.6 else mix(BLUE, "#E8F3FF", (t - 0.6) / 0.4)
        svg.add(path(ring_segment_d(c, c, r - width / 2, r + width / 2, a0, a1), fill=col,
                     fill_opacity=min(1.0, 0.25 + t * 1.5)))
    hx, hy = c + r * math.cos(math.radians(head)), c + r * math.sin(math.radians(head))
    glow = svg.rad(hx, hy, 18, [(0, WHITE, 0.7), (1, WHITE, 0)])
    svg.add(circle(hx, hy, 18, fill=glow))
    svg.add(circle(hx, hy, width / 2, fill=WHITE))
    svg.add(circle(c, c, r + width / 2 + 1.5, fill="none", stroke=WHITE, stroke_width=1.5,
                   stroke_opacity=0.2))
    return svg


def make_waiting_spinner():
    S = 100
    c = S / 2.0
    svg = Svg(S, S)
    n, ring = 10, 36
    # The sprite turns counterclockwise: the leading dot is the largest and brightest, the
    # ones trailing clockwise behind it shrink and fade.
    for i in range(n - 1, -1, -1):
        a = math.radians(-90 + i * 360.0 / n)
        t = 1 - i / float(n)
        x, y = c + ring * math.cos(a), c + ring * math.sin(a)
        rr = 5 + 5 * t
        svg.add(circle(x, y, rr, fill=WHITE, stroke=BLUE, stroke_width=2.5,
                       opacity=0.2 + 0.8 * t))
    return svg


# ---------------------------------------------------------------------------


TOP_LEFT = [
    "spr_gameroom_background", "spr_board_panel", "spr_board_hint_bar", "spr_board_cell",
    "spr_board_cell_gold", "spr_board_cell_pink", "spr_board_cell_cursor",
    "spr_avatar_bg_0", "spr_avatar_bg_1", "spr_avatar_bg_2", "spr_avatar_bg_3",
    "spr_avatar_white_disc", "spr_action_panel", "spr_gameroom_back_button",
]
OPAQUE = ["spr_gameroom_background"]


def write_ini(folder):
    with open(os.path.join(folder, "room_ui.ini"), "w", encoding="utf-8", newline="\n") as f:
        f.write("; Game-room sprites are placed by their top-left corner; the popup and the\n")
        f.write("; spinners keep their centre.\n")
        for name in TOP_LEFT:
            f.write("\n[%s]\norigin_x=0\norigin_y=0\n" % name)
            if name in OPAQUE:
                f.write("opaque=1\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "art")
    os.makedirs(folder, exist_ok=True)
    sprites = {
        "spr_gameroom_background": make_background(),
        "spr_board_panel": make_board_panel(),
        "spr_board_hint_bar": make_hint_bar(),
        "spr_board_cell": make_cell(),
        "spr_board_cell_gold": make_cell_flash("#FFF6C8", "#FFD75E", "#F0A800"),
        "spr_board_cell_pink": make_cell_flash("#FFF0F5", "#FFB6CD", "#F2709A"),
        "spr_board_cell_cursor": make_cell_cursor(),
        "spr_avatar_white_disc": make_white_disc(),
        "spr_action_panel": make_action_panel(),
        "spr_gameroom_back_button": make_back_button(),
        "spr_signin_spinner": make_signin_spinner(),
        "spr_network_popup": make_network_popup(),
        "spr_network_popup_icon": make_network_icon(),
        "spr_network_popup_button": make_popup_button(),
        "spr_ui_waiting_spinner": make_waiting_spinner(),
    }
    for i, colour in enumerate(SEATS):
        sprites["spr_avatar_bg_%d" % i] = make_seat_card(colour)
    for name in sorted(sprites):
        write_svg(folder, name, sprites[name])
    write_ini(folder)


if __name__ == "__main__":
    main()
