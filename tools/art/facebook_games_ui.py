#!/usr/bin/env python3
"""Draws the art of Zelmora's Facebook games screen as SVG files into assets/art/: the
games list's row (two frames: the player's move, a friend's move), the seat-coloured
rings around the players' photos, the add-game button (normal and with a full list), and
the time-out popup (its card, its two characters and its OK button). It also writes
"facebook_games_ui.ini" with the origins of the sprites not placed by their centre.

The same narrow SVG subset as the other art scripts: plain shapes and paths, groups,
linear and radial gradients, presentation attributes; no text, <use>, clipping or masks.
The buttons share the multiplayer menu's rim and faces, so the screen matches the menu.

Usage: python3 tools/art/facebook_games_ui.py [output-folder]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (  # noqa: E402
    WHITE, YELLOW,
    Svg, box_shadow, circle, darker, ellipse, lighter, line, num, path, polygon, rect,
    soft_shadow, twinkle, write_sprite_set,
)
from multiplayer_ui import (  # noqa: E402
    DIM_FACE, DIM_RIM, GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_RIM, GREEN_FACE, INK, SEATS, SKIN,
    SKIN_SHADE, rim_button,
)

# ---------------------------------------------------------------------------
# The games list's row: 1040 x 150 (the list is the view's width less 40), its card
# 132 tall over an 18-unit drop. The photos stand in the tray on the left; the game
# writes whose move it is, and the time left, centred on the plate at x 875.

ROW_W, ROW_H, ROW_DROP = 1040, 150, 18
TRAY_X, TRAY_W = 12, 346
PLATE_CX, PLATE_W = 875, 300

OWN_MOVE = {"rim": (GOLD_LIGHT, GOLD, GOLD_DARK), "face": ("#FFD36B", "#FFB02E", "#F08A00"),
            "ink": "#6A3B00", "plate": "#B35A00"}
FRIENDS_MOVE = {"rim": ("#CFE2FF", "#8FB5F0", "#4F7CCB"), "face": ("#5E8EE6", "#3D6CD0", "#2A4FA8"),
                "ink": "#14265E", "plate": "#10235E"}


def make_row(look):
    svg = Svg(ROW_W, ROW_H)
    m = 3
    h = ROW_H - ROW_DROP
    r = 34
    svg.add(box_shadow(m + 4, m + 10, ROW_W - 2 * m - 8, h, r, 0.9))
    # The card's thickness, then its rim and face.
    svg.add(rect(m, m + 8, ROW_W - 2 * m, h - 2 * m, rx=r, fill=darker(look["face"][2], 0.3),
                 stroke=look["ink"], stroke_width=5))
    svg.add(rect(m, m, ROW_W - 2 * m, h - 2 * m, rx=r,
                 fill=svg.vert(m, h, [(0, look["rim"][0]), (0.5, look["rim"][1]),
                                      (1, look["rim"][2])]),
                 stroke=look["ink"], stroke_width=5))
    fx, fy, fw, fh = m + 8, m + 8, ROW_W - 2 * m - 16, h - 2 * m - 16
    svg.add(rect(fx, fy, fw, fh, rx=r - 8,
                 fill=svg.vert(fy, fy + fh, [(0, look["face"][0]), (0.45, look["face"][1]),
                                             (1, look["face"][2])])))
    gl = fh * 0.4
    svg.add(rect(fx + 24, fy + 3, fw - 48, gl, rx=gl / 2,
                 fill=svg.vert(fy + 3, fy + 3 + gl, [(0, WHITE, 0.42), (1, WHITE, 0)])))
    # The photo tray: a soft inset the photos sit in.
    ty, th = fy + 6, fh - 12
    svg.add(rect(TRAY_X + 6, ty, TRAY_W, th, rx=th / 2, fill=darker(look["face"][2], 0.35),
                 fill_opacity=0.35))
    svg.add(rect(TRAY_X + 6, ty + th * 0.55, TRAY_W, th * 0.45, rx=th * 0.22,
                 fill=WHITE, fill_opacity=0.08))
    # The text plate on the right.
    px = PLATE_CX - PLATE_W / 2
    svg.add(rect(px, ty, PLATE_W, th, rx=th / 2, fill=look["plate"], fill_opacity=0.4))
    svg.add(line(px + th / 2, ty + 2, px + PLATE_W - th / 2, ty + 2, stroke=WHITE,
                 stroke_width=1.5, stroke_opacity=0.35, stroke_linecap="round"))
    # A few twinkles between tray and plate, where no text or photo goes.
    for x, y, s in ((420, 40, 8), (520, 92, 6), (640, 46, 7), (585, 60, 3.5)):
        svg.add(twinkle(x, y, s, 0.75))
    svg.add(path("M%s %s L%s %s" % (num(m + r), num(m + 2.5), num(ROW_W - m - r), num(m + 2.5)),
                 fill="none", stroke=WHITE, stroke_width=2, stroke_opacity=0.7,
                 stroke_linecap="round"))
    return svg


# ---------------------------------------------------------------------------
# The ring around a player's photo, in the colour of the player's seat: a full disc (the
# white shows where a photo is missing); the photo is drawn over its middle, radius 40.

RING = 100


def make_photo_ring(colour):
    svg = Svg(RING, RING)
    c = RING / 2
    svg.add(circle(c, c + 2, c - 1.5, fill="#0B1233", fill_opacity=0.3))
    svg.add(circle(c, c, c - 2, fill=svg.vert(0, RING, [(0, lighter(colour, 0.35)), (0.55, colour),
                                                        (1, darker(colour, 0.25))]),
                   stroke=darker(colour, 0.45), stroke_width=2.5))
    svg.add(circle(c, c, 43, fill=WHITE))
    svg.add(circle(c, c, 40.5, fill="#E4EAF5"))
    svg.add(path("M%s %s A%s %s 0 0 1 %s %s" % tuple(num(v) for v in (
        c - 40, c - 16, 43, 43, c - 16, c - 40)), fill="none", stroke=WHITE, stroke_width=3,
        stroke_opacity=0.8, stroke_linecap="round"))
    return svg


# ---------------------------------------------------------------------------
# The add-game button: 450 x 110, the label left of a round plus badge (centred 150 right
# of the button's centre); with a full list it goes dim and its badge shows a lock.

ADD_W, ADD_H = 450, 110
BADGE_CX = ADD_W / 2 + 150


def plus_badge(svg, cx, cy, full):
    svg.add(circle(cx, cy + 2, 33, fill="#0B1233", fill_opacity=0.25))
    rim = DIM_RIM if full else GOLD_RIM
    svg.add(circle(cx, cy, 32, fill=svg.vert(cy - 32, cy + 32, [(0, rim[0]), (1, rim[2])]),
                   stroke=INK, stroke_width=3.5))
    svg.add(circle(cx, cy, 25, fill=svg.rad(cx - 6, cy - 8, 34, [(0, WHITE), (1, "#E6ECF6")])))
    colour = "#8A94AC" if full else "#27A35A"
    if full:
        # A small padlock: the list holds all the games it can.
        svg.add(path("M%s %s A9 9 0 0 1 %s %s L%s %s" % tuple(num(v) for v in (
            cx - 8, cy - 2, cx + 8, cy - 4, cx + 8, cy - 2)), fill="none", stroke=colour,
            stroke_width=4.5, stroke_linecap="round"))
        svg.add(path("M%s %s L%s %s" % (num(cx - 8), num(cy - 2), num(cx - 8), num(cy - 6)),
                     fill="none", stroke=colour, stroke_width=4.5, stroke_linecap="round"))
        svg.add(rect(cx - 13, cy - 3, 26, 19, rx=4, fill=colour))
        svg.add(circle(cx, cy + 6, 3, fill=WHITE))
    else:
        arm, half = 15, 5
        pts = [(cx - half, cy - arm), (cx + half, cy - arm), (cx + half, cy - half),
               (cx + arm, cy - half), (cx + arm, cy + half), (cx + half, cy + half),
               (cx + half, cy + arm), (cx - half, cy + arm), (cx - half, cy + half),
               (cx - arm, cy + half), (cx - arm, cy - half), (cx - half, cy - half)]
        svg.add(polygon(pts, fill=colour, stroke=darker(colour, 0.3), stroke_width=1.5,
                        stroke_linejoin="round"))
    svg.add(ellipse(cx - 9, cy - 16, 9, 4, fill=WHITE, fill_opacity=0.6))


def make_add_game_button(full):
    svg = Svg(ADD_W, ADD_H)
    if full:
        rim_button(svg, ADD_W, ADD_H, DIM_FACE, DIM_RIM, ink="#3A4468", r=42, sparkles=False)
    else:
        # No twinkles: the label starts where the face would show one.
        rim_button(svg, ADD_W, ADD_H, GREEN_FACE, GOLD_RIM, r=42, sparkles=False)
    plus_badge(svg, BADGE_CX, (ADD_H - 7) / 2.0, full)
    return svg


# ---------------------------------------------------------------------------
# The time-out popup: a 520 x 340 card; a character stands at its lower-left corner
# (placed by its top-left corner, 150 x 210) beside the OK button; the game writes the
# two lines of text across the card's upper half.

POP_W, POP_H = 520, 340
CHAR_W, CHAR_H = 150, 210


def make_popup_card():
    svg = Svg(POP_W, POP_H)
    m = 4
    r = 40
    svg.add(box_shadow(m + 4, m + 10, POP_W - 2 * m - 8, POP_H - 2 * m - 10, r, 1.0))
    svg.add(rect(m, m, POP_W - 2 * m, POP_H - 2 * m - 6, rx=r,
                 fill=svg.vert(m, POP_H, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]),
                 stroke=INK, stroke_width=5))
    i = m + 10
    svg.add(rect(i, i, POP_W - 2 * i, POP_H - 2 * i - 6, rx=r - 10,
                 fill=svg.vert(i, POP_H - i, [(0, "#3E6FD8"), (0.6, "#2B50B4"), (1, "#1C3587")])))
    svg.add(rect(i + 20, i + 4, POP_W - 2 * i - 40, 70, rx=35,
                 fill=svg.vert(i + 4, i + 74, [(0, WHITE, 0.3), (1, WHITE, 0)])))
    for x, y, s in ((44, 44, 8), (POP_W - 48, 52, 7), (POP_W - 40, POP_H - 60, 6),
                    (POP_W - 90, 34, 4)):
        svg.add(twinkle(x, y, s, 0.8))
    return svg


def figure(svg, shirt, hair, long_hair):
    """A standing figure from the waist up, seen a little from the side, 150 x 210."""
    cx = 70
    svg.add(soft_shadow(cx, CHAR_H - 8, 55, 9, 0.8))
    # Body and arms.
    body = ("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        cx - 50, CHAR_H - 8, cx - 52, 150, cx - 40, 118, cx, 116, cx + 4, 116,
        cx + 44, 118, cx + 56, 150, cx + 52, CHAR_H - 8)))
    if long_hair:
        svg.add(path("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % tuple(
            num(v) for v in (cx - 36, 120, cx - 44, 40, cx, 34, cx + 44, 40, cx + 38, 120,
                             cx + 20, 128, cx, 130, cx - 20, 128)), fill=hair, stroke=INK,
            stroke_width=3.5, stroke_linejoin="round"))
    svg.add(path(body, fill=svg.vert(116, CHAR_H, [(0, lighter(shirt, 0.25)), (1, shirt)]),
                 stroke=INK, stroke_width=3.5, stroke_linejoin="round"))
    svg.add(rect(cx - 10, 100, 20, 22, rx=7, fill=SKIN_SHADE, stroke=INK, stroke_width=3))
    # Head.
    hy = 78
    svg.add(circle(cx, hy, 34, fill=SKIN, stroke=INK, stroke_width=3.5))
    cap = ("M%s %s A%s %s 0 0 1 %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        cx - 34, hy - 4, 34.5, 34.5, cx + 34, hy - 4, cx + 22, hy - 22, cx, hy - 18,
        cx - 16, hy - 24, cx - 34, hy - 4)))
    svg.add(path(cap, fill=hair, stroke=INK, stroke_width=3.5, stroke_linejoin="round"))
    # Eyebrows raised: the time ran out.
    for dx in (-1, 1):
        svg.add(circle(cx + dx * 12, hy + 6, 4, fill=INK))
        svg.add(path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (
            cx + dx * 6, hy - 6, cx + dx * 12, hy - 11, cx + dx * 18, hy - 7)), fill="none",
            stroke=INK, stroke_width=2.5, stroke_linecap="round"))
        svg.add(circle(cx + dx * 21, hy + 16, 5, fill="#FF8F8F", fill_opacity=0.5))
    svg.add(ellipse(cx, hy + 20, 6, 7, fill="#8A3B3B", stroke=INK, stroke_width=2))


def hourglass(svg, cx, cy, s):
    w, h = 22 * s, 34 * s
    svg.add(rect(cx - w - 3, cy - h - 6, 2 * w + 6, 7, rx=3, fill="#A0622D", stroke=INK,
                 stroke_width=2.5))
    svg.add(rect(cx - w - 3, cy + h - 1, 2 * w + 6, 7, rx=3, fill="#A0622D", stroke=INK,
                 stroke_width=2.5))
    glass = ("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z"
             % tuple(num(v) for v in (cx - w, cy - h, cx + w, cy - h, cx + w, cy - h * 0.3,
                                      cx + 4, cy, cx + w, cy + h * 0.3, cx + w, cy + h,
                                      cx - w, cy + h, cx - w, cy + h * 0.3, cx - 4, cy,
                                      cx - w, cy - h * 0.3, cx - w, cy - h)))
    svg.add(path(glass, fill="#E8F6FF", fill_opacity=0.9, stroke=INK, stroke_width=2.5,
                 stroke_linejoin="round"))
    # All the sand has run down.
    svg.add(path("M%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        cx - w + 3, cy + h - 1, cx, cy + h * 0.25, cx + w - 3, cy + h - 1)), fill=YELLOW,
        stroke="#B98A1A", stroke_width=1.5))
    svg.add(line(cx - w * 0.5, cy - h * 0.8, cx - w * 0.5, cy - h * 0.4, stroke=WHITE,
                 stroke_width=3, stroke_opacity=0.8, stroke_linecap="round"))


def alarm_clock(svg, cx, cy, r):
    for dx in (-1, 1):
        svg.add(circle(cx + dx * r * 0.7, cy - r * 0.82, r * 0.32, fill="#FF6B6B", stroke=INK,
                       stroke_width=2.5))
    svg.add(circle(cx, cy, r, fill="#FF6B6B", stroke=INK, stroke_width=3))
    svg.add(circle(cx, cy, r * 0.78, fill=WHITE, stroke=INK, stroke_width=2))
    svg.add(line(cx, cy, cx, cy - r * 0.55, stroke=INK, stroke_width=3.5, stroke_linecap="round"))
    svg.add(line(cx, cy, cx + r * 0.4, cy, stroke=INK, stroke_width=3.5, stroke_linecap="round"))
    svg.add(circle(cx, cy, 3, fill=INK))
    for dx in (-1, 1):
        svg.add(line(cx + dx * r * 0.6, cy + r * 0.75, cx + dx * r * 0.85, cy + r * 1.05,
                     stroke=INK, stroke_width=3.5, stroke_linecap="round"))


def make_character(which):
    svg = Svg(CHAR_W, CHAR_H)
    if which == 1:
        figure(svg, SEATS[3], "#5A3A22", True)
        hourglass(svg, 112, 150, 1.0)
        svg.add(circle(96, 178, 9, fill=SKIN, stroke=INK, stroke_width=2.5))
    else:
        figure(svg, SEATS[1], "#2D2D3F", False)
        alarm_clock(svg, 112, 152, 26)
        svg.add(circle(94, 182, 9, fill=SKIN, stroke=INK, stroke_width=2.5))
    for x, y, s in ((128, 20, 7), (18, 40, 5)):
        svg.add(twinkle(x, y, s, 0.9))
    return svg


def make_ok_button():
    svg = Svg(200, 80)
    rim_button(svg, 200, 80, GREEN_FACE, GOLD_RIM, r=32, rim_w=7)
    return svg


def sprites():
    out = [
        ("spr_fb_game_row_f0", make_row(OWN_MOVE)),
        ("spr_fb_game_row_f1", make_row(FRIENDS_MOVE)),
    ]
    for i, colour in enumerate(SEATS):
        out.append(("spr_fb_photo_ring_%d" % i, make_photo_ring(colour)))
    out += [
        ("spr_fb_add_game_button", make_add_game_button(False)),
        ("spr_fb_add_game_button_full", make_add_game_button(True)),
        ("spr_TimeOutPopUpBackground", make_popup_card()),
        ("spr_TimeOutPopUpCharacter1", make_character(1)),
        ("spr_TimeOutPopUpCharacter2", make_character(2)),
        ("spr_TimeOutOkButton", make_ok_button()),
    ]
    return out


# Placed by their top-left corner: the row (at the row's corner) and the characters.
TOP_LEFT = ["spr_fb_game_row", "spr_TimeOutPopUpCharacter1", "spr_TimeOutPopUpCharacter2"]


def main():
    write_sprite_set(sprites(), "facebook_games_ui.ini",
                     ["The games list's row and the time-out popup's characters are placed by",
                      "their top-left corner; every other sprite of the Facebook games screen",
                      "keeps its centre."], [(name, (0, 0)) for name in TOP_LEFT])


if __name__ == "__main__":
    main()
