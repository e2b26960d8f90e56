#!/usr/bin/env python3
"""Draws Zelmora's world-map interface art as SVG files into assets/art/.

Written: the level buttons of the three kinds (locked, finished and active frames),
their glow rings, the boss button's front glow, the place labels, the top bar with
its two tabs, the options button, the cash and hint-ticket panels, the infinity mark,
the new-world cloud bank, and "map_ui.ini" with the origins of the sprites that do
not hang from their centre.

The game writes every text itself (level numbers, place names, money, tab titles),
so the art leaves calm room for it and carries no lettering.

Usage: python3 tools/art/map_ui.py [output-folder]
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (BLUE, GREEN, MAP_SKY, ORANGE, RED, SHADOW, WHITE, YELLOW, Svg, arc_pts,  # noqa: E402
                    bank_layer, circle, darker, ellipse, group, lighter, line, mix, path, poly_d, polyline,
                    rect, rotate, round_poly_d, round_rect_d, smooth_d, sparkle_d, star_points,
                    translate, write_origins, write_svg)

# Outlines and label text share one ink so the game's writing sits well on the art.
INK = "#2E385C"  # RGB(46,56,92)
CREAM = "#FFFBEF"
CREAM_DEEP = "#F5E6C6"
STITCH = "#E0C78F"
GOLD_LIGHT = "#FFE27A"
GOLD_DEEP = "#D98A0B"
GLOW = "#FFE27A"

LOCKED, FINISHED, ACTIVE = 0, 1, 2

# Colours of a level badge per frame: rim top and bottom, face light, middle, dark,
# and the thin ring round the face.
BADGE = {
    LOCKED: dict(rim=("#E3E7EE", "#9AA2B4"), face=("#D9DEE7", "#B5BCCA", "#8F98AC"), ring="#7B8499"),
    FINISHED: dict(rim=("#FFF0B0", "#E39A12"), face=("#FFEB94", "#FFC83A", "#EE9A16"), ring="#B86E00"),
    ACTIVE: dict(rim=("#FFFFFF", "#A9D0FF"), face=("#8CC8FF", "#3C8EF5", "#1B5CC4"), ring="#174EA8"),
}


def soft_shadow(cx, cy, rx, ry, strength=1.0):
    """A drop shadow with a soft edge: a few growing ellipses of little opacity."""
    return [ellipse(cx, cy, rx + g, ry + g, fill=SHADOW, fill_opacity=op * strength)
            for g, op in ((4, 0.07), (2, 0.1), (0, 0.16))]


# ---------------------------------------------------------------------------
# Level buttons.


def badge(svg, cx, cy, R, frame, ow):
    """A round, raised badge of outer radius R with an outline ow thick; returns
    the elements and the face's centre and radius for the emblem."""
    c = BADGE[frame]
    out = soft_shadow(cx, cy + 3, R - 1, R - 1)
    out.append(circle(cx, cy, R, fill=INK))
    r1 = R - ow
    out.append(circle(cx, cy, r1, fill=svg.vert(cy - r1, cy + r1, [(0, c["rim"][0]), (1, c["rim"][1])])))
    r2 = r1 * 0.8
    fcy = cy - r1 * 0.02
    # The face sits in the rim like a lens: a dark ring at its top edge, a light one below.
    out.append(circle(cx, fcy - 1.5, r2 + 2.5, fill=darker(c["rim"][1], 0.25), fill_opacity=0.55))
    out.append(circle(cx, fcy + 2, r2 + 2, fill=WHITE, fill_opacity=0.45))
    face = svg.rad(cx, fcy - r2 * 0.35, r2 * 1.45, [(0, c["face"][0]), (0.45, c["face"][1]), (1, c["face"][2])],
                   fx=cx - r2 * 0.25, fy=fcy - r2 * 0.55)
    out.append(circle(cx, fcy, r2, fill=face, stroke=c["ring"], stroke_width=max(2.0, ow * 0.45)))
    # Gloss over the upper half of the face.
    out.append(ellipse(cx, fcy - r2 * 0.48, r2 * 0.7, r2 * 0.38, fill=WHITE, fill_opacity=0.26))
    # A shine along the rim's upper left.
    rr = (r1 + r2) / 2 + 1
    out.append(polyline(arc_pts(cx, cy, rr, rr, 200, 248), fill="none", stroke=WHITE, stroke_opacity=0.75,
                        stroke_width=ow * 0.7, stroke_linecap="round"))
    out.append(circle(cx + rr * math.cos(math.radians(262)), cy + rr * math.sin(math.radians(262)), ow * 0.35,
                      fill=WHITE, fill_opacity=0.75))
    return out, (cx, fcy, r2)


def padlock(svg, cx, cy, s):
    """A small padlock for a locked level; s is the face radius it sits in."""
    bw, bh = s * 0.8, s * 0.6
    top = cy - bh * 0.22
    sr = bw * 0.3  # the shackle's radius
    sh = [(cx - sr, top + 2)] + arc_pts(cx, top - s * 0.12, sr, sr, 180, 360) + [(cx + sr, top + 2)]
    out = [polyline(sh, fill="none", stroke=INK, stroke_width=s * 0.24, stroke_linecap="round",
                    stroke_linejoin="round"),
           polyline(sh, fill="none", stroke="#EEF1F6", stroke_width=s * 0.12, stroke_linecap="round",
                    stroke_linejoin="round")]
    x0, y0 = cx - bw / 2, top
    out.append(path(round_rect_d(x0, y0 + 3, bw, bh, s * 0.14), fill=SHADOW, fill_opacity=0.25))
    out.append(path(round_rect_d(x0, y0, bw, bh, s * 0.14),
                    fill=svg.vert(y0, y0 + bh, [(0, "#FFFFFF"), (0.5, "#EEF1F6"), (1, "#C7CDD9")]),
                    stroke=INK, stroke_width=s * 0.07, stroke_linejoin="round"))
    kc = y0 + bh * 0.42
    out.append(circle(cx, kc, s * 0.085, fill=INK))
    out.append(path(round_rect_d(cx - s * 0.035, kc, s * 0.07, bh * 0.3, s * 0.03), fill=INK))
    out.append(rect(x0 + s * 0.08, y0 + s * 0.05, bw - s * 0.16, s * 0.06, rx=s * 0.03, fill=WHITE,
                    fill_opacity=0.8))
    return out


def tick(cx, cy, s):
    """A white tick for a finished level."""
    pts = [(cx - s * 0.42, cy + s * 0.02), (cx - s * 0.12, cy + s * 0.32), (cx + s * 0.46, cy - s * 0.3)]
    kw = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    shadow = [(x, y + s * 0.07) for x, y in pts]
    return [polyline(shadow, stroke=darker(GOLD_DEEP, 0.3), stroke_opacity=0.35, stroke_width=s * 0.34, **kw),
            polyline(pts, stroke=INK, stroke_width=s * 0.34, **kw),
            polyline(pts, stroke=WHITE, stroke_width=s * 0.19, **kw)]


def play_mark(cx, cy, s):
    """A rounded play arrow: the open level, ready to start."""
    pts = [(cx - s * 0.26, cy - s * 0.44), (cx + s * 0.5, cy), (cx - s * 0.26, cy + s * 0.44)]
    pts = [(x + s * 0.02, y) for x, y in pts]
    shadow = [(x, y + s * 0.08) for x, y in pts]
    return [path(round_poly_d(shadow, s * 0.14), fill="#123F8A", fill_opacity=0.4),
            path(round_poly_d(pts, s * 0.14), fill=WHITE, stroke=INK, stroke_width=s * 0.08,
                 stroke_linejoin="round")]


def emblem(svg, frame, cx, cy, s):
    if frame == LOCKED:
        return padlock(svg, cx, cy, s)
    if frame == FINISHED:
        return tick(cx, cy, s)
    return play_mark(cx, cy, s)


def star_badge(svg, cx, cy, r, frame):
    """The mini-boss's small star on the badge's shoulder."""
    fills = {LOCKED: ("#F2F4F8", "#AEB5C3"), FINISHED: ("#FFC266", ORANGE), ACTIVE: ("#FFF1A6", "#F5B623")}
    top, bot = fills[frame]
    pts = star_points(cx, cy, r, r * 0.48, 5)
    out = [path(round_poly_d([(x, y + r * 0.12) for x, y in pts], r * 0.12), fill=SHADOW, fill_opacity=0.3),
           path(round_poly_d(pts, r * 0.12), fill=svg.vert(cy - r, cy + r, [(0, top), (1, bot)]), stroke=INK,
                stroke_width=r * 0.17, stroke_linejoin="round")]
    inner = star_points(cx - r * 0.06, cy - r * 0.1, r * 0.42, r * 0.2, 5)
    out.append(path(round_poly_d(inner, r * 0.05), fill=WHITE, fill_opacity=0.55))
    return out


def crown(svg, cx, base, w, h, frame):
    """The boss's crown, standing on the badge's top; base is the bottom of its band."""
    metal = {LOCKED: ("#F4F6F9", "#B9C0CD", "#8E97AA"), FINISHED: ("#FFF3B8", "#FFC83A", "#E08A10"),
             ACTIVE: ("#FFF3B8", "#FFC83A", "#E08A10")}[frame]
    gems = {LOCKED: ("#C9CFDA", "#AEB6C5"), FINISHED: (RED, BLUE), ACTIVE: (RED, "#27AE60")}[frame]
    band_h = h * 0.3
    bt = base - band_h
    top = base - h
    hw = w / 2
    pts = [(cx - hw * 0.9, bt + 2), (cx - hw, top + h * 0.2), (cx - hw * 0.5, top + h * 0.46), (cx, top),
           (cx + hw * 0.5, top + h * 0.46), (cx + hw, top + h * 0.2), (cx + hw * 0.9, bt + 2)]
    body = round_poly_d(pts, [2, 3, 4, 3, 4, 3, 2])
    fill = svg.vert(top, base, [(0, metal[0]), (0.55, metal[1]), (1, metal[2])])
    out = [path(round_poly_d([(x, y + 5) for x, y in pts], 3), fill=SHADOW, fill_opacity=0.25),
           path(body, fill=fill, stroke=INK, stroke_width=4.5, stroke_linejoin="round")]
    # Light on the left faces of the spikes.
    out.append(path(round_poly_d([(cx - hw * 0.8, bt), (cx - hw * 0.86, top + h * 0.34),
                                  (cx - hw * 0.56, bt)], 2), fill=WHITE, fill_opacity=0.45))
    out.append(path(round_poly_d([(cx - hw * 0.2, bt), (cx - hw * 0.04, top + h * 0.22),
                                  (cx + hw * 0.06, bt)], 2), fill=WHITE, fill_opacity=0.4))
    for x, y in ((cx - hw, top + h * 0.2), (cx, top), (cx + hw, top + h * 0.2)):
        out.append(circle(x, y, h * 0.11, fill=metal[0], stroke=INK, stroke_width=3.5))
    out.append(path(round_rect_d(cx - hw * 0.98, bt, w * 0.98, band_h, band_h * 0.35),
                    fill=svg.vert(bt, base, [(0, metal[1]), (1, metal[2])]), stroke=INK, stroke_width=4.5,
                    stroke_linejoin="round"))
    out.append(rect(cx - hw * 0.86, bt + band_h * 0.2, w * 0.86, band_h * 0.18, rx=band_h * 0.09, fill=WHITE,
                    fill_opacity=0.5))
    gy = bt + band_h * 0.55
    out.append(circle(cx, gy, band_h * 0.34, fill=gems[0], stroke=INK, stroke_width=3))
    out.append(circle(cx - band_h * 0.1, gy - band_h * 0.12, band_h * 0.1, fill=WHITE, fill_opacity=0.8))
    for sx in (-1, 1):
        gx = cx + sx * hw * 0.56
        d = band_h * 0.26
        out.append(path(round_poly_d([(gx, gy - d), (gx + d, gy), (gx, gy + d), (gx - d, gy)], 1.5),
                        fill=gems[1], stroke=INK, stroke_width=2.5, stroke_linejoin="round"))
    return out


def make_button(kind, frame):
    if kind == "normal":
        W = 150
        svg = Svg(W, W)
        parts, (fx, fy, fr) = badge(svg, 75, 72, 68, frame, 6)
        svg.add(parts, emblem(svg, frame, fx, fy, fr))
    elif kind == "mini_boss":
        W = 170
        svg = Svg(W, W)
        parts, (fx, fy, fr) = badge(svg, 85, 84, 76, frame, 6.5)
        svg.add(parts, emblem(svg, frame, fx, fy, fr))
        a = math.radians(-42)
        svg.add(star_badge(svg, 85 + 64 * math.cos(a), 84 + 64 * math.sin(a), 26, frame))
    else:
        W = 210
        svg = Svg(W, W)
        parts, (fx, fy, fr) = badge(svg, 105, 116, 86, frame, 7.5)
        # A ring of studs on the rim marks the world's last level.
        studs = []
        rr = (86 - 7.5) * 0.9
        for i in range(12):
            ang = math.radians(90 + 30 * i)
            studs.append(circle(105 + rr * math.cos(ang), 116 + rr * math.sin(ang), 3.2,
                                fill=WHITE, fill_opacity=0.7 if frame != LOCKED else 0.55))
        svg.add(parts, studs, emblem(svg, frame, fx, fy + 4, fr * 0.92))
        svg.add(crown(svg, 105, 66, 122, 56, frame))
    return svg


# ---------------------------------------------------------------------------
# Glows.


def make_glow(size, button_r):
    """A soft ring of light round a button: clear in the middle and at the edge."""
    svg = Svg(size, size)
    R = size / 2
    t = lambda r: max(0.0, min(1.0, r / R))  # noqa: E731
    stops = [(0, "#FFF8D6", 0), (t(button_r - 22), "#FFF8D6", 0), (t(button_r - 4), "#FFF3C0", 0.55),
             (t(button_r + 8), GLOW, 0.9), (t(button_r + (R - button_r) * 0.55), "#FFD04A", 0.32),
             (1, "#FFC53A", 0)]
    svg.add(circle(R, R, R, fill=svg.rad(R, R, R, stops)))
    return svg


def make_front_glow():
    """Rays and twinkles round the open boss level; clear behind the button."""
    S = 320
    c = S / 2
    svg = Svg(S, S)
    ray = svg.rad(c, c, c, [(0, WHITE, 0), (0.4, WHITE, 0), (0.52, "#FFF6CC", 0.75), (0.75, GLOW, 0.35),
                            (1, GLOW, 0)])
    rays = []
    for i in range(16):
        a = math.radians(i * 22.5 - 90 + 6)
        half = math.radians(4.2 if i % 2 == 0 else 2.6)
        r0, r1 = 60, c - 2 if i % 2 == 0 else c * 0.8
        rays.append(path(poly_d([(c + r0 * math.cos(a - half * 0.4), c + r0 * math.sin(a - half * 0.4)),
                                 (c + r1 * math.cos(a - half), c + r1 * math.sin(a - half)),
                                 (c + r1 * math.cos(a + half), c + r1 * math.sin(a + half)),
                                 (c + r0 * math.cos(a + half * 0.4), c + r0 * math.sin(a + half * 0.4))]),
                         fill=ray))
    svg.add(rays)
    svg.add(circle(c, c, c, fill=svg.rad(c, c, c, [(0, WHITE, 0), (0.55, WHITE, 0), (0.68, "#FFF3C0", 0.4),
                                                   (1, GLOW, 0)])))
    twinkles = [(-60, 0.88, 17), (-20, 0.74, 10), (28, 0.86, 14), (70, 0.7, 9), (118, 0.84, 15),
                (160, 0.72, 10), (200, 0.88, 13), (240, 0.76, 9), (-115, 0.8, 12), (-150, 0.66, 8)]
    for deg, rf, r in twinkles:
        a = math.radians(deg)
        x, y = c + c * rf * math.cos(a), c + c * rf * math.sin(a)
        svg.add(circle(x, y, r * 1.3, fill=svg.rad(x, y, r * 1.3, [(0, "#FFF3C0", 0.7), (1, GLOW, 0)])))
        svg.add(path(sparkle_d(x, y, r), fill=WHITE))
        svg.add(circle(x, y, r * 0.22, fill="#FFF3C0"))
    for deg, rf in ((-85, 0.62), (5, 0.64), (95, 0.6), (185, 0.62), (-40, 0.97), (140, 0.97)):
        a = math.radians(deg)
        svg.add(circle(c + c * rf * math.cos(a), c + c * rf * math.sin(a), 3.5, fill=WHITE, fill_opacity=0.9))
    return svg


# ---------------------------------------------------------------------------
# Place labels: a cream tag pointing right, towards its button.


def tag_pts(x0, y0, x1, y1, tip):
    """Corners of a tag whose body spans x0..x1 and whose point reaches x1 + tip."""
    ym = (y0 + y1) / 2
    return [(x0, y0), (x1, y0), (x1 + tip, ym), (x1, y1), (x0, y1)]


def make_label(W, H):
    svg = Svg(W, H)
    body_h = H * 0.8
    y0 = (H - body_h) / 2 - 2
    y1 = y0 + body_h
    tip = body_h * 0.42
    x0, x1 = 6, W - 5 - tip
    corner = body_h * 0.26
    radii = [corner, 6, 7, 6, corner]
    pts = tag_pts(x0, y0, x1, y1, tip)
    svg.add(path(round_poly_d([(x, y + 6) for x, y in pts], radii), fill=SHADOW, fill_opacity=0.22))
    svg.add(path(round_poly_d([(x, y + 3) for x, y in pts], radii), fill=SHADOW, fill_opacity=0.18))
    svg.add(path(round_poly_d(pts, radii), fill=svg.vert(y0, y1, [(0, CREAM), (0.6, "#FCF3DE"), (1, CREAM_DEEP)]),
                 stroke=INK, stroke_width=5, stroke_linejoin="round"))
    # A quiet stitched edge inside the outline.
    ins = 8.5
    inner = tag_pts(x0 + ins, y0 + ins, x1 - ins * 0.2, y1 - ins, tip - ins * 1.05)
    svg.add(path(round_poly_d(inner, [corner - ins * 0.6, 4, 5, 4, corner - ins * 0.6]), fill="none",
                 stroke=STITCH, stroke_width=2.2, stroke_opacity=0.9, stroke_linejoin="round"))
    # Light along the top edge.
    svg.add(path(round_rect_d(x0 + corner * 0.7, y0 + 4, x1 - x0 - corner * 1.1, 4, 2), fill=WHITE,
                 fill_opacity=0.9))
    # The hole of the tag's string, at the point.
    hx = x1 + tip * 0.18
    svg.add(circle(hx, (y0 + y1) / 2, body_h * 0.075, fill=CREAM_DEEP, stroke=INK, stroke_width=3))
    return svg


# ---------------------------------------------------------------------------
# Top bar and tabs.

BAR_BODY = 146  # the bar's solid part; a short soft shadow hangs below it


def make_top_panel():
    W, H = 1080, 150
    svg = Svg(W, H)
    b = BAR_BODY
    svg.add(rect(0, b - 2, W, H - b + 2, fill=svg.vert(b - 2, H, [(0, SHADOW, 0.45), (1, SHADOW, 0)])))
    svg.add(rect(0, 0, W, b, fill=svg.vert(0, b, [(0, "#5BA6FF"), (0.5, BLUE), (1, "#1F63C9")])))
    # Wide soft bands of light and shade give the bar some depth.
    svg.add(path("M0 0 L%d 0 L%d 52 C%d 66 %d 60 540 58 C%d 56 %d 68 0 54 Z"
                 % (W, W, W - 180, W - 360, 360, 180), fill=WHITE, fill_opacity=0.12))
    for x, r, op in ((130, 120, 0.05), (420, 90, 0.04), (760, 130, 0.05), (1000, 80, 0.04)):
        svg.add(circle(x, 40, r, fill=svg.rad(x, 40, r, [(0, WHITE, op * 2), (1, WHITE, 0)])))
    svg.add(rect(0, 2, W, 3, fill=WHITE, fill_opacity=0.35))
    svg.add(rect(0, b - 16, W, 10, fill="#1A56B4", fill_opacity=0.6))
    svg.add(rect(0, b - 19, W, 3, fill="#7DB9FF", fill_opacity=0.55))
    svg.add(rect(0, b - 6, W, 6, fill=INK))
    return svg


def map_pin(svg, cx, cy, lit):
    head, r = cy - 8, 19
    d = ("M%s %s C%s %s %s %s %s %s A%s %s 0 1 1 %s %s C%s %s %s %s %s %s Z"
         % tuple(str(round(v, 2)) for v in (cx, cy + 26, cx - 6, cy + 16, cx - r, head + 14, cx - r, head, r, r,
                                             cx + r, head, cx + r, head + 14, cx + 6, cy + 16, cx, cy + 26)))
    fill = (svg.vert(head - r, cy + 26, [(0, "#FFB347"), (1, "#F2542D")]) if lit
            else svg.vert(head - r, cy + 26, [(0, "#8FA8D8"), (1, "#6C86BC")]))
    return [ellipse(cx, cy + 27, 14, 4.5, fill=SHADOW, fill_opacity=0.35),
            path(d, fill=fill, stroke=INK, stroke_width=4, stroke_linejoin="round"),
            ellipse(cx - 7, head - 8, 5, 3.5, fill=WHITE, fill_opacity=0.5 if lit else 0.3),
            circle(cx, head, 7.5, fill=WHITE if lit else "#C9D6EE", stroke=INK, stroke_width=3)]


def person(svg, cx, cy, s, colour, lit):
    top, bot = (lighter(colour, 0.3), darker(colour, 0.12)) if lit else (colour, darker(colour, 0.15))
    fill = svg.vert(cy - s * 1.1, cy + s * 1.1, [(0, top), (1, bot)])
    shoulders = "M%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s Z" % tuple(
        str(round(v, 2)) for v in (cx - s, cy + s * 1.05, cx - s, cy + s * 0.6,
                                   cx - s, cy + s * 0.05, cx - s * 0.55, cy - s * 0.1, cx, cy - s * 0.1,
                                   cx + s * 0.55, cy - s * 0.1, cx + s, cy + s * 0.05, cx + s, cy + s * 0.6,
                                   cx + s, cy + s * 1.05))
    skin = "#FFD9B8" if lit else "#B9C8E4"
    return [path(shoulders, fill=fill, stroke=INK, stroke_width=3.5, stroke_linejoin="round"),
            circle(cx, cy - s * 0.62, s * 0.48, fill=skin, stroke=INK, stroke_width=3.5),
            ellipse(cx - s * 0.16, cy - s * 0.8, s * 0.16, s * 0.1, fill=WHITE, fill_opacity=0.5)]


def two_people(svg, cx, cy, lit):
    back = ORANGE if lit else "#6F88BD"
    front = GREEN if lit else "#8199CB"
    return [ellipse(cx, cy + 24, 28, 4.5, fill=SHADOW, fill_opacity=0.3),
            person(svg, cx + 11, cy - 4, 16, back, lit),
            person(svg, cx - 9, cy + 4, 19, front, lit)]


def make_tab(icon, lit):
    W, H = 540, 110
    svg = Svg(W, H)
    x0, x1, bottom = 7, W - 7, 100
    r = 30
    shape = [(x0, -10), (x1, -10), (x1, bottom), (x0, bottom)]
    radii = [0, 0, r, r]
    svg.add(path(round_poly_d([(x, y + 7) for x, y in shape], radii), fill=SHADOW, fill_opacity=0.28))
    if lit:
        fill = svg.vert(0, bottom, [(0, "#6FB6FF"), (0.55, "#3A8BF2"), (1, "#2068D0")])
    else:
        fill = svg.vert(0, bottom, [(0, "#2F5BAE"), (1, "#22448C")])
    svg.add(path(round_poly_d(shape, radii), fill=fill))
    # The bar's shadow falls on the tab's top.
    svg.add(rect(x0, 0, x1 - x0, 16, fill=svg.vert(0, 16, [(0, SHADOW, 0.45), (1, SHADOW, 0)])))
    if lit:
        svg.add(path(round_poly_d([(x0 + 16, bottom - 13), (x1 - 16, bottom - 13), (x1 - 16, bottom - 7),
                                   (x0 + 16, bottom - 7)], 3), fill=YELLOW))
        svg.add(rect(x0 + 20, 18, x1 - x0 - 40, 4, rx=2, fill=WHITE, fill_opacity=0.35))
    else:
        svg.add(rect(x0 + 20, bottom - 10, x1 - x0 - 40, 3, rx=1.5, fill="#5F86CF", fill_opacity=0.6))
    # Outline on the sides and bottom only: the top is tucked under the bar.
    side = [(x0, -10), (x0, bottom), (x1, bottom), (x1, -10)]
    svg.add(path(round_poly_d(side, [0, r, r, 0], close=False), fill="none", stroke=INK, stroke_width=5,
                 stroke_linejoin="round"))
    cx, cy = 62, 54
    plate = svg.rad(cx, cy, 40, [(0, WHITE, 0.28 if lit else 0.1), (1, WHITE, 0)])
    svg.add(circle(cx, cy, 40, fill=plate))
    svg.add(map_pin(svg, cx, cy, lit) if icon == "pin" else two_people(svg, cx, cy, lit))
    return svg


# ---------------------------------------------------------------------------
# Top-bar controls.


def cog_pts(cx, cy, r_out, r_in, teeth):
    pts = []
    step = 360.0 / teeth
    for i in range(teeth):
        a = i * step
        for da, r in ((-step * 0.36, r_in), (-step * 0.2, r_out), (step * 0.2, r_out), (step * 0.36, r_in)):
            t = math.radians(a + da - 90)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def make_options_button():
    S = 110
    svg = Svg(S, S)
    cx, cy, R = 55, 53, 50
    svg.add(soft_shadow(cx, cy + 3, R - 1, R - 1))
    svg.add(circle(cx, cy, R, fill=INK))
    r1 = R - 5
    svg.add(circle(cx, cy, r1, fill=svg.vert(cy - r1, cy + r1, [(0, "#FFD08A"), (1, "#D96A00")])))
    r2 = r1 - 6
    svg.add(circle(cx, cy + 1.5, r2 + 1.5, fill=WHITE, fill_opacity=0.35))
    svg.add(circle(cx, cy, r2, fill=svg.rad(cx, cy - 10, r2 * 1.4, [(0, "#FFC15C"), (0.5, ORANGE), (1, "#E86F00")],
                                               fx=cx - 8, fy=cy - 18)))
    svg.add(ellipse(cx, cy - r2 * 0.5, r2 * 0.68, r2 * 0.36, fill=WHITE, fill_opacity=0.22))
    teeth = cog_pts(cx, cy, 28, 20.5, 8)
    svg.add(path(round_poly_d([(x, y + 3) for x, y in teeth], 2.5), fill="#A84F00", fill_opacity=0.5))
    svg.add(path(round_poly_d(teeth, 2.5), fill=svg.vert(cy - 28, cy + 28, [(0, WHITE), (1, "#E6ECF5")]),
                 stroke=INK, stroke_width=3.5, stroke_linejoin="round"))
    svg.add(circle(cx, cy, 9, fill=svg.vert(cy - 9, cy + 9, [(0, "#E86F00"), (1, "#FFA940")]), stroke=INK,
                   stroke_width=3.5))
    rr = (r1 + r2) / 2 + 0.5
    svg.add(polyline(arc_pts(cx, cy, rr, rr, 200, 250), fill="none", stroke=WHITE, stroke_opacity=0.8,
                     stroke_width=3.5, stroke_linecap="round"))
    return svg


def dark_panel(svg, x0, y0, x1, y1):
    """The dark, inset panel the game writes light figures on."""
    h = y1 - y0
    r = h / 2
    out = [path(round_rect_d(x0, y0 + 5, x1 - x0, h, r), fill=SHADOW, fill_opacity=0.3),
           path(round_rect_d(x0, y0, x1 - x0, h, r),
                fill=svg.vert(y0, y1, [(0, "#112760"), (0.5, "#17357A"), (1, "#1F4796")]),
                stroke=INK, stroke_width=4.5)]
    # Inner shade under the top edge and a light line along the bottom: a sunken slot.
    out.append(path(round_rect_d(x0 + 5, y0 + 4, x1 - x0 - 10, h * 0.3, h * 0.15), fill="#0A1740",
                    fill_opacity=0.35))
    out.append(path(round_rect_d(x0 + r * 0.6, y1 - 8, x1 - x0 - r * 1.2, 3, 1.5), fill="#8CC0FF",
                    fill_opacity=0.4))
    return out


def coin(svg, cx, cy, R):
    out = [circle(cx + 1, cy + 4, R, fill=SHADOW, fill_opacity=0.3),
           circle(cx, cy, R, fill=INK)]
    r1 = R - 4.5
    out.append(circle(cx, cy, r1, fill=svg.vert(cy - r1, cy + r1, [(0, "#FFF0A8"), (1, "#D98A0B")])))
    r2 = r1 * 0.76
    out.append(circle(cx, cy, r2, fill=svg.rad(cx, cy - r2 * 0.3, r2 * 1.4,
                                               [(0, GOLD_LIGHT), (0.5, "#FFC83A"), (1, "#E8980F")]),
                      stroke="#B86E00", stroke_width=2.5))
    star = star_points(cx, cy + 1, r2 * 0.62, r2 * 0.28, 5)
    out.append(path(round_poly_d([(x, y + 2) for x, y in star], 1.5), fill=WHITE, fill_opacity=0.55))
    out.append(path(round_poly_d(star, 1.5), fill="#E0900C"))
    out.append(polyline(arc_pts(cx, cy, (r1 + r2) / 2, (r1 + r2) / 2, 195, 255), fill="none", stroke=WHITE,
                        stroke_opacity=0.85, stroke_width=3, stroke_linecap="round"))
    return out


def make_cash_panel():
    W, H = 380, 88
    svg = Svg(W, H)
    svg.add(dark_panel(svg, 30, 12, W - 6, H - 14))
    svg.add(coin(svg, 46, 42, 38))
    return svg


def ticket_d(x0, y0, w, h, notch, r):
    """A ticket: a rounded card with a round bite out of each short side."""
    ym = y0 + h / 2
    x1, y1 = x0 + w, y0 + h
    v = lambda *a: " ".join(str(round(t, 2)) for t in a)  # noqa: E731
    return ("M%s L%s Q%s L%s A%s 0 0 0 %s L%s Q%s L%s Q%s L%s A%s 0 0 0 %s L%s Q%s Z"
            % (v(x0 + r, y0), v(x1 - r, y0), v(x1, y0, x1, y0 + r), v(x1, ym - notch), v(notch, notch),
               v(x1, ym + notch), v(x1, y1 - r), v(x1, y1, x1 - r, y1), v(x0 + r, y1), v(x0, y1, x0, y1 - r),
               v(x0, ym + notch), v(notch, notch), v(x0, ym - notch), v(x0, y0 + r), v(x0, y0, x0 + r, y0)))


def bulb(svg, cx, cy, s):
    out = [circle(cx, cy, s * 1.05, fill=svg.rad(cx, cy, s * 1.05, [(0, "#FFFBE0", 0.9), (1, GLOW, 0)]))]
    glass = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
             % tuple(str(round(v, 2)) for v in (
                 cx - s * 0.3, cy + s * 0.55,
                 cx - s * 0.32, cy + s * 0.25, cx - s * 0.62, cy + s * 0.1, cx - s * 0.62, cy - s * 0.2,
                 cx - s * 0.62, cy - s * 0.56, cx - s * 0.34, cy - s * 0.8, cx, cy - s * 0.8,
                 cx + s * 0.34, cy - s * 0.8, cx + s * 0.62, cy - s * 0.56, cx + s * 0.62, cy - s * 0.2,
                 cx + s * 0.62, cy + s * 0.1, cx + s * 0.32, cy + s * 0.25, cx + s * 0.3, cy + s * 0.55)))
    out.append(path(glass, fill=svg.rad(cx - s * 0.15, cy - s * 0.35, s, [(0, "#FFFBE0"), (0.6, "#FFE27A"),
                                                                         (1, "#F5B623")]),
                    stroke=INK, stroke_width=3, stroke_linejoin="round"))
    out.append(ellipse(cx - s * 0.26, cy - s * 0.42, s * 0.13, s * 0.2, fill=WHITE, fill_opacity=0.85))
    # The filament: two wires and a little coil between them.
    coil = [(cx - s * 0.18 + s * 0.36 * i / 24, cy + s * 0.02 - s * 0.07 * math.sin(i / 24 * 3 * 2 * math.pi))
            for i in range(25)]
    wire = [(cx - s * 0.14, cy + s * 0.52), (cx - s * 0.18, cy + s * 0.02)] + coil + [
        (cx + s * 0.14, cy + s * 0.52)]
    out.append(polyline(wire, fill="none", stroke="#D98A0B", stroke_width=2, stroke_linejoin="round",
                        stroke_linecap="round"))
    out.append(path(round_rect_d(cx - s * 0.33, cy + s * 0.52, s * 0.66, s * 0.36, s * 0.08),
                    fill=svg.vert(cy + s * 0.52, cy + s * 0.88, [(0, "#E7ECF3"), (1, "#9AA3B5")]),
                    stroke=INK, stroke_width=3, stroke_linejoin="round"))
    out.append(line(cx - s * 0.3, cy + s * 0.7, cx + s * 0.3, cy + s * 0.7, stroke=INK, stroke_width=2,
                    stroke_opacity=0.6))
    out.append(circle(cx, cy + s * 0.98, s * 0.12, fill=INK))
    return out


def make_tickets_panel():
    W, H = 180, 84
    svg = Svg(W, H)
    svg.add(dark_panel(svg, 36, 12, W - 5, H - 12))
    tx, ty, tw, th = 7, 22, 62, 42
    card = ticket_d(tx, ty, tw, th, 7, 7)
    cx, cy = tx + tw / 2, ty + th / 2
    t = rotate(-10, cx, cy)
    svg.add(group([path(card, fill=SHADOW, fill_opacity=0.3)], transform=translate(1, 4) + " " + t))
    svg.add(group([path(card, fill=svg.vert(ty, ty + th, [(0, "#FF7FA0"), (1, "#E8385F")]), stroke=INK,
                        stroke_width=3.5, stroke_linejoin="round"),
                   path(round_rect_d(tx + 8, ty + 6, tw - 16, th - 12, 4), fill="none", stroke=WHITE,
                        stroke_width=1.8, stroke_opacity=0.6),
                   rect(tx + 10, ty + 3.5, tw - 20, 3, rx=1.5, fill=WHITE, fill_opacity=0.5)], transform=t))
    svg.add(bulb(svg, cx + 2, cy - 5, 25))
    return svg


def make_infinity_mark():
    W, H = 70, 40
    svg = Svg(W, H)
    a, cx, cy = 27.5, 35, 20
    pts = []
    for i in range(120):
        t = 2 * math.pi * i / 120
        d = 1 + math.sin(t) ** 2
        pts.append((cx + a * math.cos(t) / d, cy + 1.25 * a * math.sin(t) * math.cos(t) / d))
    d = smooth_d(pts)
    kw = dict(fill="none", stroke_linejoin="round")
    svg.add(path(smooth_d([(x, y + 2.5) for x, y in pts]), stroke=SHADOW, stroke_opacity=0.35, stroke_width=11,
                 **kw))
    svg.add(path(d, stroke=INK, stroke_width=11.5, **kw))
    svg.add(path(d, stroke=svg.vert(6, 34, [(0, WHITE), (1, "#CFE3FF")]), stroke_width=6.5, **kw))
    return svg


# ---------------------------------------------------------------------------
# The cloud bank that parts over a newly opened world.


def make_new_world_cloud():
    W, H = 1080, 420
    svg = Svg(W, H)
    rng = random.Random(23)

    def row(y, rmin, rmax, jitter, start):
        out, x = [], start
        while x < W + 140:
            r = rng.uniform(rmin, rmax)
            out.append((x, y + rng.uniform(-jitter, jitter) + (r - rmin) * 0.3, r * rng.uniform(1.0, 1.15), r))
            x += r * rng.uniform(1.0, 1.3)
        return out

    # Lowest puffs first; each higher layer hangs in front of the one below it.
    # The banks meet in the middle of the screen before they part, so the bottom row
    # reaches as far down as the art allows (its soft rim included).
    rim = 12
    low = row(360, 44, 66, 6, -50)
    lift = max(0.0, max(cy + ry for cx, cy, rx, ry in low) + rim - (H - 3))
    low = [(cx, cy - lift, rx, ry) for cx, cy, rx, ry in low]
    layers = [
        (low, "#E2ECEF", "#C5D7E2", True),
        (row(262, 54, 84, 14, 20), "#ECF3F1", "#D3E1E7", False),
        (row(180, 50, 78, 12, -80), MAP_SKY, "#DCE8EA", False),
    ]
    for shapes, light, under, halo in layers:
        lowest = max(cy + ry for cx, cy, rx, ry in shapes)
        floor = min(cy for cx, cy, rx, ry in shapes)
        if halo:
            for grow, op in ((rim, 0.12), (rim * 0.65, 0.16), (rim * 0.35, 0.22), (rim * 0.15, 0.3)):
                grown = [(cx, cy, rx + grow, ry + grow) for cx, cy, rx, ry in shapes]
                svg.add(path(poly_d(bank_layer(grown, -30, W + 30, -30)), fill=WHITE, fill_opacity=op))
        svg.add(path(poly_d(bank_layer(shapes, -30, W + 30, -30)), fill=svg.vert(floor - 60, lowest, [
            (0, light), (0.7, mix(light, under, 0.5)), (1, under)])))
        # Each puff keeps a lit top, so its own shaded rim curls under it.
        inner = [(cx - rx * 0.05, cy - ry * 0.16, rx * 0.84, ry * 0.8) for cx, cy, rx, ry in shapes]
        inner_low = max(cy + ry for cx, cy, rx, ry in inner)
        top_col = MAP_SKY if light == MAP_SKY else lighter(light, 0.35)
        svg.add(path(poly_d(bank_layer(inner, -30, W + 30, -30)), fill=svg.vert(floor - 60, inner_low, [
            (0, top_col), (0.8, top_col), (1, light)])))
    # The game paints this colour above the bank: the art's top edge meets it exactly.
    svg.add(rect(-30, -30, W + 60, 160, fill=MAP_SKY))
    return svg


# ---------------------------------------------------------------------------


def sprites():
    out = {}
    for kind in ("normal", "mini_boss", "boss"):
        for frame in (LOCKED, FINISHED, ACTIVE):
            out["spr_level_button_%s_f%d" % (kind, frame)] = make_button(kind, frame)
    out["spr_level_glow_normal"] = make_glow(230, 75)
    out["spr_level_glow_mini_boss"] = make_glow(260, 85)
    out["spr_level_glow_boss"] = make_glow(320, 100)
    out["spr_level_front_glow"] = make_front_glow()
    out["spr_level_label_short"] = make_label(260, 104)
    out["spr_level_label_long"] = make_label(340, 104)
    out["spr_level_label_progress"] = make_label(170, 76)
    out["spr_top_panel"] = make_top_panel()
    for name, icon in (("spr_tab_single_player", "pin"), ("spr_tab_multi_player", "people")):
        out[name + "_f0"] = make_tab(icon, False)
        out[name + "_f1"] = make_tab(icon, True)
    out["spr_options_button"] = make_options_button()
    out["spr_cash_panel"] = make_cash_panel()
    out["spr_tickets_panel"] = make_tickets_panel()
    out["spr_infinity_mark"] = make_infinity_mark()
    out["spr_new_world_cloud"] = make_new_world_cloud()
    return out


# Sprites are centred unless listed here.
ORIGINS = [
    ("spr_top_panel", (540, 0)),  # hangs from the top of the screen
    ("spr_tab_single_player", (0, 0)),  # the tabs hang from their top-left corner
    ("spr_tab_multi_player", (0, 0)),
    ("spr_tickets_panel", (70, 42)),  # the infinity mark stands 20 units right of this point
    ("spr_infinity_mark", (0, 20)),  # placed by its left end
    ("spr_new_world_cloud", (540, 0)),  # hangs from the bank's edge; turned over for the lower bank
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "art")
    os.makedirs(out, exist_ok=True)
    for name, svg in sprites().items():
        write_svg(out, name, svg)
    write_origins(out, "map_ui.ini", ["Origins of the world-map sprites that do not hang from their centre."],
                  ORIGINS)


if __name__ == "__main__":
    main()
