#!/usr/bin/env python3
"""Draws Zelmora's account and social art as SVG files into assets/art/: the nick dialog
(panel, error strip, text field, cursor, back arrow, OK and cancel), the profile chooser
(title ribbon, card, gender tiles, portrait disc and ring, OK), the ranking (header, back
button, medals, the player's highlight, portrait discs and frames) and the invite-friends
panel (header, close button, row buttons, start button, photo disc and frame). It also
writes "social_ui.ini" with the origins of the sprites not placed by their centre.

The same narrow SVG subset as the other art scripts: plain shapes and paths, groups,
linear and radial gradients, presentation attributes; no text, <use>, clipping or masks.

Usage: python3 tools/art/social_ui.py [output-folder]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (  # noqa: E402
    BLUE, GREEN, ORANGE, PURPLE, RED, WHITE,
    Svg, circle, darker, ellipse, lighter, path, pill_d, rect, round_rect_d, star_points,
    polygon, write_sprite_set,
)

INK = "#1E1B33"
GOLD = "#F5B623"
GOLD_LIGHT = "#FFE68A"
GOLD_DARK = "#B57A00"
NAVY = "#204699"


def card(svg, x, y, w, h, r, top, bottom, ink=INK, stroke=6):
    """A raised rounded card: drop shadow, outlined body with a vertical gradient, gloss."""
    svg.add(path(round_rect_d(x + 3, y + 10, w - 6, h - 10, r), fill="#0B1233",
                 fill_opacity=0.3))
    svg.add(path(round_rect_d(x, y, w, h - 8, r), fill=svg.vert(y, y + h, [(0, top), (1, bottom)]),
                 stroke=ink, stroke_width=stroke))
    gh = min(60.0, (h - 8) * 0.35)
    svg.add(path(round_rect_d(x + r * 0.6, y + 7, w - 1.2 * r, gh, gh / 2),
                 fill=svg.vert(y + 7, y + 7 + gh, [(0, WHITE, 0.45), (1, WHITE, 0)])))


def pill_button(W, H, face, ink=INK):
    svg = Svg(W, H)
    svg.add(path(pill_d(3, 10, W - 6, H - 13), fill=darker(face[2], 0.35), stroke=ink,
                 stroke_width=5))
    svg.add(path(pill_d(3, 3, W - 6, H - 14),
                 fill=svg.vert(3, H - 11, [(0, face[0]), (0.5, face[1]), (1, face[2])]),
                 stroke=ink, stroke_width=5))
    svg.add(path(pill_d(W * 0.1, 9, W * 0.8, (H - 14) * 0.38),
                 fill=svg.vert(9, 9 + (H - 14) * 0.38, [(0, WHITE, 0.6), (1, WHITE, 0)])))
    svg.add(circle(W * 0.12, H * 0.32, 4, fill=WHITE, fill_opacity=0.8))
    return svg


YELLOW = ("#FFF6C4", "#FFE066", "#F6BE1E")
YELLOW_PRESSED = ("#FFE27A", "#FFC928", "#E39A00")
RED_FACE = ("#FF9C9C", RED, "#C83A3A")
GREEN_FACE = ("#7BE6A4", "#34C06E", GREEN)
BLUE_FACE = ("#8CBDFF", "#4A93F2", "#2466C8")
GREY_FACE = ("#C9D0DE", "#9AA4BA", "#7A849C")


def arrow_left(svg, c, s, colour=WHITE):
    pts = [(c - s * 0.45, c), (c - s * 0.02, c - s * 0.38), (c - s * 0.02, c - s * 0.15),
           (c + s * 0.42, c - s * 0.15), (c + s * 0.42, c + s * 0.15), (c - s * 0.02, c + s * 0.15),
           (c - s * 0.02, c + s * 0.38)]
    svg.add(polygon(pts, fill=colour, stroke=INK, stroke_width=4, stroke_linejoin="round"))


def round_icon_button(S, face, glyph):
    c = S / 2.0
    svg = Svg(S, S)
    svg.add(circle(c, c + 3, c - 3, fill=darker(face[2], 0.35)))
    svg.add(circle(c, c, c - 4, fill=svg.vert(0, S, [(0, GOLD_LIGHT), (1, GOLD)]), stroke=INK,
                   stroke_width=4))
    svg.add(circle(c, c, c - 12, fill=svg.vert(10, S - 10, [(0, face[0]), (0.55, face[1]),
                                                              (1, face[2])])))
    svg.add(ellipse(c, c - S * 0.2, S * 0.24, S * 0.11,
                    fill=svg.vert(c - S * 0.31, c - S * 0.09, [(0, WHITE, 0.55), (1, WHITE, 0)])))
    glyph(svg, c, S)
    return svg


def cross(svg, c, S):
    t = S * 0.09
    a = S * 0.2
    d = ("M%f %f L%f %f L%f %f L%f %f L%f %f L%f %f L%f %f L%f %f L%f %f L%f %f L%f %f L%f %f Z" % (
        c - a, c - a + t, c - a + t, c - a, c, c - t, c + a - t, c - a, c + a, c - a + t, c + t, c,
        c + a, c + a - t, c + a - t, c + a, c, c + t, c - a + t, c + a, c - a, c + a - t, c - t, c))
    svg.add(path(d, fill=WHITE, stroke=INK, stroke_width=4, stroke_linejoin="round"))


# ---------------------------------------------------------------------------
# The nick dialog.


def make_nick_panel():
    W, H = 580, 440
    svg = Svg(W, H)
    card(svg, 3, 3, W - 6, H - 3, 40, "#4E8FF5", "#3552C8")
    # A lighter inner tray under the field and the buttons.
    svg.add(path(round_rect_d(22, 130, W - 44, H - 160, 28), fill="#2A3F9E", fill_opacity=0.45))
    return svg


def make_error_strip():
    W, H = 700, 90
    svg = Svg(W, H)
    svg.add(path(pill_d(3, 8, W - 6, H - 11), fill="#7A1F1F", stroke=INK, stroke_width=5))
    svg.add(path(pill_d(3, 3, W - 6, H - 12),
                 fill=svg.vert(3, H - 9, [(0, "#FF8A7A"), (0.5, RED), (1, "#C03030")]),
                 stroke=INK, stroke_width=5))
    svg.add(path(pill_d(40, 9, W - 80, 24), fill=svg.vert(9, 33, [(0, WHITE, 0.45), (1, WHITE, 0)])))
    return svg


def make_text_box():
    W, H = 500, 100
    svg = Svg(W, H)
    svg.add(path(round_rect_d(3, 3, W - 6, H - 6, 26), fill=svg.vert(3, H - 3, [(0, "#EAF2FF"),
                                                                              (1, WHITE)]),
                 stroke=NAVY, stroke_width=5))
    svg.add(path(round_rect_d(12, 10, W - 24, 14, 7), fill="#C9DAF5", fill_opacity=0.6))
    return svg


def make_cursor():
    svg = Svg(10, 64)
    svg.add(rect(1, 1, 8, 62, rx=4, fill=NAVY))
    return svg


def make_back_arrow(S=90):
    return round_icon_button(S, ("#FFB13B", ORANGE, "#E66A00"), lambda s, c, S: arrow_left(s, c, S))


def make_close_button():
    return round_icon_button(90, RED_FACE, cross)


# ---------------------------------------------------------------------------
# The profile chooser.


def make_avatar_title():
    W, H = 900, 170
    svg = Svg(W, H)
    # Ribbon tails behind the band.
    for side in (0, 1):
        x0 = 0 if side == 0 else W - 130
        pts = [(x0 + (0 if side == 0 else 130), 50), (x0 + (130 if side == 0 else 0), 50),
               (x0 + (130 if side == 0 else 0), 150), (x0 + (0 if side == 0 else 130), 150),
               (x0 + (40 if side == 0 else 90), 100)]
        svg.add(polygon(pts, fill="#6A2FB0", stroke=INK, stroke_width=5, stroke_linejoin="round"))
    card(svg, 70, 8, W - 140, 150, 36, "#C48BFF", PURPLE)
    return svg


def make_avatar_card():
    W, H = 1000, 800
    svg = Svg(W, H)
    card(svg, 4, 4, W - 8, H - 4, 50, "#FFFFFF", "#E3ECFA", ink=NAVY)
    # A soft stage under the portraits.
    svg.add(ellipse(W / 2, 590, 420, 40, fill="#C8D8F2", fill_opacity=0.7))
    return svg


def person_icon(svg, cx, cy, s, hair, shirt, long_hair):
    if long_hair:
        svg.add(path("M%f %f Q%f %f %f %f L%f %f Q%f %f %f %f Z" % (
            cx - s * 0.42, cy + s * 0.35, cx - s * 0.5, cy - s * 0.55, cx, cy - s * 0.6,
            cx, cy - s * 0.6, cx + s * 0.5, cy - s * 0.55, cx + s * 0.42, cy + s * 0.35),
            fill=hair, stroke=INK, stroke_width=4))
    svg.add(path("M%f %f Q%f %f %f %f Q%f %f %f %f Z" % (
        cx - s * 0.62, cy + s * 0.95, cx - s * 0.6, cy + s * 0.3, cx, cy + s * 0.3,
        cx + s * 0.6, cy + s * 0.3, cx + s * 0.62, cy + s * 0.95),
        fill=shirt, stroke=INK, stroke_width=4))
    svg.add(circle(cx, cy - s * 0.12, s * 0.36, fill="#FFD9B8", stroke=INK, stroke_width=4))
    if not long_hair:
        svg.add(path("M%f %f Q%f %f %f %f Q%f %f %f %f Z" % (
            cx - s * 0.37, cy - s * 0.14, cx - s * 0.35, cy - s * 0.62, cx, cy - s * 0.56,
            cx + s * 0.4, cy - s * 0.6, cx + s * 0.37, cy - s * 0.14),
            fill=hair, stroke=INK, stroke_width=4))
    else:
        svg.add(path("M%f %f Q%f %f %f %f Q%f %f %f %f Z" % (
            cx - s * 0.36, cy - s * 0.1, cx - s * 0.2, cy - s * 0.6, cx + s * 0.36, cy - s * 0.2,
            cx + s * 0.2, cy - s * 0.58, cx - s * 0.36, cy - s * 0.1),
            fill=hair, stroke=INK, stroke_width=4))


def make_gender_tile(woman, active):
    W, H = 195, 200
    svg = Svg(W, H)
    if active:
        card(svg, 3, 3, W - 6, H - 3, 30, "#FFD36B", ORANGE)
    else:
        card(svg, 3, 3, W - 6, H - 3, 30, "#9FB6E0", "#5F7BB8")
    person_icon(svg, W / 2, 70, 62, "#6B3A1E" if woman else "#3B2A1A",
                "#F0609A" if woman else BLUE, woman)
    # The band the label stands on.
    svg.add(path(pill_d(14, 138, W - 28, 44), fill="#1E2A66", fill_opacity=0.35))
    return svg


def make_profile_bg():
    S = 256
    svg = Svg(S, S)
    svg.add(circle(S / 2, S / 2, S / 2 - 4, fill=svg.rad(S / 2, S * 0.4, S * 0.6,
                                                          [(0, "#FFFFFF"), (1, "#CFE0FA")])))
    return svg


def make_profile_ring(colour_top, colour_bottom, S=256, w=14):
    svg = Svg(S, S)
    c = S / 2.0
    svg.add(circle(c, c, c - w / 2 - 2, fill="none", stroke=INK, stroke_width=w + 6))
    svg.add(circle(c, c, c - w / 2 - 2, fill="none",
                   stroke=svg.vert(0, S, [(0, colour_top), (1, colour_bottom)]), stroke_width=w))
    svg.add(path("M%f %f A%f %f 0 0 1 %f %f" % (c - c * 0.6, c - c * 0.62, c * 0.86, c * 0.86,
                                                 c + c * 0.6, c - c * 0.62),
                 fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.7,
                 stroke_linecap="round"))
    return svg


def make_accept_button(pressed):
    return pill_button(360, 130, YELLOW_PRESSED if pressed else YELLOW)


# ---------------------------------------------------------------------------
# The ranking.


def make_ranking_header():
    W, H = 900, 130
    svg = Svg(W, H)
    card(svg, 3, 3, W - 6, H - 3, 40, "#FFC15C", "#E86A00")
    for x in (110, W - 110):
        svg.add(polygon(star_points(x, 58, 26, 11), fill=GOLD_LIGHT, stroke=INK, stroke_width=3,
                        stroke_linejoin="round"))
    return svg


def make_medal(place):
    W, H = 96, 104
    svg = Svg(W, H)
    ribbon = {1: BLUE, 2: GREEN, 3: PURPLE}[place]
    svg.add(polygon([(26, 0), (46, 0), (40, 46), (20, 46)], fill=ribbon, stroke=INK, stroke_width=3))
    svg.add(polygon([(50, 0), (70, 0), (76, 46), (56, 46)], fill=darker(ribbon, 0.2), stroke=INK,
                    stroke_width=3))
    metal = {1: (GOLD_LIGHT, GOLD, GOLD_DARK), 2: ("#FFFFFF", "#C9D2E2", "#8E9BB8"),
             3: ("#FFD0A0", "#D9894A", "#9A5020")}[place]
    svg.add(circle(48, 66, 34, fill=svg.vert(32, 100, [(0, metal[0]), (0.5, metal[1]), (1, metal[2])]),
                   stroke=INK, stroke_width=4))
    svg.add(circle(48, 66, 24, fill="none", stroke=metal[2], stroke_width=3))
    svg.add(polygon(star_points(48, 66, 15, 6.5), fill=metal[0], stroke=metal[2], stroke_width=2))
    return svg


def make_ranking_highlight():
    W, H = 900, 110
    svg = Svg(W, H)
    svg.add(path(round_rect_d(6, 6, W - 12, H - 12, 30),
                 fill=svg.vert(6, H - 6, [(0, "#FFF3C2"), (1, "#FFD86B")]), stroke=ORANGE,
                 stroke_width=5))
    return svg


def make_portrait_disc(S=128):
    svg = Svg(S, S)
    svg.add(circle(S / 2, S / 2, S / 2 - 2, fill=svg.rad(S / 2, S * 0.4, S * 0.6,
                                                          [(0, "#FFFFFF"), (1, "#BFD3F5")])))
    return svg


# ---------------------------------------------------------------------------
# The invite-friends panel.


def make_invite_header():
    W, H = 900, 130
    svg = Svg(W, H)
    card(svg, 3, 3, W - 6, H - 3, 40, "#6FA2FF", "#3A5BD0")
    return svg


def make_row_button(kind):
    S = 90
    face = {"add": GREEN_FACE, "selected": BLUE_FACE, "inactive": GREY_FACE}[kind]

    def glyph(svg, c, S):
        if kind == "add":
            t, a = S * 0.09, S * 0.24
            svg.add(path("M%f %f H%f V%f H%f V%f H%f V%f H%f V%f H%f V%f Z" % (
                c - t, c - a, c + t, c - t, c + a, c + t, c + t, c + a, c - t, c + t, c - a, c - t),
                fill=WHITE, stroke=INK, stroke_width=4, stroke_linejoin="round"))
        elif kind == "selected":
            svg.add(path("M%f %f L%f %f L%f %f L%f %f L%f %f L%f %f Z" % (
                c - S * 0.25, c, c - S * 0.15, c - S * 0.1, c - S * 0.05, c + S * 0.02,
                c + S * 0.2, c - S * 0.22, c + S * 0.29, c - S * 0.12, c - S * 0.05, c + S * 0.23),
                fill=WHITE, stroke=INK, stroke_width=4, stroke_linejoin="round"))
        else:
            svg.add(rect(c - S * 0.22, c - S * 0.07, S * 0.44, S * 0.14, rx=5, fill=WHITE,
                         stroke=INK, stroke_width=4))
    return round_icon_button(S, face, glyph)


def make_start_button(grey):
    return pill_button(360, 120, GREY_FACE if grey else GREEN_FACE)


def make_photo_mask():
    S = 85
    svg = Svg(S, S)
    svg.add(circle(S / 2, S / 2, S / 2 - 1, fill=WHITE))
    return svg


def sprites():
    return [
        ("spr_nick_panel", make_nick_panel()),
        ("spr_nick_error_strip", make_error_strip()),
        ("spr_nick_text_box", make_text_box()),
        ("spr_text_cursor", make_cursor()),
        ("spr_dialog_back_arrow", make_back_arrow(60)),
        ("spr_dialog_ok_button", pill_button(250, 100, YELLOW)),
        ("spr_dialog_cancel_button", pill_button(250, 100, RED_FACE)),
        ("spr_avatar_title", make_avatar_title()),
        ("spr_avatar_card", make_avatar_card()),
        ("spr_gender_woman", make_gender_tile(True, False)),
        ("spr_gender_woman_active", make_gender_tile(True, True)),
        ("spr_gender_man", make_gender_tile(False, False)),
        ("spr_gender_man_active", make_gender_tile(False, True)),
        ("spr_profile_disc_bg", make_profile_bg()),
        ("spr_profile_ring", make_profile_ring(GOLD_LIGHT, GOLD_DARK)),
        ("spr_accept_profile_button", make_accept_button(False)),
        ("spr_accept_profile_button_pressed", make_accept_button(True)),
        ("spr_ranking_header", make_ranking_header()),
        ("spr_ranking_back_button", make_back_arrow(80)),
        ("spr_medal_1", make_medal(1)),
        ("spr_medal_2", make_medal(2)),
        ("spr_medal_3", make_medal(3)),
        ("spr_ranking_highlight", make_ranking_highlight()),
        ("spr_ranking_portrait_bg", make_portrait_disc(96)),
        ("spr_ranking_frame", make_profile_ring("#8FB8F5", NAVY, 104, 7)),
        ("spr_ranking_frame_own", make_profile_ring(GOLD_LIGHT, ORANGE, 104, 9)),
        ("spr_invite_header", make_invite_header()),
        ("spr_invite_close_button", make_close_button()),
        ("spr_friend_add", make_row_button("add")),
        ("spr_friend_selected", make_row_button("selected")),
        ("spr_friend_inactive", make_row_button("inactive")),
        ("spr_invite_start_button", make_start_button(False)),
        ("spr_invite_start_button_grey", make_start_button(True)),
        ("spr_friend_photo_mask", make_photo_mask()),
        ("spr_friend_photo_frame", make_profile_ring("#8FB8F5", NAVY, 85, 5)),
    ]


# Placed by their top-left corner (the chooser's layout) or top centre (headers, card).
ORIGINS = [
    ("spr_gender_woman", (0, 0)), ("spr_gender_woman_active", (0, 0)),
    ("spr_gender_man", (0, 0)), ("spr_gender_man_active", (0, 0)),
    ("spr_accept_profile_button", (0, 0)), ("spr_accept_profile_button_pressed", (0, 0)),
    ("spr_avatar_card", (500, 0)),
    ("spr_ranking_header", (450, 0)),
    ("spr_invite_header", (450, 0)),
    ("spr_ranking_highlight", (450, 0)),
]


def main():
    write_sprite_set(sprites(), "social_ui.ini",
                     ["The chooser's gender tiles and OK are placed by their top-left corner; the",
                      "headers, the chooser's card and the ranking's highlight by their top centre;",
                      "every other social sprite keeps its centre."], ORIGINS)


if __name__ == "__main__":
    main()
