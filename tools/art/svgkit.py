"""Small helpers for writing Zelmora's art as SVG.

The game rasterises its art with a small SVG reader, so these helpers only ever
write a narrow subset: plain shapes and paths, groups with transforms, linear and
radial gradients in <defs>, and presentation attributes. No text, no <use>, no
clipping, no masks, no filters, no CSS.

Everything is deterministic: numbers are written with a fixed precision and
gradient ids are numbered in the order they are made.
"""

import math
import os
import sys

# ---------------------------------------------------------------------------
# Palette shared with the rest of the game's art.

BLUE = "#2F80ED"
ORANGE = "#FF8A00"
GREEN = "#27AE60"
PURPLE = "#9B51E0"
YELLOW = "#F2C94C"
RED = "#EB5757"
NAVY = "#1B2A5B"
WHITE = "#FFFFFF"
BLACK = "#000000"

# The sky colour the game paints above and around the map; art that meets it
# must match it exactly.
MAP_SKY = "#F3F8F1"  # RGB(243,248,241)

# The ink of the soft drop shadows under buttons, badges and figures.
SHADOW = "#1B2450"


# ---------------------------------------------------------------------------
# Colours.


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    """Colour between a and b (t=0 gives a, t=1 gives b)."""
    ra, rb = rgb(a), rgb(b)
    return hexc([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def lighter(c, t):
    return mix(c, WHITE, t)


def darker(c, t):
    return mix(c, BLACK, t)


# ---------------------------------------------------------------------------
# Numbers and attributes.


def num(v):
    """A coordinate with at most two decimals."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def frac(v):
    """A short decimal for opacities and gradient offsets."""
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(kw):
    """Keyword arguments as SVG attributes: stroke_width becomes stroke-width;
    None values are left out; opacities are written as short fractions."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, bool):
            v = "1" if v else "0"
        elif isinstance(v, (int, float)):
            v = frac(v) if "opacity" in k else num(v)
        out.append('%s="%s"' % (k, v))
    return (" " + " ".join(out)) if out else ""


# ---------------------------------------------------------------------------
# Elements.


def rect(x, y, w, h, **kw):
    return "<rect%s/>" % attrs(dict(x=x, y=y, width=w, height=h, **kw))


def circle(cx, cy, r, **kw):
    return "<circle%s/>" % attrs(dict(cx=cx, cy=cy, r=r, **kw))


def ellipse(cx, cy, rx, ry, **kw):
    return "<ellipse%s/>" % attrs(dict(cx=cx, cy=cy, rx=rx, ry=ry, **kw))


def path(d, **kw):
    return "<path%s/>" % attrs(dict(d=d, **kw))


def pts_str(pts):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in pts)


def polygon(pts, **kw):
    return '<polygon points="%s"%s/>' % (pts_str(pts), attrs(kw))


def polyline(pts, **kw):
    return '<polyline points="%s"%s/>' % (pts_str(pts), attrs(kw))


def line(x1, y1, x2, y2, **kw):
    return "<line%s/>" % attrs(dict(x1=x1, y1=y1, x2=x2, y2=y2, **kw))


def group(children, transform=None, **kw):
    return "<g%s>%s</g>" % (attrs(dict(transform=transform, **kw)), "".join(flatten(children)))


def translate(dx, dy):
    return "translate(%s %s)" % (num(dx), num(dy))


def rotate(deg, cx=0.0, cy=0.0):
    return "rotate(%s %s %s)" % (num(deg), num(cx), num(cy))


def flatten(items):
    out = []
    for it in items:
        if isinstance(it, (list, tuple)):
            out.extend(flatten(it))
        elif it:
            out.append(it)
    return out


# ---------------------------------------------------------------------------
# Path data.


def poly_d(pts, close=True):
    d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts)
    return d + (" Z" if close else "")


def smooth_d(pts, close=True, tension=1.0):
    """A smooth curve through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(pts)
    if n < 3:
        return poly_d(pts, close)

    def p(i):
        if close:
            return pts[i % n]
        return pts[max(0, min(n - 1, i))]

    segs = n if close else n - 1
    d = ["M%s %s" % (num(pts[0][0]), num(pts[0][1]))]
    k = tension / 6.0
    for i in range(segs):
        p0, p1, p2, p3 = p(i - 1), p(i), p(i + 1), p(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append("C%s %s %s %s %s %s" % (num(c1[0]), num(c1[1]), num(c2[0]), num(c2[1]),
                                         num(p2[0]), num(p2[1])))
    if close:
        d.append("Z")
    return " ".join(d)


def round_poly_d(pts, radius, close=True):
    """A polygon with its corners rounded off. radius is one number or one per
    corner; a corner never takes more than half of either edge beside it."""
    n = len(pts)
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * n
    d = []
    for i in range(n):
        if not close and i in (0, n - 1):
            d.append(("M" if i == 0 else "L") + "%s %s" % (num(pts[i][0]), num(pts[i][1])))
            continue
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        l0 = math.hypot(p0[0] - p1[0], p0[1] - p1[1])
        l2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        r = min(radii[i], l0 / 2, l2 / 2)
        if r <= 0:
            a = b = p1
        else:
            a = (p1[0] + (p0[0] - p1[0]) * r / l0, p1[1] + (p0[1] - p1[1]) * r / l0)
            b = (p1[0] + (p2[0] - p1[0]) * r / l2, p1[1] + (p2[1] - p1[1]) * r / l2)
        d.append(("M" if not d else "L") + "%s %s" % (num(a[0]), num(a[1])))
        if r > 0:
            d.append("Q%s %s %s %s" % (num(p1[0]), num(p1[1]), num(b[0]), num(b[1])))
    if close:
        d.append("Z")
    return " ".join(d)


def round_rect_d(x, y, w, h, r, clockwise=True):
    """A rounded rectangle as path data (for shapes that are stroked open or
    offset; a plain rounded box can be a rect with rx). Drawn against the
    direction of the outline around it, it cuts a hole."""
    pts = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    if not clockwise:
        pts = pts[::-1]
    return round_poly_d(pts, r)


def circle_d(cx, cy, r, clockwise=True):
    """A full circle as path data. Drawn against the direction of the outline around it,
    it cuts a hole (the default nonzero fill rule)."""
    sweep = 1 if clockwise else 0
    return ("M%s %s A%s %s 0 1 %d %s %s A%s %s 0 1 %d %s %s Z" % (
        num(cx), num(cy - r), num(r), num(r), sweep, num(cx), num(cy + r),
        num(r), num(r), sweep, num(cx), num(cy - r)))


def pill_d(x, y, w, h):
    """A box with fully round ends."""
    r = h / 2.0
    return ("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s A%s %s 0 0 1 %s %s Z" % tuple(num(v) for v in (
        x + r, y, x + w - r, y, r, r, x + w - r, y + h, x + r, y + h, r, r, x + r, y)))


def arc_pts(cx, cy, rx, ry, a0, a1, step=6.0, min_steps=2):
    """Points along an elliptical arc, angles in degrees (0 = right, 90 = down),
    in steps of at most step degrees and never fewer than min_steps."""
    n = max(min_steps, int(math.ceil(abs(a1 - a0) / step)))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle_d(cx, cy, r, waist=0.22):
    """A four-pointed twinkle with curved sides."""
    w = r * waist
    return ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        cx, cy - r,
        cx + w, cy - w, cx + r, cy,
        cx + w, cy + w, cx, cy + r,
        cx - w, cy + w, cx - r, cy,
        cx - w, cy - w, cx, cy - r)))


def twinkle(cx, cy, r, op=0.85, colour=WHITE):
    return path(sparkle_d(cx, cy, r), fill=colour, fill_opacity=op)


# ---------------------------------------------------------------------------
# Soft shadows: a few stacked shapes of little opacity, faintest outermost.


def soft_shadow(cx, cy, rx, ry, strength=1.0, layers=((6, 0.07), (3, 0.1), (0, 0.16)), colour=SHADOW):
    """A blurred-looking shadow of ellipses; layers are (growth, opacity) pairs."""
    out = []
    for grow, op in layers:
        out.append(ellipse(cx, cy, rx + grow, ry + grow * ry / max(rx, 1),
                           fill=colour, fill_opacity=op * strength))
    return out


def box_shadow(x, y, w, h, r, strength=1.0, colour=SHADOW):
    """The same soft shadow under a rounded box."""
    out = []
    for grow, op in ((5, 0.06), (2.5, 0.09), (0, 0.14)):
        out.append(rect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, rx=r + grow,
                        fill=colour, fill_opacity=op * strength))
    return out


# ---------------------------------------------------------------------------
# Clouds made of ellipses (cx, cy, rx, ry).


def ellipse_span(sh, x):
    """Top and bottom of an ellipse at column x, or None."""
    cx, cy, rx, ry = sh
    u = (x - cx) / rx
    if abs(u) > 1:
        return None
    h = ry * math.sqrt(max(0.0, 1 - u * u))
    return cy - h, cy + h


def lower_edge(shapes, x0, x1, step=4.0, floor=None):
    """Lowest point of the union of ellipses for each column (for a cloud bank)."""
    n = max(8, int((x1 - x0) / step))
    out = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        ys = [sp[1] for sp in (ellipse_span(s, x) for s in shapes) if sp]
        if floor is not None:
            ys.append(floor)
        out.append((x, max(ys) if ys else (floor or 0)))
    return out


def bank_layer(shapes, x0=-30, x1=1110, top=-30, floor=None):
    """A cloud bank hanging from the top: flat above, puffy along its lower edge."""
    if floor is None:
        floor = min(cy for cx, cy, rx, ry in shapes)
    edge = lower_edge(shapes, x0, x1, step=4, floor=floor)
    return [(x0, top), (x1, top)] + edge[::-1]


# ---------------------------------------------------------------------------
# Documents.


class Svg:
    """One SVG document: gradients go to <defs>, shapes to the body, in order."""

    # What stands between the gradients inside <defs>.
    defs_sep = "\n"

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def add(self, *items):
        self.body.extend(flatten(items))

    def _gid(self):
        self._ids += 1
        return "g%d" % self._ids

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1.0
            extra = ' stop-opacity="%s"' % frac(op) if op < 1 else ""
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (frac(off), col, extra))
        return "".join(out)

    def lin(self, x1, y1, x2, y2, stops):
        """A linear gradient in user space; returns the fill reference."""
        gid = self._gid()
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                         'x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, num(x1), num(y1), num(x2), num(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def vert(self, y1, y2, stops):
        """A top-to-bottom gradient between two heights."""
        return self.lin(0, y1, 0, y2, stops)

    def rad(self, cx, cy, r, stops, fx=None, fy=None):
        """A radial gradient in user space, optionally with its focus moved."""
        gid = self._gid()
        focus = "" if fx is None else ' fx="%s" fy="%s"' % (num(fx), num(fy))
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" '
                         'r="%s"%s>%s</radialGradient>'
                         % (gid, num(cx), num(cy), num(r), focus, self._stops(stops)))
        return "url(#%s)" % gid

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                % (num(self.w), num(self.h), num(self.w), num(self.h)))
        parts = [head]
        if self.defs:
            sep = self.defs_sep
            parts.append("<defs>" + sep + sep.join(self.defs) + sep + "</defs>")
        parts.extend(self.body)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"


def write_svg(folder, name, svg):
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(svg.text())


def write_origins(folder, file_name, header, origins):
    """An ini of sprite origins: header lines as comments, then one section per sprite."""
    with open(os.path.join(folder, file_name), "w", encoding="utf-8", newline="\n") as f:
        for h in header:
            f.write("; %s\n" % h)
        for name, (ox, oy) in origins:
            f.write("\n[%s]\norigin_x=%s\norigin_y=%s\n" % (name, num(ox), num(oy)))


def write_sprite_set(sprites, ini_name, header, origins):
    """The main of an art script: every (name, Svg) of `sprites` into the folder given as
    the first argument (else assets/art), then the ini of the sprites' origins."""
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "art")
    os.makedirs(folder, exist_ok=True)
    for name, svg in sprites:
        write_svg(folder, name, svg)
    write_origins(folder, ini_name, header, origins)
