#!/usr/bin/env python3
"""Draws Zelmora's multiplayer sprites as SVG files into assets/art/: the sliding
multiplayer menu sheet, its three mode buttons and their round icons, the hot-seat
seat frames, the add and remove marks, the play and cancel buttons, and the turn
timer plates.

The game rasterises its art with a small SVG reader, so everything here sticks to a
narrow subset: plain shapes and paths, groups with transforms, linear and radial
gradients in <defs>, and presentation attributes. No text (the game writes every
label itself), no <use>, no clipping, no masks, no filters, no CSS.

The output is the same on every run.

Usage: python3 tools/art/multiplayer_ui.py [output-folder]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (  # noqa: E402
    BLUE, GREEN, ORANGE, PURPLE, RED, SHADOW, WHITE,
    Svg, box_shadow, circle, circle_d, darker, ellipse, lighter, line, num, path, pill_d,
    polygon, rect, round_poly_d, round_rect_d, smooth_d, soft_shadow, twinkle,
    write_sprite_set,
)

# ---------------------------------------------------------------------------
# Colours, next to the shared palette.

SEATS = [BLUE, ORANGE, GREEN, PURPLE]
INK = "#2E385C"          # outline ink of the map-side buttons
GOLD = "#F5B623"
GOLD_DARK = "#B97A00"
GOLD_LIGHT = "#FFE68A"
SKIN = "#FFD2A8"
SKIN_SHADE = "#F0B483"
SHEET_TOP = "#1E3C8F"    # the menu sheet
SHEET_BOTTOM = "#0F2160"
PLATE_TOP = "#26376E"    # the timer plates
PLATE_BOTTOM = "#101A40"
# The ellipse shadows (growth, opacity) are a shade lighter than the shared default.
SOFT_SHADOW = ((6, 0.06), (3, 0.09), (0, 0.14))


# ---------------------------------------------------------------------------
# Rounded buttons: an ink outline over a dropped base, a metal rim, a glossy face.


def rim_button(svg, W, H, face, rim, ink=INK, r=None, rim_w=8, sparkles=True):
    """face and rim are (light, mid, deep) colour triples. The face's middle stays
    plain: the game writes the button's label there."""
    drop = 7
    m = 3.5                      # room for the outline's outer half
    x0, y0 = m, m
    w, h = W - 2 * m, H - 2 * m - drop
    r = h / 2.0 if r is None else r
    svg.add(box_shadow(x0 + 2, y0 + drop + 1, w - 4, h, r, 0.8))
    # The dropped base gives the button its thickness.
    svg.add(rect(x0, y0 + drop, w, h, rx=r, fill=darker(face[2], 0.25), stroke=ink,
                 stroke_width=5))
    svg.add(rect(x0, y0, w, h, rx=r, fill=svg.vert(y0, y0 + h, [(0, rim[0]), (0.5, rim[1]),
                                                                (1, rim[2])]),
                 stroke=ink, stroke_width=5))
    # Rim: a bright bevel line and then the face inside it.
    fx, fy, fw, fh = x0 + rim_w, y0 + rim_w, w - 2 * rim_w, h - 2 * rim_w
    fr = max(2.0, r - rim_w)
    svg.add(rect(fx - 1.5, fy - 1.5, fw + 3, fh + 3, rx=fr + 1.5, fill=darker(rim[2], 0.2),
                 fill_opacity=0.55))
    svg.add(rect(fx, fy, fw, fh, rx=fr,
                 fill=svg.vert(fy, fy + fh, [(0, face[0]), (0.45, face[1]), (1, face[2])])))
    # Soft light from above across the face, and a darker floor under it.
    svg.add(rect(fx, fy + fh * 0.62, fw, fh * 0.38, rx=min(fr, fh * 0.19),
                 fill=svg.vert(fy + fh * 0.62, fy + fh, [(0, face[2], 0), (1, darker(face[2], 0.15),
                                                                           0.45)])))
    gl_h = fh * 0.42
    svg.add(rect(fx + fr * 0.35, fy + 3, fw - fr * 0.7, gl_h, rx=gl_h / 2,
                 fill=svg.vert(fy + 3, fy + 3 + gl_h, [(0, WHITE, 0.5), (1, WHITE, 0)])))
    # A thin gleam along the rim's top edge.
    svg.add(path("M%s %s L%s %s" % (num(x0 + r * 0.7), num(y0 + 3), num(x0 + w - r * 0.7),
                                    num(y0 + 3)),
                 fill="none", stroke=WHITE, stroke_width=2, stroke_opacity=0.7,
                 stroke_linecap="round"))
    if sparkles:
        svg.add(twinkle(fx + fr * 0.55, fy + fh * 0.3, min(9.0, fh * 0.12), 0.9))
        svg.add(circle(fx + fw - fr * 0.5, fy + fh * 0.72, min(3.5, fh * 0.05), fill=WHITE,
                       fill_opacity=0.55))


ORANGE_FACE = ("#FFC15C", ORANGE, "#E06A00")
GOLD_RIM = (GOLD_LIGHT, GOLD, GOLD_DARK)
GREEN_FACE = ("#7BE6A4", "#34C06E", GREEN)
DIM_FACE = ("#8E9BB8", "#6F7C9B", "#56617E")
DIM_RIM = ("#CBD3E3", "#A9B3C9", "#7E8AA5")
RED_FACE = ("#FF8C8C", RED, "#C83A3A")
WHITE_RIM = (WHITE, "#F2F5FA", "#C9D2E2")


def make_mode_button(W, H):
    svg = Svg(W, H)
    rim_button(svg, W, H, ORANGE_FACE, GOLD_RIM, r=44)
    return svg


def make_play_button(lit):
    W, H = 420, 120
    svg = Svg(W, H)
    if lit:
        rim_button(svg, W, H, GREEN_FACE, GOLD_RIM, r=40)
    else:
        rim_button(svg, W, H, DIM_FACE, DIM_RIM, ink="#3A4468", r=40, sparkles=False)
    return svg


def make_cancel_button():
    W, H = 300, 100
    svg = Svg(W, H)
    rim_button(svg, W, H, RED_FACE, WHITE_RIM, r=34, rim_w=7)
    return svg


# ---------------------------------------------------------------------------
# The menu sheet.


def make_menu_bg():
    W, H = 1080, 1700
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.vert(0, H, [(0, SHEET_TOP), (0.55, "#172F7A"),
                                                  (1, SHEET_BOTTOM)])))
    # Broad soft light behind the buttons.
    svg.add(circle(540, 560, 760, fill=svg.rad(540, 560, 760, [(0, "#4F7FE0", 0.55),
                                                               (0.45, "#3763C4", 0.25),
                                                               (1, "#2A52B0", 0)])))
    svg.add(circle(540, 1250, 600, fill=svg.rad(540, 1250, 600, [(0, "#3A66C8", 0.22),
                                                                 (1, "#3A66C8", 0)])))
    # Faint rays fanning down from the top edge.
    cx, cy = 540, -60
    for i in range(-5, 6):
        a = math.radians(90 + i * 13)
        b = math.radians(90 + i * 13 + 5.5)
        far = 1900
        pts = [(cx, cy), (cx + far * math.cos(a), cy + far * math.sin(a)),
               (cx + far * math.cos(b), cy + far * math.sin(b))]
        svg.add(polygon(pts, fill=WHITE, fill_opacity=0.025))
    # A scatter of small twinkles, kept to the sheet's sides.
    stars = [(70, 160, 9), (1010, 210, 11), (150, 470, 6), (950, 520, 7), (60, 820, 8),
             (1020, 900, 9), (120, 1180, 6), (980, 1260, 8), (80, 1520, 7), (1000, 1600, 6),
             (260, 95, 5), (830, 120, 5), (210, 1380, 5), (880, 1440, 5)]
    for x, y, r in stars:
        svg.add(twinkle(x, y, r, 0.35))
    for x, y in ((330, 260), (760, 330), (190, 680), (900, 720), (300, 1030), (800, 1110),
                 (520, 1500)):
        svg.add(circle(x, y, 2.5, fill=WHITE, fill_opacity=0.25))
    # The gold edge under the tabs, with its shade falling onto the sheet.
    svg.add(rect(0, 8, W, 26, fill=svg.vert(8, 34, [(0, "#081640", 0.55), (1, "#081640", 0)])))
    svg.add(rect(0, 0, W, 9, fill=svg.vert(0, 9, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])))
    svg.add(rect(0, 1.5, W, 1.5, fill=WHITE, fill_opacity=0.6))
    svg.add(rect(0, 9, W, 1.5, fill="#6A4300", fill_opacity=0.6))
    return svg


# ---------------------------------------------------------------------------
# Round icons above the mode buttons.


ICON_C, ICON_R = 65, 47      # centre and radius of an icon's inner disc


def icon_base(svg, inner):
    """Shadow, ink ring and the inner disc; returns the disc's radius."""
    c = ICON_C
    svg.add(soft_shadow(c, c + 4, 58, 58, 0.9, SOFT_SHADOW))
    svg.add(circle(c, c, 61, fill=INK))
    svg.add(circle(c, c, ICON_R + 2, fill=svg.rad(c, 50, 60, inner, fx=52, fy=38)))
    return ICON_R


def icon_rim(svg):
    """The white rim, laid over the disc's content so that nothing spills past it."""
    c = ICON_C
    svg.add(circle(c, c, 52.75, fill="none", stroke=svg.vert(8, 122, [(0, WHITE), (1, "#D5DEEC")]),
                   stroke_width=8.5))
    svg.add(circle(c, c, ICON_R + 1.5, fill="none", stroke=INK, stroke_width=1.5,
                   stroke_opacity=0.45))
    svg.add(path("M%s %s A%s %s 0 0 1 %s %s" % tuple(num(v) for v in (
        c - 52.75 * 0.81, c - 52.75 * 0.59, 52.75, 52.75, c - 52.75 * 0.31, c - 52.75 * 0.95)),
        fill="none", stroke=WHITE, stroke_width=3, stroke_linecap="round"))


ARC_R = ICON_R + 2.5         # a bust's lower edge, hidden under the rim


def disc_low(x):
    """Height of the lower edge a bust is cut off at, at column x."""
    return ICON_C + math.sqrt(max(0.0, ARC_R ** 2 - (x - ICON_C) ** 2))


def person(svg, cx, neck_y, s, shirt, hair):
    """A friendly bust, cut off by the icon's round edge: neck at neck_y, s its size."""
    sw = s * 0.44       # half the shoulder width
    head_r = s * 0.24
    head_cy = neck_y - head_r * 0.85
    side_y = neck_y + s * 0.3
    yl, yr = disc_low(cx - sw), disc_low(cx + sw)
    assert side_y < min(yl, yr), "bust wider than the icon"
    body = ("M%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s A%s %s 0 0 1 %s %s Z"
            % tuple(num(v) for v in (
                cx - sw, yl, cx - sw, side_y,
                cx - sw, neck_y + s * 0.04, cx - sw * 0.35, neck_y, cx, neck_y,
                cx + sw * 0.35, neck_y, cx + sw, neck_y + s * 0.04, cx + sw, side_y,
                cx + sw, yr, ARC_R, ARC_R, cx - sw, yl)))
    svg.add(path(body, fill=svg.vert(neck_y, neck_y + s, [(0, lighter(shirt, 0.25)), (1, shirt)]),
                 stroke=INK, stroke_width=3, stroke_linejoin="round"))
    svg.add(path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (
        cx - sw * 0.3, neck_y + s * 0.02, cx, neck_y + s * 0.16, cx + sw * 0.3, neck_y + s * 0.02)),
        fill="none", stroke=darker(shirt, 0.3), stroke_width=2, stroke_linecap="round"))
    svg.add(circle(cx, head_cy, head_r, fill=SKIN, stroke=INK, stroke_width=3))
    # Hair: a cap over the top of the head.
    hr = head_r + 0.2
    svg.add(path("M%s %s A%s %s 0 0 1 %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        cx - hr * 0.98, head_cy - head_r * 0.2, hr, hr, cx + hr * 0.98, head_cy - head_r * 0.2,
        cx + hr * 0.5, head_cy - head_r * 0.6, cx, head_cy - head_r * 0.45,
        cx - hr * 0.6, head_cy - head_r * 0.5, cx - hr * 0.98, head_cy - head_r * 0.2)),
        fill=hair, stroke=INK, stroke_width=3, stroke_linejoin="round"))
    svg.add(ellipse(cx - head_r * 0.35, head_cy - head_r * 0.55, head_r * 0.3, head_r * 0.15,
                    fill=WHITE, fill_opacity=0.45))
    # Rosy cheeks and eyes.
    for dx in (-1, 1):
        svg.add(circle(cx + dx * head_r * 0.38, head_cy + head_r * 0.22, head_r * 0.11, fill=INK))
        svg.add(circle(cx + dx * head_r * 0.62, head_cy + head_r * 0.5, head_r * 0.14,
                       fill="#FF8F8F", fill_opacity=0.55))
    svg.add(path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (
        cx - head_r * 0.28, head_cy + head_r * 0.55, cx, head_cy + head_r * 0.8,
        cx + head_r * 0.28, head_cy + head_r * 0.55)),
        fill="none", stroke=INK, stroke_width=2, stroke_linecap="round"))


def make_icon_hotseat():
    svg = Svg(130, 130)
    icon_base(svg, [(0, "#D9ECFF"), (0.6, "#9CC8FF"), (1, "#6FA7F2")])
    # Two friends either side of one phone.
    person(svg, 40, 64, 50, BLUE, "#5B3A1E")
    person(svg, 90, 64, 50, ORANGE, "#2D2D3F")
    # The shared phone, upright between them.
    px, py, pw, ph = 52, 46, 26, 44
    svg.add(rect(px + 1.5, py + 3, pw, ph, rx=6, fill=SHADOW, fill_opacity=0.3))
    svg.add(rect(px, py, pw, ph, rx=6, fill="#3A4470", stroke=INK, stroke_width=3))
    svg.add(rect(px + 4, py + 6, pw - 8, ph - 14, rx=2.5,
                 fill=svg.vert(py + 6, py + ph - 8, [(0, "#BFF1FF"), (1, "#57B8F5")])))
    svg.add(path("M%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
        px + 4, py + 6, px + pw - 10, py + 6, px + 4, py + 20)), fill=WHITE, fill_opacity=0.4))
    svg.add(circle(px + pw / 2, py + ph - 4.5, 2, fill="#9AA6CC"))
    # Hands holding it from both sides.
    for hx in (px - 1, px + pw + 1):
        svg.add(circle(hx, py + ph * 0.62, 5.5, fill=SKIN, stroke=INK, stroke_width=2.5))
    icon_rim(svg)
    return svg


def make_icon_web():
    svg = Svg(130, 130)
    c = 65
    r = icon_base(svg, [(0, "#9FE0FF"), (0.55, "#3FA3F2"), (1, "#1F6FD0")])
    # Land: a few rounded blobs, kept well inside the disc.
    land = "#4CC27A"
    blobs = [
        [(38, 40), (52, 32), (64, 38), (60, 50), (50, 56), (44, 68), (34, 62), (30, 50)],
        [(72, 60), (86, 56), (96, 66), (92, 82), (82, 94), (72, 86), (70, 72)],
        [(74, 30), (88, 30), (96, 40), (86, 44), (76, 40)],
        [(40, 82), (50, 80), (54, 90), (46, 96), (38, 92)],
    ]
    for pts in blobs:
        svg.add(path(smooth_d(pts), fill=land, stroke="#1E7A46", stroke_width=2,
                     stroke_linejoin="round"))
        svg.add(path(smooth_d([(x, y - 2) for x, y in pts]), fill="#7BE29F", fill_opacity=0.45))
    # The grid of a globe.
    grid = dict(fill="none", stroke=WHITE, stroke_width=2.2, stroke_opacity=0.65)
    svg.add(ellipse(c, c, r * 0.42, r, **grid))
    svg.add(ellipse(c, c, r * 0.82, r, **grid))
    svg.add(line(c, c - r, c, c + r, **grid))
    for dy in (-0.52, 0, 0.52):
        half = r * math.sqrt(1 - dy * dy)
        svg.add(line(c - half, c + dy * r, c + half, c + dy * r, **grid))
    svg.add(circle(c, c, r - 1, fill="none", stroke="#0E4F9E", stroke_width=2))
    # Shine on the upper left.
    svg.add(path("M%s %s A%s %s 0 0 1 %s %s" % tuple(num(v) for v in (
        c - r * 0.78, c - r * 0.2, r * 0.8, r * 0.8, c - r * 0.2, c - r * 0.78)),
        fill="none", stroke=WHITE, stroke_width=4, stroke_opacity=0.75, stroke_linecap="round"))
    svg.add(twinkle(c + r * 0.62, c - r * 0.62, 7, 0.95))
    icon_rim(svg)
    return svg


def make_icon_facebook():
    svg = Svg(130, 130)
    icon_base(svg, [(0, "#F1E2FF"), (0.6, "#C9A2F2"), (1, "#A271DE")])
    # A group of friends: two behind, one in front.
    person(svg, 38, 66, 44, GREEN, "#7A4A22")
    person(svg, 92, 66, 44, PURPLE, "#E0A030")
    person(svg, 65, 80, 54, ORANGE, "#3B2A20")
    # A small heart floating over them.
    hx, hy, hs = 65, 28, 7.5
    heart = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        hx, hy + hs * 1.1, hx - hs * 1.6, hy, hx - hs * 0.9, hy - hs * 1.1, hx, hy - hs * 0.35,
        hx + hs * 0.9, hy - hs * 1.1, hx + hs * 1.6, hy, hx, hy + hs * 1.1)))
    svg.add(path(heart, fill="#FF6B81", stroke=INK, stroke_width=2.5, stroke_linejoin="round"))
    svg.add(circle(hx - hs * 0.55, hy - hs * 0.35, 1.6, fill=WHITE, fill_opacity=0.8))
    icon_rim(svg)
    return svg


# ---------------------------------------------------------------------------
# Hot-seat seat frames. The white disc and the portrait are drawn under the frame,
# both centred on (82, 60); the frame leaves a round window there. The seat's name is
# written across the band at height 150.

FRAME_W, FRAME_H = 164, 190
WIN_CX, WIN_CY, WIN_R = 82, 60, 55
NAME_Y = 150


def make_seat_frame(colour):
    svg = Svg(FRAME_W, FRAME_H)
    edge = darker(colour, 0.35)
    hole = circle_d(WIN_CX, WIN_CY, WIN_R, clockwise=False)
    # Body with the window cut out of it.
    svg.add(path(round_rect_d(1.5, 1.5, FRAME_W - 3, FRAME_H - 3, 20) + " " + hole,
                 fill=svg.vert(0, FRAME_H, [(0, lighter(colour, 0.12)), (0.6, colour),
                                            (1, darker(colour, 0.2))]),
                 stroke=edge, stroke_width=3))
    # A lighter inner panel around the window.
    svg.add(path(round_rect_d(7, 7, FRAME_W - 14, 121, 15) + " " + hole,
                 fill=svg.vert(6, 128, [(0, lighter(colour, 0.6)), (1, lighter(colour, 0.45))])))
    svg.add(path(round_rect_d(7, 92, FRAME_W - 14, 36, 15),
                 fill=svg.vert(92, 128, [(0, colour, 0), (1, colour, 0.35)])))
    # Twinkles in the panel's corners.
    for x, y, r in ((19, 19, 5), (146, 27, 4), (17, 112, 3.5), (148, 108, 4.5)):
        svg.add(twinkle(x, y, r))
    # Window rings.
    svg.add(circle(WIN_CX, WIN_CY, WIN_R + 2.5, fill="none", stroke=WHITE, stroke_width=5))
    svg.add(circle(WIN_CX, WIN_CY, WIN_R + 5.5, fill="none", stroke=edge, stroke_width=1.5))
    svg.add(circle(WIN_CX, WIN_CY, WIN_R + 0.5, fill="none", stroke=edge, stroke_width=1,
                   stroke_opacity=0.6))
    # Name band.
    band_y, band_h = NAME_Y - 17, 34
    svg.add(path(pill_d(12, band_y, FRAME_W - 24, band_h), fill=darker(colour, 0.45),
                 fill_opacity=0.65))
    svg.add(path(pill_d(12, band_y, FRAME_W - 24, band_h), fill="none", stroke=WHITE,
                 stroke_width=1.5, stroke_opacity=0.4))
    svg.add(line(28, band_y + 1.5, FRAME_W - 28, band_y + 1.5, stroke=WHITE, stroke_width=1,
                 stroke_opacity=0.3, stroke_linecap="round"))
    # A small row of dots under the band, in the seat's own light shade.
    for i in range(3):
        svg.add(circle(70 + i * 12, 176, 3, fill=lighter(colour, 0.55), fill_opacity=0.8))
    svg.add(path("M20 3.5 L144 3.5", fill="none", stroke=WHITE, stroke_width=1.5,
                 stroke_opacity=0.5, stroke_linecap="round"))
    return svg


# ---------------------------------------------------------------------------
# Small marks.


def make_add_player():
    svg = Svg(110, 110)
    c = 55
    svg.add(soft_shadow(c, c + 4, 47, 47, 0.8, SOFT_SHADOW))
    svg.add(circle(c, c, 50, fill="#8EA0C4"))
    svg.add(circle(c, c, 47.5, fill=svg.rad(c, 42, 62, [(0, WHITE), (0.7, "#F6F8FC"),
                                                         (1, "#DDE4F0")], fx=46, fy=34)))
    svg.add(circle(c, c, 40, fill="none", stroke="#C5D0E4", stroke_width=2))
    arm, half = 22, 7.5
    plus = [(c - half, c - arm), (c + half, c - arm), (c + half, c - half), (c + arm, c - half),
            (c + arm, c + half), (c + half, c + half), (c + half, c + arm), (c - half, c + arm),
            (c - half, c + half), (c - arm, c + half), (c - arm, c - half), (c - half, c - half)]
    svg.add(path(round_poly_d([(x, y + 2.5) for x, y in plus], 4), fill="#5D6F96",
                 fill_opacity=0.35))
    svg.add(path(round_poly_d(plus, 4), fill=svg.vert(c - arm, c + arm, [(0, "#9FB0D2"),
                                                                         (1, "#7185AE")])))
    svg.add(ellipse(c - 14, c - 30, 16, 7, fill=WHITE, fill_opacity=0.7))
    return svg


def make_remove_button():
    svg = Svg(44, 44)
    c = 22
    svg.add(circle(c, c + 1.5, 20.5, fill=SHADOW, fill_opacity=0.25))
    svg.add(circle(c, c, 20, fill=INK))
    svg.add(circle(c, c, 17, fill=svg.rad(c, 17, 22, [(0, "#FF9A9A"), (0.55, RED), (1, "#C43535")],
                                          fx=18, fy=13)))
    d = 6.5
    cross = dict(stroke=WHITE, stroke_width=5, stroke_linecap="round")
    svg.add(line(c - d, c - d + 1, c + d, c + d + 1, stroke="#8E2020", stroke_width=5,
                 stroke_linecap="round", stroke_opacity=0.5))
    svg.add(line(c - d, c + d + 1, c + d, c - d + 1, stroke="#8E2020", stroke_width=5,
                 stroke_linecap="round", stroke_opacity=0.5))
    svg.add(line(c - d, c - d, c + d, c + d, **cross))
    svg.add(line(c - d, c + d, c + d, c - d, **cross))
    svg.add(ellipse(c - 6, c - 11, 6, 2.8, fill=WHITE, fill_opacity=0.55))
    return svg


def make_timer(W):
    H = 56
    svg = Svg(W, H)
    m = 1.5
    svg.add(path(pill_d(m + 1, m + 3, W - 2 * m - 2, H - 2 * m - 3), fill=SHADOW,
                 fill_opacity=0.35))
    svg.add(path(pill_d(m, m, W - 2 * m, H - 2 * m - 2),
                 fill=svg.vert(m, H - m, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]),
                 stroke="#6A4300", stroke_width=2))
    i = 5.5
    svg.add(path(pill_d(i, i, W - 2 * i, H - 2 * i - 2),
                 fill=svg.vert(i, H - i, [(0, PLATE_TOP), (1, PLATE_BOTTOM)]),
                 stroke="#6A4300", stroke_width=1.5))
    gh = (H - 2 * i - 2) * 0.42
    svg.add(path(pill_d(i + 8, i + 2.5, W - 2 * i - 16, gh),
                 fill=svg.vert(i + 2.5, i + 2.5 + gh, [(0, WHITE, 0.22), (1, WHITE, 0)])))
    svg.add(line(m + H * 0.45, m + 1.8, W - m - H * 0.45, m + 1.8, stroke=WHITE, stroke_width=1.5,
                 stroke_opacity=0.7, stroke_linecap="round"))
    return svg


# ---------------------------------------------------------------------------


def sprites():
    out = [
        ("spr_multiplayer_menu_bg", make_menu_bg()),
        ("spr_mp_hotseat_button", make_mode_button(860, 130)),
        ("spr_mp_web_button", make_mode_button(480, 130)),
        ("spr_mp_facebook_button", make_mode_button(480, 130)),
        ("spr_mp_icon_hotseat", make_icon_hotseat()),
        ("spr_mp_icon_web", make_icon_web()),
        ("spr_mp_icon_facebook", make_icon_facebook()),
    ]
    for i, colour in enumerate(SEATS):
        out.append(("spr_avatar_bg_mp_%d" % i, make_seat_frame(colour)))
    out += [
        ("spr_hotseat_add_player", make_add_player()),
        ("spr_hotseat_remove_button", make_remove_button()),
        ("spr_hotseat_play_button_off", make_play_button(False)),
        ("spr_hotseat_play_button_on", make_play_button(True)),
        ("spr_hotseat_cancel_button", make_cancel_button()),
        ("spr_timer_short", make_timer(100)),
        ("spr_timer_long", make_timer(170)),
    ]
    return out


# Sprites placed by their top-left corner; all others keep their centre.
TOP_LEFT = ["spr_multiplayer_menu_bg"] + ["spr_avatar_bg_mp_%d" % i for i in range(len(SEATS))]


def main():
    write_sprite_set(sprites(), "multiplayer_ui.ini",
                     ["The multiplayer menu sheet and the hot-seat seat frames are placed by their",
                      "top-left corner; every other multiplayer sprite keeps its centre."],
                     [(name, (0, 0)) for name in TOP_LEFT])


if __name__ == "__main__":
    main()
