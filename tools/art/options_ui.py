#!/usr/bin/env python3
"""Draws Zelmora's options, rate-app, contest and privacy art as SVG files into assets/art/.

Written: the options panel with its back button, switch track, knobs and icons, the rate and
privacy entries, the five frames of the options banner; the rate-app panels (Polish art and
the translated panel's background and per-language buttons) with the mascot; the partner
contest panel's three parts and its buttons; the privacy-consent panel with its logo,
separator, scroll thumb and buttons; the privacy sub-panel, its buttons, the close mark and
the confirmation tick; and "options_ui.ini" with the origins of the sprites that do not
hang from their centre.

The game writes every text itself, so the art carries no lettering.

Usage: python3 tools/art/options_ui.py [output-folder]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (BLUE, GREEN, ORANGE, PURPLE, RED, SHADOW, WHITE, YELLOW, Svg, box_shadow, circle,  # noqa: E402
                    darker, ellipse, lighter, path, poly_d, rect, round_rect_d, star_points, write_origins,
                    write_svg)

INK = "#2E385C"
CREAM = "#FFFBEF"
NAVY_PANEL = ("#3A5BB8", "#22397E")
LANGS = ("pl", "pt", "hr", "ru")


def panel(w, h, top, bottom, r=48, ow=7):
    """A rounded, outlined panel with a soft gradient and a gloss band."""
    svg = Svg(w, h)
    m = 10
    svg.add(box_shadow(m, m + 6, w - 2 * m, h - 2 * m - 6, r))
    svg.add(path(round_rect_d(m, m, w - 2 * m, h - 2 * m - 6, r), fill=INK))
    svg.add(path(round_rect_d(m + ow, m + ow, w - 2 * (m + ow), h - 2 * (m + ow) - 6, r - ow),
                 fill=svg.vert(m, h - m, [(0, top), (1, bottom)])))
    svg.add(path(round_rect_d(m + ow + 14, m + ow + 10, w - 2 * (m + ow + 14), 40, 20), fill=WHITE,
                 fill_opacity=0.16))
    return svg


def button(w, h, colour, pressed=False, icon=None):
    """A bold pill button; pressed it sits lower and darker."""
    svg = Svg(w, h)
    top, bottom = (lighter(colour, 0.35), darker(colour, 0.15))
    if pressed:
        top, bottom = darker(colour, 0.1), darker(colour, 0.35)
    dy = 4 if pressed else 0
    r = (h - 16) / 2
    svg.add(path(round_rect_d(4, 10, w - 8, h - 14, r), fill=SHADOW, fill_opacity=0.3))
    svg.add(path(round_rect_d(4, 4 + dy, w - 8, h - 14, r), fill=INK))
    svg.add(path(round_rect_d(10, 10 + dy, w - 20, h - 26, r - 6), fill=svg.vert(10, h - 16, [(0, top), (1, bottom)])))
    svg.add(path(round_rect_d(24, 16 + dy, w - 48, (h - 26) * 0.32, (h - 26) * 0.16), fill=WHITE, fill_opacity=0.25))
    if icon:
        svg.add(icon(w / 2, h / 2 - 4 + dy, (h - 26) * 0.32))
    return svg


def star_icon(cx, cy, r):
    return [path(poly_d(star_points(cx, cy, r, r * 0.45)), fill=YELLOW, stroke=INK, stroke_width=5,
                 stroke_linejoin="round")]


def cross_icon(cx, cy, r):
    d = r * 0.7
    return [path("M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f" % (cx - d, cy - d, cx + d, cy + d, cx + d, cy - d,
                                                             cx - d, cy + d),
                 fill="none", stroke=WHITE, stroke_width=r * 0.42, stroke_linecap="round")]


def tick_icon(cx, cy, r, colour=WHITE):
    return [path("M%.1f %.1f L%.1f %.1f L%.1f %.1f" % (cx - r * 0.8, cy, cx - r * 0.2, cy + r * 0.6, cx + r * 0.9,
                                                    cy - r * 0.6),
                 fill="none", stroke=colour, stroke_width=r * 0.4, stroke_linecap="round", stroke_linejoin="round")]


def round_icon(size, colour, icon):
    svg = Svg(size, size)
    c = size / 2
    svg.add(circle(c, c + 3, c - 4, fill=SHADOW, fill_opacity=0.3))
    svg.add(circle(c, c, c - 4, fill=INK))
    svg.add(circle(c, c, c - 10, fill=svg.vert(0, size, [(0, lighter(colour, 0.35)), (1, darker(colour, 0.15))])))
    svg.add(icon(c, c, c * 0.45))
    return svg


def back_icon(cx, cy, r):
    return [path("M%.1f %.1f L%.1f %.1f L%.1f %.1f" % (cx + r * 0.4, cy - r, cx - r * 0.6, cy, cx + r * 0.4, cy + r),
                 fill="none", stroke=WHITE, stroke_width=r * 0.5, stroke_linecap="round", stroke_linejoin="round")]


def speaker_icon(cx, cy, r):
    body = [(cx - r, cy - r * 0.4), (cx - r * 0.4, cy - r * 0.4), (cx + r * 0.3, cy - r), (cx + r * 0.3, cy + r),
            (cx - r * 0.4, cy + r * 0.4), (cx - r, cy + r * 0.4)]
    return [path(poly_d(body), fill=WHITE, stroke=INK, stroke_width=4, stroke_linejoin="round"),
            path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx + r * 0.6, cy - r * 0.5, cx + r * 1.0, cy, cx + r * 0.6,
                                                      cy + r * 0.5),
                 fill="none", stroke=WHITE, stroke_width=r * 0.2, stroke_linecap="round")]


def note_icon(cx, cy, r):
    return [ellipse(cx - r * 0.45, cy + r * 0.6, r * 0.38, r * 0.3, fill=WHITE, stroke=INK, stroke_width=3),
            ellipse(cx + r * 0.55, cy + r * 0.4, r * 0.38, r * 0.3, fill=WHITE, stroke=INK, stroke_width=3),
            path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f" % (cx - r * 0.1, cy + r * 0.6, cx - r * 0.1, cy - r,
                                                               cx + r * 0.9, cy - r * 1.2, cx + r * 0.9, cy + r * 0.4),
                 fill="none", stroke=WHITE, stroke_width=r * 0.2, stroke_linejoin="round")]


def knob(colour):
    svg = Svg(110, 110)
    svg.add(circle(55, 59, 48, fill=SHADOW, fill_opacity=0.3))
    svg.add(circle(55, 55, 48, fill=INK))
    svg.add(circle(55, 55, 41, fill=svg.vert(14, 96, [(0, lighter(colour, 0.4)), (1, darker(colour, 0.15))])))
    svg.add(ellipse(55, 36, 24, 12, fill=WHITE, fill_opacity=0.35))
    return svg


def switch_track():
    svg = Svg(250, 110)
    svg.add(path(round_rect_d(2, 8, 246, 100, 50), fill=SHADOW, fill_opacity=0.25))
    svg.add(path(round_rect_d(2, 2, 246, 104, 52), fill=INK))
    svg.add(path(round_rect_d(9, 9, 232, 90, 45), fill=svg.vert(9, 99, [(0, "#C9D3E8"), (1, "#EEF2FA")])))
    return svg


def banner(frame):
    """Frames 0-1, 2-3 and 4 promote three products of ours: a jigsaw, a card game, a quiz."""
    colours = [(BLUE, ORANGE), (BLUE, YELLOW), (GREEN, PURPLE), (GREEN, RED), (PURPLE, YELLOW)]
    back, accent = colours[frame]
    svg = Svg(900, 260)
    svg.add(box_shadow(6, 10, 888, 240, 36))
    svg.add(path(round_rect_d(6, 6, 888, 240, 36), fill=INK))
    svg.add(path(round_rect_d(13, 13, 874, 226, 30), fill=svg.vert(13, 239, [(0, lighter(back, 0.3)),
                                                                            (1, darker(back, 0.2))])))
    for i in range(5):
        svg.add(circle(120 + i * 170, 60 + (i % 2) * 120, 34 + (i * 7) % 20, fill=WHITE, fill_opacity=0.12))
    if frame < 2:  # a jigsaw piece
        svg.add(path(round_rect_d(330, 60, 140, 140, 20), fill=accent, stroke=INK, stroke_width=7))
        svg.add(circle(470, 130, 30, fill=accent, stroke=INK, stroke_width=7))
        svg.add(circle(400, 60, 30, fill=accent, stroke=INK, stroke_width=7))
        svg.add(rect(340, 70, 120, 120, fill=accent))
    elif frame < 4:  # two playing cards
        for dx, rot in ((-50, -12), (40, 10)):
            svg.add(path(round_rect_d(390 + dx, 50, 120, 170, 16), fill=WHITE, stroke=INK, stroke_width=7,
                         transform="rotate(%d %d 135)" % (rot, 450 + dx)))
        svg.add(circle(490, 135, 26, fill=accent, stroke=INK, stroke_width=5))
    else:  # a quiz bubble with a question mark made of shapes
        svg.add(ellipse(450, 125, 120, 85, fill=WHITE, stroke=INK, stroke_width=7))
        svg.add(path("M420 100 Q420 70 450 70 Q480 70 480 100 Q480 120 450 130 L450 145", fill="none", stroke=accent,
                     stroke_width=16, stroke_linecap="round"))
        svg.add(circle(450, 172, 10, fill=accent))
    svg.add(star_icon(760, 130, 50))
    svg.add(star_icon(140, 130, 40))
    return svg


def mascot():
    """A cheerful wheel with a face, holding up a star."""
    svg = Svg(300, 340)
    svg.w, svg.h = 150, 170
    svg.body.append('<g transform="scale(0.5)">')
    svg.add(ellipse(150, 325, 110, 14, fill=SHADOW, fill_opacity=0.25))
    svg.add(circle(150, 190, 120, fill=INK))
    cols = [BLUE, ORANGE, GREEN, PURPLE, YELLOW, RED]
    import math
    for i in range(6):
        a0, a1 = math.radians(i * 60), math.radians(i * 60 + 60)
        svg.add(path("M150 190 L%.1f %.1f A112 112 0 0 1 %.1f %.1f Z" % (
            150 + 112 * math.cos(a0), 190 + 112 * math.sin(a0), 150 + 112 * math.cos(a1), 190 + 112 * math.sin(a1)),
            fill=cols[i]))
    svg.add(circle(150, 190, 60, fill=CREAM, stroke=INK, stroke_width=6))
    svg.add(circle(130, 180, 8, fill=INK))
    svg.add(circle(170, 180, 8, fill=INK))
    svg.add(path("M125 205 Q150 230 175 205", fill="none", stroke=INK, stroke_width=6, stroke_linecap="round"))
    svg.add(star_icon(250, 60, 45))
    svg.body.append("</g>")
    return svg


def rodo_logo():
    svg = Svg(140, 160)
    shield = "M70 8 L130 30 L126 90 Q110 140 70 154 Q30 140 14 90 L10 30 Z"
    svg.add(path(shield, fill=INK))
    svg.add(path("M70 20 L118 38 L115 88 Q102 128 70 140 Q38 128 25 88 L22 38 Z",
                 fill=svg.vert(20, 140, [(0, "#7FC0FF"), (1, BLUE)])))
    svg.add(tick_icon(70, 82, 34))
    return svg


def separator():
    svg = Svg(820, 12)
    svg.add(path(round_rect_d(0, 2, 820, 8, 4), fill=WHITE, fill_opacity=0.5))
    return svg


def thumb():
    svg = Svg(26, 90)
    svg.add(path(round_rect_d(1, 1, 24, 88, 12), fill=INK))
    svg.add(path(round_rect_d(5, 5, 16, 80, 8), fill=WHITE))
    return svg


def tall(w, h, top, bottom):
    svg = Svg(w, h)
    svg.add(rect(0, 0, w, h, fill=svg.vert(0, h, [(0, top), (1, bottom)])))
    return svg


def top_band(colour):
    svg = Svg(720, 350)
    svg.add(path("M0 0 L720 0 L720 290 Q360 362 0 290 Z", fill=INK))
    svg.add(path("M0 0 L720 0 L720 282 Q360 352 0 282 Z", fill=svg.vert(0, 350, [(0, lighter(colour, 0.3)),
                                                                                (1, darker(colour, 0.1))])))
    for i, x in enumerate((200, 280, 360, 440, 520)):
        svg.add(star_icon(x, 170 - (26 if i == 2 else 0), 40 if i == 2 else 31))
    return svg


def bottom_band(colour):
    svg = Svg(720, 380)
    svg.add(path("M0 380 L720 380 L720 60 Q360 -14 0 60 Z", fill=INK))
    svg.add(path("M0 380 L720 380 L720 68 Q360 -3 0 68 Z", fill=svg.vert(0, 380, [(0, lighter(colour, 0.2)),
                                                                                 (1, darker(colour, 0.2))])))
    return svg


def sprites():
    out = {}
    out["spr_options_panel"] = panel(1000, 1400, *NAVY_PANEL)
    out["spr_options_back"] = round_icon(120, ORANGE, back_icon)
    out["spr_options_switch"] = switch_track()
    out["spr_options_knob_on"] = knob(GREEN)
    out["spr_options_knob_off"] = knob("#8F98AC")
    out["spr_options_icon_sound"] = round_icon(120, BLUE, speaker_icon)
    out["spr_options_icon_music"] = round_icon(120, PURPLE, note_icon)
    out["spr_options_rate"] = button(640, 130, ORANGE)
    out["spr_options_nick"] = button(640, 130, GREEN)
    out["spr_options_avatar"] = button(640, 130, PURPLE)
    out["spr_options_policy"] = button(640, 130, BLUE)
    for f in range(5):
        out["spr_options_banner_f%d" % f] = banner(f)
    # Rate-app panels.
    # The game room is 720 wide: the rate-app and contest art is sized for it.
    out["spr_rate_app_top"] = top_band(BLUE)
    out["spr_rate_app_bottom"] = bottom_band(BLUE)
    out["spr_rate_app_accept"] = button(260, 110, GREEN, icon=star_icon)
    out["spr_rate_app_decline"] = button(260, 110, RED, icon=cross_icon)
    out["spr_rate_app_mascot"] = mascot()
    background = tall(720, 1280, "#5B8DEF", "#1F3C8F")
    background.add(circle(360, 640, 210, fill=WHITE, fill_opacity=0.12))
    for i, x in enumerate((200, 280, 360, 440, 520)):
        background.add(star_icon(x, 640 - (30 if i == 2 else 0), 48 if i == 2 else 36))
    out["spr_rate_app_background"] = background
    for lang in LANGS:
        for f, pressed in ((0, False), (1, True)):
            out["spr_rate_app_button_%s_f%d" % (lang, f)] = button(220, 110, GREEN, pressed, star_icon)
            out["spr_rate_app_decline_%s_f%d" % (lang, f)] = button(220, 110, RED, pressed, cross_icon)
    # Partner contest.
    out["spr_contest_top"] = top_band(PURPLE)
    out["spr_contest_middle"] = round_icon(360, YELLOW, star_icon)
    out["spr_contest_bottom"] = bottom_band(PURPLE)
    out["spr_contest_accept"] = button(260, 110, GREEN, icon=star_icon)
    out["spr_contest_accept_pressed"] = button(260, 110, GREEN, True, star_icon)
    out["spr_contest_refuse"] = button(260, 110, RED, icon=cross_icon)
    out["spr_contest_refuse_pressed"] = button(260, 110, RED, True, cross_icon)
    # Privacy consent.
    out["spr_rodo_panel"] = panel(1000, 1600, *NAVY_PANEL)
    out["spr_rodo_logo"] = rodo_logo()
    out["spr_rodo_separator"] = separator()
    out["spr_rodo_thumb"] = thumb()
    out["spr_rodo_agree"] = button(420, 130, GREEN)
    out["spr_rodo_agree_pressed"] = button(420, 130, GREEN, True)
    out["spr_rodo_disagree"] = button(420, 130, "#C9D3E8")
    out["spr_rodo_disagree_pressed"] = button(420, 130, "#C9D3E8", True)
    out["spr_privacy_panel"] = panel(900, 900, *NAVY_PANEL)
    out["spr_privacy_button"] = button(680, 150, BLUE)
    out["spr_privacy_button_pressed"] = button(680, 150, BLUE, True)
    out["spr_privacy_close"] = round_icon(110, RED, cross_icon)
    out["spr_privacy_close_pressed"] = round_icon(110, darker(RED, 0.25), cross_icon)
    out["spr_privacy_tick"] = round_icon(220, GREEN, tick_icon)
    return out


ORIGINS = [
    ("spr_options_panel", (500, 0)),  # hangs from its top edge
    ("spr_options_rate", (320, 0)),
    ("spr_options_nick", (320, 0)),
    ("spr_options_avatar", (320, 0)),
    ("spr_options_policy", (320, 0)),
    ("spr_options_switch", (0, 55)),  # the knob slides from its left end
    ("spr_options_knob_on", (0, 55)),
    ("spr_options_knob_off", (0, 55)),
    ("spr_rate_app_top", (360, 0)),
    ("spr_rate_app_bottom", (360, 380)),
    ("spr_rate_app_mascot", (150, 170)),  # stands in the bottom-right corner
    ("spr_rate_app_background", (360, 0)),
    ("spr_contest_top", (360, 0)),
    ("spr_contest_bottom", (360, 380)),
] + [("spr_rate_app_button_%s" % lang, (220, 110)) for lang in LANGS] \
  + [("spr_rate_app_decline_%s" % lang, (0, 110)) for lang in LANGS] \
  + [(n, (130, 110)) for n in ("spr_contest_accept", "spr_contest_accept_pressed", "spr_contest_refuse",
                                "spr_contest_refuse_pressed")]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "art")
    os.makedirs(out, exist_ok=True)
    for name, svg in sprites().items():
        write_svg(out, name, svg)
    write_origins(out, "options_ui.ini", ["Origins of the options, rate-app, contest and privacy sprites that do "
                                          "not hang from their centre."], ORIGINS)


if __name__ == "__main__":
    main()
