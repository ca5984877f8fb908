"""Contact sheets of skeleton animations, for looking at the art without the game.

Reads the skeleton JSON the way the game does (set-up pose plus keyed offsets, bone
world transform = parent * translate * rotate * scale, slots drawn in order, outlines
first) and rasterises it into a PNG with the standard library only.

usage: python3 tools/art_preview.py assets/Skeletons/Fighter.json out.png \
           [--anims a,b,c] [--frames N] [--skin NAME] [--ppu 40] [--times 0.1,0.2]
"""

import argparse
import json
import math
import struct
import zlib


# ----------------------------------------------------------------------------- sampling

def bezier_y(curve, u):
    x1, y1, x2, y2 = curve
    lo, hi = 0.0, 1.0
    t = u
    for _ in range(30):
        t = (lo + hi) / 2
        x = 3 * (1 - t) ** 2 * t * x1 + 3 * (1 - t) * t * t * x2 + t ** 3
        if x < u:
            lo = t
        else:
            hi = t
    return 3 * (1 - t) ** 2 * t * y1 + 3 * (1 - t) * t * t * y2 + t ** 3


def sample(keys, t, fields):
    if not keys:
        return None
    if t <= keys[0]["time"]:
        return [keys[0].get(f, 0) for f in fields]
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= t < b["time"]:
            u = (t - a["time"]) / (b["time"] - a["time"])
            c = a.get("curve", "linear")
            if c == "stepped":
                u = 0.0
            elif isinstance(c, list):
                u = bezier_y(c, u)
            return [a.get(f, 0) + (b.get(f, 0) - a.get(f, 0)) * u for f in fields]
    return [keys[-1].get(f, 0) for f in fields]


def mul(m, n):
    a, b, c, d, tx, ty = m
    a2, b2, c2, d2, tx2, ty2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * tx2 + c * ty2 + tx, b * tx2 + d * ty2 + ty)


def trs(x, y, deg, sx, sy):
    r = math.radians(deg)
    co, si = math.cos(r), math.sin(r)
    return (co * sx, si * sx, -si * sy, co * sy, x, y)


def apply(m, p):
    a, b, c, d, tx, ty = m
    return a * p[0] + c * p[1] + tx, b * p[0] + d * p[1] + ty


def world_pose(skel, anim_name, t, mirror=False):
    anim = skel["animations"].get(anim_name, {}) if anim_name else {}
    tracks = anim.get("bones", {})
    world = {}
    for bone in skel["bones"]:
        tr = tracks.get(bone["name"], {})
        rot = bone.get("rotation", 0)
        x, y = bone.get("x", 0), bone.get("y", 0)
        sx, sy = bone.get("scaleX", 1), bone.get("scaleY", 1)
        v = sample(tr.get("rotate", []), t, ["value"])
        if v:
            rot += v[0]
        v = sample(tr.get("translate", []), t, ["x", "y"])
        if v:
            x += v[0]
            y += v[1]
        v = sample(tr.get("scale", []), t, ["x", "y"])
        if v:
            sx *= v[0]
            sy *= v[1]
        local = trs(x, y, rot, sx, sy)
        parent = bone.get("parent")
        if parent is None:
            base = (-1, 0, 0, 1, 0, 0) if mirror else (1, 0, 0, 1, 0, 0)
            world[bone["name"]] = mul(base, local)
        else:
            world[bone["name"]] = mul(world[parent], local)
    attachments = {}
    for slot in skel["slots"]:
        name = slot.get("attachment")
        keys = anim.get("slots", {}).get(slot["name"], {}).get("attachment", [])
        for k in keys:
            if k["time"] <= t + 1e-9:
                name = k["name"]
        attachments[slot["name"]] = name
    return world, attachments


# ----------------------------------------------------------------------------- raster

def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


class Canvas:
    def __init__(self, w, h, ss=3, bg=(70, 80, 104)):
        self.w, self.h, self.ss = w, h, ss
        self.W, self.H = w * ss, h * ss
        self.rows = [[bg] * self.W for _ in range(self.H)]

    def span(self, y, x0, x1, col):
        if y < 0 or y >= self.H:
            return
        a = max(0, int(math.ceil(x0 - 0.5)))
        b = min(self.W, int(math.floor(x1 - 0.5)) + 1)
        if b > a:
            self.rows[y][a:b] = [col] * (b - a)

    def capsule(self, p0, p1, r, col):
        x0, y0 = p0
        x1, y1 = p1
        ymin = int(max(0, math.floor(min(y0, y1) - r)))
        ymax = int(min(self.H - 1, math.ceil(max(y0, y1) + r)))
        dx, dy = x1 - x0, y1 - y0
        L = math.hypot(dx, dy)
        quad = None
        if L > 1e-9:
            nx, ny = -dy / L * r, dx / L * r
            quad = [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]
        for yy in range(ymin, ymax + 1):
            yc = yy + 0.5
            lo, hi = 1e18, -1e18
            for cx, cy in (p0, p1):
                d = yc - cy
                if abs(d) <= r:
                    s = math.sqrt(r * r - d * d)
                    lo, hi = min(lo, cx - s), max(hi, cx + s)
            if quad:
                xs = _crossings(quad, yc)
                if xs:
                    lo, hi = min(lo, min(xs)), max(hi, max(xs))
            if hi > lo:
                self.span(yy, lo, hi, col)

    def polygon(self, pts, col):
        ymin = int(max(0, math.floor(min(p[1] for p in pts))))
        ymax = int(min(self.H - 1, math.ceil(max(p[1] for p in pts))))
        for yy in range(ymin, ymax + 1):
            xs = sorted(_crossings(pts, yy + 0.5))
            for i in range(0, len(xs) - 1, 2):
                self.span(yy, xs[i], xs[i + 1], col)

    def rect(self, x0, y0, x1, y1, col):
        for yy in range(max(0, int(y0)), min(self.H, int(y1))):
            self.span(yy, x0, x1, col)

    def png(self, path):
        ss = self.ss
        raw = bytearray()
        n = ss * ss
        for y in range(self.h):
            raw.append(0)
            rows = self.rows[y * ss:(y + 1) * ss]
            for x in range(self.w):
                r = g = b = 0
                for row in rows:
                    for c in row[x * ss:(x + 1) * ss]:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                raw += bytes((r // n, g // n, b // n))

        def chunk(tag, data):
            c = struct.pack(">I", len(data)) + tag + data
            return c + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 6)))
            f.write(chunk(b"IEND", b""))


def _crossings(pts, y):
    xs = []
    n = len(pts)
    for i in range(n):
        (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % n]
        if (ya <= y < yb) or (yb <= y < ya):
            xs.append(xa + (y - ya) * (xb - xa) / (yb - ya))
    return xs


def draw_skeleton(cv, skel, world, attachments, skin, to_px, scale_px):
    skins = skel["skins"]
    for slot in skel["slots"]:
        name = attachments.get(slot["name"])
        if not name:
            continue
        att = skins.get(skin, {}).get(slot["name"], {}).get(name)
        if att is None:
            att = skins.get("default", {}).get(slot["name"], {}).get(name)
        if att is None:
            continue
        m = world[slot["bone"]]
        ms = math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))
        kind = att["type"]
        layers = []
        if att.get("outline"):
            layers.append((hex_rgb(att["outline"]), att.get("outlineWidth", 0)))
        layers.append((hex_rgb(att["color"]), 0.0))
        for col, grow in layers:
            if kind == "stroke":
                pts = [to_px(apply(m, p)) for p in att["points"]]
                r = (att["width"] / 2 * ms + grow * ms) * scale_px
                if len(pts) == 1:
                    pts = pts * 2
                for a, b in zip(pts, pts[1:]):
                    cv.capsule(a, b, r, col)
            elif kind == "circle":
                c = to_px(apply(m, (att["x"], att["y"])))
                r = (att["radius"] + grow) * ms * scale_px
                cv.capsule(c, c, r, col)
            elif kind == "polygon":
                pts = [to_px(apply(m, p)) for p in att["points"]]
                if grow > 0:
                    r = grow * ms * scale_px
                    for i in range(len(pts)):
                        cv.capsule(pts[i], pts[(i + 1) % len(pts)], r, col)
                cv.polygon(pts, col)
            elif kind == "text":
                c = to_px(apply(m, (0, 0)))
                hgt = att["size"] * ms * scale_px
                wid = hgt * 0.62 * len(att["text"])
                cv.rect(c[0] - wid / 2, c[1] - hgt / 2, c[0] + wid / 2, c[1] + hgt / 2, col)


def sheet(skel, anims, out, frames=6, skin="default", ppu=36, cell_w=7.0, cell_h=7.0,
          times=None, mirror=False, origin=0.62):
    rows = []
    for a in anims:
        dur = skel["animations"][a]["duration"]
        ts = times if times else [dur * i / (frames - 1) for i in range(frames)]
        rows.append((a, ts))
    ncols = max(len(ts) for _, ts in rows)
    ss = 2
    W = int(ncols * cell_w * ppu)
    H = int(len(rows) * cell_h * ppu)
    cv = Canvas(W, H, ss)
    sp = ppu * ss
    for ri, (a, ts) in enumerate(rows):
        for ci, t in enumerate(ts):
            ox = (ci + origin) * cell_w
            oy = (ri + 1) * cell_h - 1.0
            # cell background stripes and street line
            cv.rect(ci * cell_w * sp + 1, ri * cell_h * sp + 1, (ci + 1) * cell_w * sp - 1,
                    (ri + 1) * cell_h * sp - 1, (96, 108, 136) if (ri + ci) % 2 else (88, 100, 128))
            gy = oy * sp
            cv.rect(ci * cell_w * sp + 1, gy, (ci + 1) * cell_w * sp - 1, (ri + 1) * cell_h * sp - 1,
                    (52, 54, 66))
            world, atts = world_pose(skel, a, t, mirror)

            def to_px(p, ox=ox, oy=oy):
                return (ox + p[0]) * sp, (oy - p[1]) * sp
            draw_skeleton(cv, skel, world, atts, skin, to_px, sp)
            # tick marks for distance from the hip's set-up x: every unit towards the front
            for u in range(1, 5):
                x = (ox - u) * sp
                cv.rect(x - 1, gy, x + 2, gy + 0.25 * sp, (255, 220, 80) if u != 2 else (255, 90, 90))
            ev = [e for e in skel["animations"][a].get("events", []) if abs(e["time"] - t) < 1e-6]
            if ev:
                cv.rect(ci * cell_w * sp + 4, ri * cell_h * sp + 4, ci * cell_w * sp + 0.5 * sp,
                        ri * cell_h * sp + 0.5 * sp, (255, 60, 60))
    cv.png(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("skeleton")
    ap.add_argument("out")
    ap.add_argument("--anims", default=None)
    ap.add_argument("--frames", type=int, default=6)
    ap.add_argument("--skin", default="default")
    ap.add_argument("--ppu", type=float, default=30)
    ap.add_argument("--cell", type=float, default=7.0)
    ap.add_argument("--cellh", type=float, default=None)
    ap.add_argument("--times", default=None)
    ap.add_argument("--origin", type=float, default=0.62, help="figure x in the cell (0..1)")
    args = ap.parse_args()
    skel = json.load(open(args.skeleton))
    anims = args.anims.split(",") if args.anims else list(skel["animations"])
    times = [float(x) for x in args.times.split(",")] if args.times else None
    sheet(skel, anims, args.out, args.frames, args.skin, args.ppu, args.cell,
          args.cellh or args.cell, times, origin=args.origin)


if __name__ == "__main__":
    main()
