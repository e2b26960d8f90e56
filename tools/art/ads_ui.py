"""Art of the cross-promotion ads: the two map figures that offer a rewarded ad, the prize
badge they carry, and the sample ad of the development server (an ad picture, its close
button in two states and an after-level banner), all in the map's style.

Writes assets/art/ads_ui.ini with the figures' origin: they stand by their inner edge at
mid height, so the game can place them on the screen's edge and mirror them there.
The sample ad goes to assets/dev_ads/ (not sprites: the development server serves it).
"""

import os
import sys

from svgkit import (BLUE, GREEN, NAVY, ORANGE, PURPLE, RED, SHADOW, WHITE, YELLOW, Svg,
                    circle, darker, ellipse, group, lighter, path, polygon, rect, rotate,
                    translate, write_origins, write_svg)

INK = "#2E385C"
SKIN = "#FFD9B8"
FIG_W, FIG_H = 300, 620


def figure(dress, hair):
    """A friendly presenter waving from the left edge of her box toward its right."""
    svg = Svg(FIG_W, FIG_H)
    fill = svg.vert(240, 600, [(0, lighter(dress, 0.25)), (1, darker(dress, 0.15))])
    svg.add(ellipse(110, 600, 100, 14, fill=SHADOW, fill_opacity=0.25))
    # Legs and shoes.
    svg.add(rect(70, 470, 28, 120, rx=12, fill=SKIN, stroke=INK, stroke_width=5),
            rect(120, 470, 28, 120, rx=12, fill=SKIN, stroke=INK, stroke_width=5),
            ellipse(82, 592, 26, 12, fill=INK), ellipse(136, 592, 26, 12, fill=INK))
    # Dress.
    svg.add(path("M60 250 C40 330 20 420 10 500 L210 500 C200 420 180 330 160 250 Z",
                 fill=fill, stroke=INK, stroke_width=6, stroke_linejoin="round"))
    svg.add(path("M40 440 L180 440", stroke=WHITE, stroke_width=8, stroke_opacity=0.5,
                 stroke_linecap="round", fill="none"))
    # Waving arm toward the screen, the other on the hip.
    svg.add(path("M150 270 C200 250 240 200 262 140", stroke=INK, stroke_width=30,
                 stroke_linecap="round", fill="none"),
            path("M150 270 C200 250 240 200 262 140", stroke=SKIN, stroke_width=20,
                 stroke_linecap="round", fill="none"),
            circle(266, 128, 22, fill=SKIN, stroke=INK, stroke_width=5))
    svg.add(path("M70 270 C40 320 50 360 80 370", stroke=INK, stroke_width=28,
                 stroke_linecap="round", fill="none"),
            path("M70 270 C40 320 50 360 80 370", stroke=SKIN, stroke_width=18,
                 stroke_linecap="round", fill="none"))
    # Head, hair and face.
    svg.add(path("M40 170 C30 90 80 50 112 50 C150 50 196 90 186 170 C190 220 170 250 150 250 "
                 "L76 250 C56 250 36 220 40 170 Z", fill=hair, stroke=INK, stroke_width=6))
    svg.add(circle(112, 160, 62, fill=SKIN, stroke=INK, stroke_width=6))
    svg.add(path("M52 140 C70 90 150 80 172 140 C150 118 90 112 52 140 Z", fill=hair))
    svg.add(circle(92, 160, 8, fill=INK), circle(134, 160, 8, fill=INK),
            circle(95, 157, 2.5, fill=WHITE), circle(137, 157, 2.5, fill=WHITE),
            path("M92 188 C104 202 122 202 134 188", stroke=INK, stroke_width=5,
                 stroke_linecap="round", fill="none"),
            ellipse(78, 182, 10, 6, fill=RED, fill_opacity=0.35),
            ellipse(148, 182, 10, 6, fill=RED, fill_opacity=0.35))
    return svg


def prize_badge():
    """A ticket with a plus: what a tap on the figure earns."""
    svg = Svg(130, 130)
    body = svg.rad(56, 50, 70, [(0, lighter(YELLOW, 0.4)), (1, ORANGE)])
    svg.add(circle(66, 70, 54, fill=SHADOW, fill_opacity=0.25))
    svg.add(circle(64, 64, 54, fill=body, stroke=INK, stroke_width=6))
    svg.add(rect(34, 46, 60, 36, rx=8, fill=WHITE, stroke=INK, stroke_width=4))
    svg.add(rect(58, 52, 12, 24, rx=3, fill=GREEN), rect(52, 58, 24, 12, rx=3, fill=GREEN))
    svg.add(ellipse(50, 36, 18, 8, fill=WHITE, fill_opacity=0.45))
    return svg


def sample_ad():
    """The development server's ad: a card for another (imaginary) game of ours."""
    w, h = 820, 1180
    svg = Svg(w, h)
    bg = svg.vert(0, h, [(0, lighter(PURPLE, 0.2)), (1, darker(BLUE, 0.25))])
    svg.add(rect(0, 0, w, h, rx=48, fill=bg, stroke=INK, stroke_width=10))
    svg.add(circle(410, 470, 250, fill=WHITE, fill_opacity=0.12))
    for i, c in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)):
        svg.add(group([rect(-46, -46, 92, 92, rx=20, fill=c, stroke=INK, stroke_width=6)],
                      transform=translate(190 + (i % 3) * 220, 360 + (i // 3) * 220) + " " +
                      rotate((i - 2.5) * 6)))
    svg.add(rect(170, 900, 480, 130, rx=65, fill=GREEN, stroke=INK, stroke_width=8))
    svg.add(polygon([(380, 930), (380, 1000), (450, 965)], fill=WHITE))
    svg.add(ellipse(300, 150, 200, 40, fill=WHITE, fill_opacity=0.2))
    return svg


def close_button(pressed):
    svg = Svg(96, 96)
    face = svg.vert(8, 88, [(0, lighter(RED, 0.2 if not pressed else 0)),
                            (1, darker(RED, 0.1 if not pressed else 0.3))])
    svg.add(circle(48, 50, 40, fill=SHADOW, fill_opacity=0.3))
    svg.add(circle(48, 48, 40, fill=face, stroke=INK, stroke_width=6))
    for a, b in (((32, 32), (64, 64)), ((64, 32), (32, 64))):
        svg.add(path("M%d %d L%d %d" % (a + b), stroke=WHITE, stroke_width=10,
                     stroke_linecap="round"))
    return svg


def sample_banner():
    w, h = 900, 240
    svg = Svg(w, h)
    bg = svg.vert(0, h, [(0, lighter(ORANGE, 0.2)), (1, darker(ORANGE, 0.1))])
    svg.add(rect(4, 4, w - 8, h - 8, rx=36, fill=bg, stroke=INK, stroke_width=8))
    for i, c in enumerate((BLUE, GREEN, PURPLE)):
        svg.add(rect(60 + i * 110, 70, 90, 90, rx=18, fill=c, stroke=INK, stroke_width=6))
    svg.add(rect(560, 80, 280, 80, rx=40, fill=NAVY, stroke=INK, stroke_width=6))
    svg.add(polygon([(680, 100), (680, 140), (716, 120)], fill=WHITE))
    return svg


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.join(here, "..", "..", "assets")
    art = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "art")
    dev = os.path.join(root, "dev_ads")
    os.makedirs(art, exist_ok=True)
    os.makedirs(dev, exist_ok=True)
    write_svg(art, "spr_ad_lady_blue", figure(BLUE, "#6B3E26"))
    write_svg(art, "spr_ad_lady_red", figure(RED, "#F2C94C"))
    write_svg(art, "spr_ad_prize_badge", prize_badge())
    write_origins(art, "ads_ui.ini",
                  ["Origins of the ad figures: their inner edge at mid height."],
                  [("spr_ad_lady_blue", (0, FIG_H / 2)), ("spr_ad_lady_red", (0, FIG_H / 2))])
    write_svg(dev, "sample_ad", sample_ad())
    write_svg(dev, "sample_ad_close", close_button(False))
    write_svg(dev, "sample_ad_close_pressed", close_button(True))
    write_svg(dev, "sample_banner", sample_banner())


if __name__ == "__main__":
    main()
