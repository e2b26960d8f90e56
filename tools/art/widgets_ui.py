#!/usr/bin/env python3
"""Draws Zelmora's keyboard keys, action buttons and wheel extras as SVG files into
assets/art/: the consonant, vowel and solving keys with their lit looks, the backspace
key, the OK and Cancel buttons, the letter report, the prize tab, the four action
buttons, the hint button and its glow, the seat strips on top of the action panel, the
stand the wheel's pointer hangs from and the currency marks on the cash pieces. It also
writes
"widgets_ui.ini" with the origins of the sprites that are not placed by their centre.

The game rasterises its art with a small SVG reader, so everything here sticks to a
narrow subset: plain shapes and paths, groups with transforms, linear and radial
gradients in <defs>, and presentation attributes. No text (the game writes every
letter, price and label itself), no <use>, no clipping, no masks, no filters, no CSS.

The output is the same on every run.

Usage: python3 tools/art/widgets_ui.py [output-folder]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (  # noqa: E402
    BLUE, GREEN, ORANGE, PURPLE, RED, WHITE,
    Svg, arc_pts, circle, darker, ellipse, group, lighter, line, num, path, poly_d,
    rect, round_poly_d, smooth_d, sparkle_d, star_points, write_origins, write_svg,
)
from pieces import bulb  # noqa: E402  (the light bulb of the wheel's hint piece)

# ---------------------------------------------------------------------------
# Colours, next to the shared palette.

INK = "#1E1B33"          # outline ink, as on the wheel and the room's buttons
SHADOW = "#0A1436"       # shadows falling on the action panel
GOLD = "#F5B623"
GOLD_DARK = "#8A5A00"
GOLD_LIGHT = "#FFE68A"
SEATS = [BLUE, ORANGE, GREEN, PURPLE]

# A face is (top, middle, bottom) of its gradient; the side is the key's darker flank.
KEY_BLUE = ("#7DB9FF", "#3F8FF2", "#2468D0")
KEY_SKY = ("#8FD0FF", "#4BA6F5", "#2A7AD8")
KEY_PURPLE = ("#CFA2FF", "#A565EE", "#7A36C8")
KEY_RED = ("#FF9A8E", "#F0605A", "#C8322E")
KEY_GOLD = ("#FFE07A", "#FFB423", "#E88600")
OK_YELLOW = ("#FFF6C4", "#FFE066", "#F6BE1E")
OK_YELLOW_PRESSED = ("#FFE27A", "#FFC928", "#E39A00")
# Deep enough that Cancel's white label stands out on it.
CANCEL_SLATE = ("#93A5D2", "#62749F", "#46577F")
CANCEL_SLATE_PRESSED = ("#7C8EBB", "#52638C", "#3A496C")

BTN_ORANGE = ("#FFC15C", ORANGE, "#E06A00")
BTN_PURPLE = ("#D2A6FF", "#A968EE", "#7B38C9")
BTN_GREEN = ("#7BE6A4", "#34C06E", "#1F9A52")
BTN_BLUE = ("#8CBDFF", "#4A93F2", "#2466C8")
GOLD_RIM = (GOLD_LIGHT, GOLD, "#C98700")


def side_of(face):
    return darker(face[2], 0.38)


def gloss(svg, x, y, w, h, op=0.5):
    """A soft white shine across the top of a face."""
    r = min(h / 2.0, w / 2.0)
    return rect(x, y, w, h, rx=r, fill=svg.vert(y, y + h, [(0, WHITE, op), (1, WHITE, 0)]))


def twinkle(cx, cy, r, op=0.85):
    return path(sparkle_d(cx, cy, r), fill=WHITE, fill_opacity=op)


def soft_shadow(x, y, w, h, r, strength=1.0):
    """A soft shadow under a rounded box: a few stacked boxes, faintest outermost."""
    out = []
    for grow, op in ((3, 0.07), (1.5, 0.1), (0, 0.16)):
        out.append(rect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, rx=r + grow,
                        fill=SHADOW, fill_opacity=op * strength))
    return out


def bottom_round_d(x, y, w, h, r):
    """A rectangle with only its bottom corners rounded."""
    return round_poly_d([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], [0, 0, r, r])


# ---------------------------------------------------------------------------
# Keys: a rounded face standing on a darker flank, outlined in ink. The game writes
# the letter on the middle of the face in white.


def key_body(svg, W, H, face, r, drop, sw=3.0, lit=False):
    """Draws a key filling W x H; returns the face box (x, y, w, h)."""
    m = sw / 2.0
    w, h = W - 2 * m, H - 2 * m - drop
    svg.add(rect(m, m + drop, w, h, rx=r, fill=side_of(face), stroke=INK, stroke_width=sw))
    svg.add(rect(m, m, w, h, rx=r, stroke=INK, stroke_width=sw,
                 fill=svg.vert(m, m + h, [(0, face[0]), (0.5, face[1]), (1, face[2])])))
    # a light bevel just inside the outline, brighter on a lit key
    svg.add(rect(m + 2.5, m + 2.5, w - 5, h - 5, rx=max(1.0, r - 2.5), fill="none",
                 stroke=WHITE, stroke_width=2, stroke_opacity=0.6 if lit else 0.35))
    # a calm shade at the foot of the face keeps the white letter standing out
    fh = h * 0.3
    svg.add(path(bottom_round_d(m + sw / 2, m + h - fh - sw / 2, w - sw, fh, r - sw / 2),
                 fill=svg.vert(m + h - fh, m + h, [(0, face[2], 0), (1, darker(face[2], 0.2), 0.5)])))
    gh = h * 0.36
    svg.add(gloss(svg, m + 5, m + 4, w - 10, gh, 0.55 if lit else 0.45))
    return m, m, w, h


def key_glow(svg, x, y, w, h, r):
    """The warm inner glow of a lit key, brightest in the middle."""
    cx, cy = x + w / 2.0, y + h / 2.0
    g = svg.rad(cx, cy, max(w, h) * 0.55, [(0, "#FFFBE0", 0.5), (0.55, "#FFF2B0", 0.2),
                                         (1, "#FFF2B0", 0)])
    svg.add(rect(x + 3, y + 3, w - 6, h - 6, rx=max(1.0, r - 3), fill=g))


def make_key(W, H, face, r, drop, lit=False, sparkle=True):
    svg = Svg(W, H)
    x, y, w, h = key_body(svg, W, H, face, r, drop, lit=lit)
    if lit:
        key_glow(svg, x, y, w, h, r)
        svg.add(twinkle(x + w - 11, y + 10, 5.5, 0.95))
        svg.add(circle(x + 9, y + h - 10, 2.2, fill=WHITE, fill_opacity=0.8))
    elif sparkle:
        svg.add(circle(x + 9, y + 9, 2.4, fill=WHITE, fill_opacity=0.7))
    return svg


def make_vowel_key(lit):
    """A tall key: the letter on the upper face, the price on a tag across its foot."""
    W, H = 100, 120
    face = KEY_GOLD if lit else KEY_PURPLE
    svg = Svg(W, H)
    x, y, w, h = key_body(svg, W, H, face, 18, 6, lit=lit)
    if lit:
        key_glow(svg, x, y, w, h * 0.78, 18)
        svg.add(twinkle(x + w - 13, y + 12, 6.5, 0.95))
        svg.add(twinkle(x + 12, y + 74, 4, 0.8))
    else:
        svg.add(circle(x + 11, y + 11, 3, fill=WHITE, fill_opacity=0.7))
    # The price tag: centred on the line the price is written on (104).
    tx, ty, tw, th = 12, 104 - 11.5, W - 24, 23
    tag_fill = ("#B86A00", "#8F4E00") if lit else ("#4A1F86", "#33135F")
    svg.add(rect(tx, ty, tw, th, rx=th / 2, stroke=INK, stroke_width=2.5,
                 fill=svg.vert(ty, ty + th, [(0, tag_fill[0]), (1, tag_fill[1])])))
    svg.add(line(tx + th / 2, ty + 3, tx + tw - th / 2, ty + 3, stroke=WHITE, stroke_width=1.5,
                 stroke_opacity=0.35, stroke_linecap="round"))
    return svg


def backspace_arrow_d(cx, cy, s):
    """A bold arrow pointing left: head and shaft as one outline."""
    pts = [(-0.62, 0), (-0.08, -0.5), (-0.08, -0.2), (0.6, -0.2),
           (0.6, 0.2), (-0.08, 0.2), (-0.08, 0.5)]
    return round_poly_d([(cx + px * s, cy + py * s) for px, py in pts], 2.5)


def make_backspace(lit):
    W, H = 120, 68
    face = KEY_GOLD if lit else KEY_RED
    svg = Svg(W, H)
    x, y, w, h = key_body(svg, W, H, face, 16, 6, lit=lit)
    if lit:
        key_glow(svg, x, y, w, h, 16)
    cx, cy = x + w / 2.0, y + h / 2.0
    d = backspace_arrow_d(cx, cy + 2, 58)
    svg.add(path(d, fill=side_of(face), stroke=side_of(face), stroke_width=4, stroke_linejoin="round"))
    d = backspace_arrow_d(cx, cy, 58)
    svg.add(path(d, fill=WHITE, stroke=INK, stroke_width=3, stroke_linejoin="round"))
    if lit:
        svg.add(twinkle(x + w - 12, y + 11, 5.5, 0.95))
    return svg


def make_keyboard_button(face, pressed_face, pressed):
    """OK and Cancel: a light face so the game's orange label reads on it. Pressed, the
    face sits lower on a shorter flank and is a little darker. No wider than leaves Cancel
    clear of the hint button beside it."""
    W, H = 150, 80
    svg = Svg(W, H)
    sw, r, drop = 3.5, 24, 7
    m = sw / 2.0
    w, h = W - 2 * m, H - 2 * m - drop
    if pressed:
        face = pressed_face
        top = m + drop - 3
    else:
        top = m
    svg.add(rect(m, m + drop, w, h, rx=r, fill=side_of(face), stroke=INK, stroke_width=sw))
    svg.add(rect(m, top, w, h, rx=r, stroke=INK, stroke_width=sw,
                 fill=svg.vert(top, top + h, [(0, face[0]), (0.55, face[1]), (1, face[2])])))
    svg.add(rect(m + 3, top + 3, w - 6, h - 6, rx=r - 3, fill="none", stroke=WHITE,
                 stroke_width=2, stroke_opacity=0.25 if pressed else 0.6))
    if not pressed:
        svg.add(gloss(svg, m + 14, top + 4, w - 28, h * 0.38, 0.65))
        svg.add(twinkle(m + 12, top + 12, 4.5, 0.9))  # in the corner, clear of the label
    else:
        # a faint shade along the top edge: the face is pushed in
        svg.add(path(round_poly_d([(m + sw / 2, top + sw / 2), (m + w - sw / 2, top + sw / 2),
                                   (m + w - sw / 2, top + 12), (m + sw / 2, top + 12)],
                                  [r - sw / 2, r - sw / 2, 0, 0]),
                     fill=svg.vert(top, top + 12, [(0, SHADOW, 0.22), (1, SHADOW, 0)])))
    return svg


# ---------------------------------------------------------------------------
# The letter report: a white tile the game writes the letter on, a red cross for a
# letter found nowhere and a badge for the number of cells that hold it.


def make_report_panel():
    S = 160
    svg = Svg(S, S)
    svg.add(soft_shadow(6, 10, S - 12, S - 14, 26, 1.2))
    frame = svg.vert(3, S - 3, [(0, "#5EA2FF"), (0.5, BLUE), (1, "#1349B8")])
    svg.add(rect(3, 3, S - 6, S - 8, rx=28, fill=frame, stroke=INK, stroke_width=3.5))
    svg.add(rect(6.5, 6, S - 13, S - 15, rx=25, fill="none", stroke=WHITE, stroke_width=2,
                 stroke_opacity=0.45))
    tile = svg.vert(13, S - 15, [(0, "#FFFFFF"), (0.7, "#F6F9FF"), (1, "#E2EAF8")])
    svg.add(rect(13, 13, S - 26, S - 28, rx=19, fill=tile, stroke="#0E3C9C", stroke_width=2))
    # inner shadow under the top of the tile
    svg.add(path(round_poly_d([(14, 14), (S - 14, 14), (S - 14, 26), (14, 26)], [18, 18, 0, 0]),
                 fill=svg.vert(14, 26, [(0, "#7E93BD", 0.35), (1, "#7E93BD", 0)])))
    return svg


def make_no_letter():
    S = 160
    c = S / 2.0
    svg = Svg(S, S)
    arm, half_w = 58, 12

    def bar_d(deg):
        a = math.radians(deg)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        pts = [(c - ux * arm - vx * half_w, c - uy * arm - vy * half_w),
               (c + ux * arm - vx * half_w, c + uy * arm - vy * half_w),
               (c + ux * arm + vx * half_w, c + uy * arm + vy * half_w),
               (c - ux * arm + vx * half_w, c - uy * arm + vy * half_w)]
        return round_poly_d(pts, half_w * 0.9)

    bars = [bar_d(45), bar_d(-45)]
    # shadow, white halo, ink outline, then the red cross with a shine
    svg.add(group([path(d, fill=SHADOW) for d in bars], transform="translate(2 4)", opacity=0.3))
    for d in bars:
        svg.add(path(d, fill=WHITE, stroke=WHITE, stroke_width=14, stroke_linejoin="round"))
    for d in bars:
        svg.add(path(d, fill=INK, stroke=INK, stroke_width=7, stroke_linejoin="round"))
    red = svg.vert(c - arm, c + arm, [(0, "#FF6F63"), (0.5, "#EE3B30"), (1, "#C01F1A")])
    for d in bars:
        svg.add(path(d, fill=red))
    for deg in (45, -45):
        a = math.radians(deg)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        k = -1 if deg > 0 else 1
        off = 5.5
        p0 = (c - ux * (arm - 9) + vx * off * k, c - uy * (arm - 9) + vy * off * k)
        p1 = (c - ux * 20 + vx * off * k, c - uy * 20 + vy * off * k)
        svg.add(line(p0[0], p0[1], p1[0], p1[1], stroke=WHITE, stroke_width=4,
                     stroke_opacity=0.55, stroke_linecap="round"))
    return svg


def make_badge():
    S = 64
    c = S / 2.0
    svg = Svg(S, S)
    svg.add(circle(c + 1, c + 2.5, 29, fill=SHADOW, fill_opacity=0.3))
    svg.add(circle(c, c, 29.5, fill=WHITE, stroke=INK, stroke_width=2.5))
    disc = svg.rad(c - 6, c - 8, 30, [(0, "#FFC46A"), (0.55, ORANGE), (1, "#D85F00")])
    svg.add(circle(c, c, 24, fill=disc, stroke="#A84800", stroke_width=1.5))
    svg.add(ellipse(c, c - 11, 15, 8, fill=svg.vert(c - 19, c - 3, [(0, WHITE, 0.55), (1, WHITE, 0)])))
    return svg


# ---------------------------------------------------------------------------
# The prize tab that rises behind the action panel with the value to win.


def make_prize_panel():
    # Wide and tall enough to frame the prize and, under it, the caption of the bar; its
    # foot meets the bar's top edge, so it hides wholly behind the bar when lowered.
    W, H = 460, 98
    svg = Svg(W, H)
    sw = 3.5
    m = sw / 2.0
    outer = [(m, m), (W - m, m), (W - m, H), (m, H)]
    svg.add(path(round_poly_d(outer, [26, 26, 0, 0]), stroke=INK, stroke_width=sw,
                 fill=svg.vert(0, H, [(0, GOLD_LIGHT), (0.5, GOLD), (1, "#C98700")])))
    rim = 6
    inner = [(m + rim, m + rim), (W - m - rim, m + rim), (W - m - rim, H), (m + rim, H)]
    svg.add(path(round_poly_d(inner, [20, 20, 0, 0]), stroke="#A86A00", stroke_width=1.5,
                 fill=svg.vert(m + rim, H, [(0, "#FFB34A"), (0.5, ORANGE), (1, "#E06400")])))
    svg.add(gloss(svg, 24, m + rim + 3, W - 48, 22, 0.5))
    svg.add(twinkle(28, 24, 6, 0.9))
    svg.add(twinkle(W - 26, 40, 4.5, 0.75))
    return svg


# ---------------------------------------------------------------------------
# The action buttons: a chunky rounded box with a gold rim, a glossy face, a small
# picture at the top and a darker band at the foot where the game writes the label.


def rim_box(svg, W, H, face, r, rim_w=6, drop=6, sw=5, rim=GOLD_RIM):
    """A button box filling W x H; returns the face box (x, y, w, h, radius)."""
    m = sw / 2.0 + 0.5
    w, h = W - 2 * m, H - 2 * m - drop
    svg.add(soft_shadow(m + 3, m + drop + 2, w - 6, h, r, 1.0))
    svg.add(rect(m, m + drop, w, h, rx=r, fill=darker(face[2], 0.3), stroke=INK, stroke_width=sw))
    svg.add(rect(m, m, w, h, rx=r, stroke=INK, stroke_width=sw,
                 fill=svg.vert(m, m + h, [(0, rim[0]), (0.5, rim[1]), (1, rim[2])])))
    fx, fy, fw, fh, fr = m + rim_w, m + rim_w, w - 2 * rim_w, h - 2 * rim_w, r - rim_w
    svg.add(rect(fx - 1.5, fy - 1.5, fw + 3, fh + 3, rx=fr + 1.5, fill=darker(rim[2], 0.25),
                 fill_opacity=0.6))
    svg.add(rect(fx, fy, fw, fh, rx=fr,
                 fill=svg.vert(fy, fy + fh, [(0, face[0]), (0.45, face[1]), (1, face[2])])))
    svg.add(line(m + r * 0.7, m + 2.5, m + w - r * 0.7, m + 2.5, stroke=WHITE, stroke_width=2,
                 stroke_opacity=0.7, stroke_linecap="round"))
    return fx, fy, fw, fh, fr


def label_band(svg, fx, fy, fw, fh, fr, top, face):
    """A darker band from `top` down to the foot of the face, for the white label."""
    h = fy + fh - top
    col = darker(face[2], 0.28)
    svg.add(path(bottom_round_d(fx, top, fw, h, fr),
                 fill=svg.vert(top, top + h, [(0, col, 0.55), (1, darker(col, 0.2), 0.75)])))
    svg.add(line(fx + 10, top, fx + fw - 10, top, stroke=WHITE, stroke_width=1.5,
                 stroke_opacity=0.35, stroke_linecap="round"))


def face_gloss(svg, fx, fy, fw, fr, h):
    svg.add(gloss(svg, fx + fr * 0.45, fy + 3, fw - fr * 0.9, h, 0.5))


def wedge_d(cx, cy, r, a0, a1):
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    return "M%s %s L%s %s A%s %s 0 0 1 %s %s Z" % tuple(num(v) for v in (
        cx, cy, p0[0], p0[1], r, r, p1[0], p1[1]))


def wheel_icon(svg, cx, cy, r):
    """A little prize wheel with its pointer."""
    svg.add(circle(cx + 1.5, cy + 3, r + 5, fill=SHADOW, fill_opacity=0.3))
    svg.add(circle(cx, cy, r + 5, stroke=INK, stroke_width=3.5,
                   fill=svg.vert(cy - r - 5, cy + r + 5, [(0, GOLD_LIGHT), (0.5, GOLD), (1, "#C98700")])))
    colours = [BLUE, "#F2C94C", RED, GREEN, PURPLE, ORANGE, "#56CCF2", "#F2C94C"]
    n = len(colours)
    for i, col in enumerate(colours):
        a0 = -90 - 180.0 / n + i * 360.0 / n
        svg.add(path(wedge_d(cx, cy, r, a0, a0 + 360.0 / n), fill=col, stroke=WHITE,
                     stroke_width=2, stroke_linejoin="round"))
    svg.add(circle(cx, cy, r, fill="none", stroke=INK, stroke_width=2))
    for i in range(n):
        a = math.radians(-90 - 180.0 / n + i * 360.0 / n)
        svg.add(circle(cx + (r + 2.5) * math.cos(a), cy + (r + 2.5) * math.sin(a), 1.8,
                       fill=WHITE, stroke=GOLD_DARK, stroke_width=0.8))
    svg.add(ellipse(cx - r * 0.15, cy - r * 0.45, r * 0.62, r * 0.36,
                    fill=svg.vert(cy - r * 0.8, cy - r * 0.1, [(0, WHITE, 0.5), (1, WHITE, 0)])))
    hub = svg.rad(cx - 3, cy - 3, r * 0.3, [(0, "#FFFBE6"), (0.6, GOLD), (1, "#B87400")])
    svg.add(circle(cx, cy, r * 0.24, fill=hub, stroke=INK, stroke_width=2.5))
    # the pointer on top, tip down into the wheel
    py = cy - r - 5
    tip = [(cx - 10, py - 9), (cx + 10, py - 9), (cx, py + 14)]
    svg.add(path(round_poly_d(tip, [4, 4, 2]), fill=svg.lin(cx - 10, 0, cx + 10, 0, [
        (0, "#FF6B5E"), (0.5, "#E8322A"), (1, "#B3161A")]), stroke=INK, stroke_width=3,
        stroke_linejoin="round"))


def coin_icon(svg, cx, cy, r):
    """A gold coin with a star struck into it."""
    svg.add(circle(cx + 1.5, cy + 3.5, r, fill=SHADOW, fill_opacity=0.3))
    svg.add(circle(cx, cy + 4, r, fill="#B87400", stroke=INK, stroke_width=3.5))
    svg.add(circle(cx, cy, r, stroke=INK, stroke_width=3.5,
                   fill=svg.rad(cx - r * 0.3, cy - r * 0.35, r * 1.2,
                                [(0, "#FFF6C2"), (0.5, GOLD), (1, "#D08A00")])))
    svg.add(circle(cx, cy, r * 0.76, fill="none", stroke="#B87400", stroke_width=2.5))
    svg.add(circle(cx, cy, r * 0.76 - 2, fill="none", stroke=GOLD_LIGHT, stroke_width=1.2,
                   stroke_opacity=0.8))
    star = star_points(cx, cy + 1.5, r * 0.5, r * 0.22)
    svg.add(path(round_poly_d(star, 1.5), fill="#C98700", transform="translate(0 1.5)"))
    svg.add(path(round_poly_d(star, 1.5), fill=svg.vert(cy - r * 0.5, cy + r * 0.5, [
        (0, "#FFFBE0"), (1, "#FFD24A")]), stroke="#9A6200", stroke_width=1.5, stroke_linejoin="round"))
    svg.add(ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.2, r * 0.11, fill=WHITE, fill_opacity=0.8,
                    transform="rotate(-35 %s %s)" % (num(cx - r * 0.38), num(cy - r * 0.42))))


def check_icon(svg, cx, cy, r):
    """A white disc with a bold green tick."""
    svg.add(circle(cx + 1.5, cy + 3.5, r, fill=SHADOW, fill_opacity=0.3))
    svg.add(circle(cx, cy, r, stroke=INK, stroke_width=3.5,
                   fill=svg.vert(cy - r, cy + r, [(0, "#FFFFFF"), (0.7, "#F1F6FF"), (1, "#D6E2F4")])))
    tick = [(cx - r * 0.5, cy + r * 0.02), (cx - r * 0.14, cy + r * 0.38), (cx + r * 0.52, cy - r * 0.36)]
    d = poly_d(tick, close=False)
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    svg.add(path(d, stroke=INK, stroke_width=r * 0.38 + 5, **common))
    svg.add(path(d, stroke=svg.vert(cy - r * 0.4, cy + r * 0.4, [(0, "#6FE39B"), (1, GREEN)]),
                 stroke_width=r * 0.38, **common))
    hl = [(cx - r * 0.47, cy - r * 0.04), (cx - r * 0.2, cy + r * 0.22)]
    svg.add(path(poly_d(hl, close=False), stroke=WHITE, stroke_width=3, stroke_opacity=0.6, **common))
    svg.add(ellipse(cx - r * 0.25, cy - r * 0.55, r * 0.45, r * 0.2, fill=WHITE, fill_opacity=0.6))


def make_action_button(W, H, face, icon, icon_c, icon_r, band_top, r=30, sparkles=2):
    svg = Svg(W, H)
    fx, fy, fw, fh, fr = rim_box(svg, W, H, face, r)
    label_band(svg, fx, fy, fw, fh, fr, band_top, face)
    face_gloss(svg, fx, fy, fw, fr, (band_top - fy) * 0.36)
    icon(svg, icon_c[0], icon_c[1], icon_r)
    svg.add(twinkle(fx + 15, fy + 17, 7, 0.9))
    if sparkles > 1:
        svg.add(twinkle(fx + fw - 14, band_top - 16, 5, 0.8))
    if sparkles > 2:
        svg.add(circle(fx + fw - 18, fy + 22, 3, fill=WHITE, fill_opacity=0.7))
        svg.add(circle(fx + 14, band_top - 22, 2.5, fill=WHITE, fill_opacity=0.6))
    return svg


def make_pass_button():
    W, H = 240, 70
    svg = Svg(W, H)
    fx, fy, fw, fh, fr = rim_box(svg, W, H, BTN_BLUE, (H - 6 - 6) / 2.0, rim_w=5)
    svg.add(gloss(svg, fx + fr * 0.6, fy + 2.5, fw - fr * 1.2, fh * 0.42, 0.5))
    svg.add(path(bottom_round_d(fx, fy + fh * 0.6, fw, fh * 0.4, fr),
                 fill=svg.vert(fy + fh * 0.6, fy + fh, [(0, BTN_BLUE[2], 0),
                                                       (1, darker(BTN_BLUE[2], 0.2), 0.5)])))
    svg.add(twinkle(fx + 18, fy + 14, 5.5, 0.9))
    return svg


# ---------------------------------------------------------------------------
# The hint button: a round pink button (the colour of the hint ticket) on a gold rim with
# the wheel hint piece's light bulb, and the warm light that pulses behind it. The game
# places the button by the middle of its top edge and centres the glow on the button.

HINT_SIZE = 104
HINT_FACE = ("#FF8FB0", "#F93E6B", "#C8204E")
GLOW_SIZE = 184


def make_hint_button():
    S = HINT_SIZE
    svg = Svg(S, S)
    c, drop = S / 2.0, 5.0
    r = c - 3.0 - drop / 2
    cy = c - drop / 2
    svg.add(circle(c + 1, cy + drop + 2, r, fill=SHADOW, fill_opacity=0.22))
    svg.add(circle(c, cy + drop, r, fill=darker(HINT_FACE[2], 0.3), stroke=INK, stroke_width=4))
    svg.add(circle(c, cy, r, stroke=INK, stroke_width=4,
                   fill=svg.vert(cy - r, cy + r, [(0, GOLD_RIM[0]), (0.5, GOLD_RIM[1]),
                                                  (1, GOLD_RIM[2])])))
    fr = r - 6
    svg.add(circle(c, cy, fr + 1.5, fill=darker(GOLD_RIM[2], 0.25), fill_opacity=0.6))
    svg.add(circle(c, cy, fr, fill=svg.rad(c, cy - fr * 0.35, fr * 1.35, [
        (0, HINT_FACE[0]), (0.5, HINT_FACE[1]), (1, HINT_FACE[2])])))
    svg.add(ellipse(c, cy - fr * 0.52, fr * 0.62, fr * 0.3,
                    fill=svg.vert(cy - fr * 0.82, cy - fr * 0.22, [(0, WHITE, 0.55), (1, WHITE, 0)])))
    bulb(svg, c, cy - 6, 0.8)
    svg.add(twinkle(c - fr * 0.62, cy - fr * 0.5, 5, 0.9))
    svg.add(circle(c + fr * 0.66, cy + fr * 0.45, 2.4, fill=WHITE, fill_opacity=0.7))
    return svg


def make_hint_glow():
    S = GLOW_SIZE
    svg = Svg(S, S)
    c = S / 2.0
    svg.add(circle(c, c, c, fill=svg.rad(c, c, c, [
        (0, "#FFF6C0", 0.95), (0.5, "#FFE36E", 0.7), (0.75, "#FFC93A", 0.3), (1, "#FFC93A", 0)])))
    # Short rays round the rim make the light read as a shine, not a disc.
    rays = []
    for i in range(12):
        a = math.radians(i * 30 + 15)
        r0, r1 = c * 0.62, c * 0.92
        rays.append(poly_d([(c + r0 * math.cos(a), c + r0 * math.sin(a)),
                            (c + r1 * math.cos(a), c + r1 * math.sin(a))], close=False))
    svg.add(path(" ".join(rays), stroke="#FFF6C0", stroke_width=7, stroke_opacity=0.55,
                 stroke_linecap="round", fill="none"))
    return svg


# ---------------------------------------------------------------------------
# The strip along the top edge of the action panel, in the colour of the seat on turn.

STRIP_W, STRIP_H = 720, 16


def make_strip(colour):
    svg = Svg(STRIP_W, STRIP_H)
    svg.add(rect(0, 0, STRIP_W, STRIP_H, fill=svg.vert(0, STRIP_H, [
        (0, lighter(colour, 0.35)), (0.45, colour), (1, darker(colour, 0.22))])))
    svg.add(rect(0, 0, STRIP_W, 2, fill=WHITE, fill_opacity=0.55))
    svg.add(rect(0, 3, STRIP_W, 4, fill=WHITE, fill_opacity=0.14))
    svg.add(rect(0, STRIP_H - 2.5, STRIP_W, 2.5, fill=INK, fill_opacity=0.45))
    # a row of soft lights along the strip
    for i in range(12):
        x = 30 + i * 60
        svg.add(ellipse(x, 7.5, 14, 2.2, fill=WHITE, fill_opacity=0.18))
    return svg


# ---------------------------------------------------------------------------
# The wheel's extras.


def make_pointer_holder():
    """The gold stand behind the pointer's pin: a collar round the pointer's head on
    a short bar, bolted at both ends. The pointer's round head (radius 34) covers the
    middle, so the stand shows as a ring and two ears."""
    W, H = 100, 84
    cx, cy = W / 2.0, H / 2.0
    svg = Svg(W, H)
    bar = (2, cy - 13, W - 4, 26)
    svg.add(rect(bar[0] + 1, bar[1] + 4, bar[2] - 1, bar[3], rx=13, fill=SHADOW, fill_opacity=0.3))
    svg.add(circle(cx + 1, cy + 3, 39.5, fill=SHADOW, fill_opacity=0.3))
    gold = svg.vert(bar[1], bar[1] + bar[3], [(0, GOLD_LIGHT), (0.5, GOLD), (1, "#C27F00")])
    svg.add(rect(*bar, rx=13, fill=gold, stroke=INK, stroke_width=3))
    svg.add(line(bar[0] + 10, bar[1] + 4, bar[0] + bar[2] - 10, bar[1] + 4, stroke=WHITE,
                 stroke_width=2, stroke_opacity=0.55, stroke_linecap="round"))
    for bx in (cx - 42.5, cx + 42.5):
        svg.add(circle(bx, cy, 4.5, fill=svg.rad(bx - 1.5, cy - 1.5, 5.5, [(0, "#FFFBE6"), (1, "#B87400")]),
                       stroke=GOLD_DARK, stroke_width=1.5))
    boss = svg.rad(cx - 10, cy - 14, 46, [(0, "#FFF6C2"), (0.55, GOLD), (1, "#B87400")])
    svg.add(circle(cx, cy, 39.5, fill=boss, stroke=INK, stroke_width=3))
    svg.add(circle(cx, cy, 35.5, fill="#7A4A00", stroke=GOLD_DARK, stroke_width=1.5))
    svg.add(circle(cx, cy, 30, fill="none", stroke="#A86A00", stroke_width=3, stroke_opacity=0.6))
    for i in range(12):
        a = math.radians(i * 30 + 15)
        svg.add(circle(cx + 37.5 * math.cos(a), cy + 37.5 * math.sin(a), 1.4, fill="#FFFBE6"))
    svg.add(path(smooth_d(arc_pts(cx, cy, 37.8, 37.8, 200, 290, step=15), close=False), fill="none",
                 stroke=WHITE, stroke_width=1.8, stroke_opacity=0.7, stroke_linecap="round"))
    return svg


# Currency marks: bold white round-capped strokes with a dark outline and a faint
# drop shadow, like the wheel's value digits (56 x 72, stroke 10, outline 4.5).
MARK_W, MARK_H = 56, 72
MARK_SW, MARK_OW = 10.0, 4.5


def draw_mark(svg, lines, dots=(), bridges=()):
    """The strokes of a mark; `bridges` are drawn in the outline only, to close small
    holes where two letters' outlines nearly meet."""
    d = " ".join(poly_d(p, close=False) for p in lines)
    dark = " ".join(poly_d(p, close=False) for p in list(lines) + list(bridges))
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    outer = MARK_SW + 2 * MARK_OW
    for col, width, tf, op in ((INK, outer, "translate(0 1.5)", 0.35), (INK, outer, None, None),
                               (WHITE, MARK_SW, None, None)):
        items = [path(dark if col == INK else d, stroke=col, stroke_width=width, **common)]
        items += [circle(x, y, width * 0.62, fill=col) for x, y in dots]
        svg.add(group(items, transform=tf, opacity=op))


def make_zloty():
    svg = Svg(MARK_W, MARK_H)
    top, base = 32.0, 60.0
    # z: top bar, diagonal, bottom bar
    z = [(10.0, top + 1), (22.0, top + 1), (10.0, base), (22.5, base)]
    # ł: a tall stem crossed by a rising slash
    stem = [(39.5, 11.0), (39.5, base)]
    slash = [(32.5, 44.5), (46.5, 30.5)]
    draw_mark(svg, [z, stem, slash], bridges=[[(24.0, 50.0), (37.0, 50.0)]])
    return svg


def make_dollar():
    svg = Svg(MARK_W, MARK_H)
    cx = 28.0
    upper = arc_pts(cx, 24.5, 11.5, 9.5, -25, -270, step=10)
    lower = arc_pts(cx, 43.5, 11.5, 9.5, -90, 155, step=10)
    s = upper + lower[1:]
    bar = [(cx, 10.0), (cx, 62.0)]
    draw_mark(svg, [bar, s])
    return svg


# ---------------------------------------------------------------------------


# Sprites placed by their top-left corner, and the prize tab that hangs from the
# middle of its top edge; everything else keeps its centre.
TOP_LEFT = [
    "spr_key_consonant", "spr_key_consonant_lit",
    "spr_key_vowel", "spr_key_vowel_glow",
    "spr_key_solving", "spr_key_solving_lit",
    "spr_key_backspace", "spr_key_backspace_lit",
    "spr_keyboard_ok", "spr_keyboard_ok_pressed",
    "spr_keyboard_cancel", "spr_keyboard_cancel_pressed",
    "spr_letter_report_badge",
    "spr_button_buy_vowel", "spr_button_solve", "spr_button_spin", "spr_button_pass",
    "spr_bg_menu_top_default",
] + ["spr_bg_menu_top_%d" % i for i in range(len(SEATS))]


def sprites():
    out = {
        "spr_key_consonant": make_key(68, 74, KEY_BLUE, 15, 6),
        "spr_key_consonant_lit": make_key(68, 74, KEY_GOLD, 15, 6, lit=True),
        "spr_key_vowel": make_vowel_key(False),
        "spr_key_vowel_glow": make_vowel_key(True),
        "spr_key_solving": make_key(66, 68, KEY_SKY, 14, 5),
        "spr_key_solving_lit": make_key(66, 68, KEY_GOLD, 14, 5, lit=True),
        "spr_key_backspace": make_backspace(False),
        "spr_key_backspace_lit": make_backspace(True),
        "spr_keyboard_ok": make_keyboard_button(OK_YELLOW, OK_YELLOW_PRESSED, False),
        "spr_keyboard_ok_pressed": make_keyboard_button(OK_YELLOW, OK_YELLOW_PRESSED, True),
        "spr_keyboard_cancel": make_keyboard_button(CANCEL_SLATE, CANCEL_SLATE_PRESSED, False),
        "spr_keyboard_cancel_pressed": make_keyboard_button(CANCEL_SLATE, CANCEL_SLATE_PRESSED, True),
        "spr_letter_report_panel": make_report_panel(),
        "spr_letter_report_no_letter": make_no_letter(),
        "spr_letter_report_badge": make_badge(),
        "spr_prize_panel": make_prize_panel(),
        # The labels sit 20 (23 on spin) above the foot; the bands lie under them.
        "spr_button_buy_vowel": make_action_button(160, 170, BTN_PURPLE, coin_icon, (80, 64), 34, 124),
        "spr_button_solve": make_action_button(160, 170, BTN_GREEN, check_icon, (80, 64), 35, 124),
        "spr_button_spin": make_action_button(190, 230, BTN_ORANGE, wheel_icon, (95, 101), 56, 180,
                                              r=36, sparkles=3),
        "spr_button_pass": make_pass_button(),
        "spr_hint_button": make_hint_button(),
        "spr_hint_button_glow": make_hint_glow(),
        "spr_bg_menu_top_default": make_strip("#6A7BA3"),
        "spr_wheel_pointer_holder": make_pointer_holder(),
        "spr_wheel_currency_pl": make_zloty(),
        "spr_wheel_currency_usd": make_dollar(),
    }
    for i, colour in enumerate(SEATS):
        out["spr_bg_menu_top_%d" % i] = make_strip(colour)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "art")
    folder = os.path.normpath(folder)
    os.makedirs(folder, exist_ok=True)
    art = sprites()
    for name in sorted(art):
        write_svg(folder, name, art[name])
    origins = [(name, (0, 0)) for name in TOP_LEFT]
    origins.append(("spr_prize_panel", (230, 0)))
    origins.append(("spr_hint_button", (HINT_SIZE / 2.0, 0)))
    origins.append(("spr_hint_button_glow", (GLOW_SIZE / 2.0, GLOW_SIZE / 2.0 - HINT_SIZE / 2.0)))
    write_origins(folder, "widgets_ui.ini", [
        "Keys, keyboard buttons, action buttons, the count badge and the seat strips are",
        "placed by their top-left corner; the prize tab and the hint button hang from the",
        "middle of their top edge, and the hint's glow is centred on the button. The letter",
        "tile, its cross, the pointer stand and the currency marks keep their centre.",
    ], origins)


if __name__ == "__main__":
    main()
