#!/usr/bin/env python3
"""Writes the world map layouts assets/scenes/world_<N>.json.

Each world is a tall portrait map: clouds at the top end, mountains at the bottom end and a
winding path between them with the world's level buttons on it, from the first level at the
bottom to the boss at the top. Mini-boss levels stand every fourth stop. The path's shape
differs per world; it is seeded by the world number so the files come out the same on every
run. The place names of the mini-boss and boss buttons live in data/city_names.ini, one per
such button in map order (bottom to top).
"""
import json
import math
import os
import random

WIDTH = 1080
TOP_END = 760      # height of the cloud bank at the top
BOTTOM_END = 620   # height of the mountains at the bottom
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes")


def button_kind(level, levels):
    if level == levels - 1:
        return "Level_Button_Boss"
    if level % 4 == 3:
        return "Level_Button_Mini_Boss"
    return "Level_Button_Normal"


def world_layout(world):
    rng = random.Random(1000 + world)
    levels = 10 + (world * 5) % 7  # 10 to 16 levels along the path
    spacing = 330
    height = TOP_END + 260 + levels * spacing + BOTTOM_END
    amplitude = 250 + rng.randint(0, 90)
    phase = rng.uniform(0, math.pi * 2)
    waves = rng.choice([1.5, 2.0, 2.5])
    bottom = height - BOTTOM_END - 120
    top = TOP_END + 200
    path = []
    # Two path points per level; the buttons stand on every second one.
    steps = (levels - 1) * 2
    for i in range(steps + 1):
        t = i / steps
        y = bottom - (bottom - top) * t
        x = WIDTH / 2 + amplitude * math.sin(phase + t * waves * 2 * math.pi)
        x += rng.uniform(-30, 30)
        path.append([round(x, 1), round(y, 1)])
    objects = [{"kind": "World_1_Clouds", "x": 0, "y": 0},
               {"kind": "World_1_Moutains", "x": 0, "y": height - BOTTOM_END}]
    for level in range(levels):
        px, py = path[level * 2]
        objects.append({"kind": button_kind(level, levels), "x": round(px), "y": round(py)})
    y = TOP_END + 300
    while y < height - BOTTOM_END - 200:
        objects.append({"kind": "Cloud", "x": rng.randint(80, WIDTH - 80), "y": y,
                        "sprite": "spr_cloud_%d" % rng.randint(1, 3)})
        y += rng.randint(700, 1100)
    return {"width": WIDTH, "height": height, "objects": objects, "path": path}


def main():
    os.makedirs(OUT, exist_ok=True)
    for world in range(1, 22):
        with open(os.path.join(OUT, "world_%d.json" % world), "w") as f:
            json.dump(world_layout(world), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
