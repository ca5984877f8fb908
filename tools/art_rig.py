"""Skeleton building blocks for the figure generator.

A `Rig` holds bones, slots, skins and animations and writes the skeleton JSON read by
the game (engine/anim/FORMAT.md).  A `Humanoid` adds the stick-figure body of every
character and turns poses -- joint angles described the way an animator thinks of
them -- into bone keys.

Pose angles are measured in the figure's own frame, which faces left (-x):
  limbs, feet, weapon and tails: degrees from straight down towards the front,
      0 hanging down, 90 pointing forward, 180 straight up, -90 pointing back;
  tilt: the whole body, 0 upright, positive pitching forward, negative falling back;
  lean / chest / neck / head: extra forward bend of each part of the spine.
Lengths in poses are for a figure of scale 1 and are scaled with the build.
"""

import json
import math

GROUND = 0.0


def _dir(deg):
    r = math.radians(deg)
    return math.cos(r), math.sin(r)


def _norm180(deg):
    d = math.fmod(deg, 360.0)
    if d > 180.0:
        d -= 360.0
    if d <= -180.0:
        d += 360.0
    return d


def _r(v, digits=3):
    v = round(v, digits)
    return 0 if v == 0 else v


# Interpolation curves for keys (the curve leads from a key to the next one).
LINEAR = "linear"
STEPPED = "stepped"
EASE = [0.42, 0.0, 0.58, 1.0]          # ease in and out: holds, breathing
EASE_OUT = [0.15, 0.75, 0.35, 1.0]     # fast start, soft landing: follow-through
EASE_IN = [0.55, 0.0, 0.85, 0.45]      # slow start, fast end: falling, wind-up release
SNAP = [0.05, 0.85, 0.2, 1.0]          # near-instant: the strike into its impact frame
WHIP = [0.6, 0.0, 0.3, 1.0]            # accelerate then settle: big swings


class Rig:
    """A skeleton under construction: bones (parents first), slots, skins, animations."""

    def __init__(self, name):
        self.name = name
        self.bones = []
        self.bone_index = {}
        self.slots = []
        self.skins = {"default": {}}
        self.animations = {}

    def bone(self, name, parent, x=0.0, y=0.0, rotation=0.0, length=0.0, scale=(1.0, 1.0)):
        assert name not in self.bone_index, name
        assert parent is None or parent in self.bone_index, parent
        b = {"name": name, "parent": parent, "x": x, "y": y, "rotation": rotation,
             "length": length, "scaleX": scale[0], "scaleY": scale[1]}
        self.bone_index[name] = len(self.bones)
        self.bones.append(b)
        return b

    def slot(self, name, bone, attachment=None):
        assert bone in self.bone_index, bone
        assert all(s["name"] != name for s in self.slots), name
        self.slots.append({"name": name, "bone": bone, "attachment": attachment})

    def has_slot(self, name):
        return any(s["name"] == name for s in self.slots)

    def attach(self, skin, slot, name, attachment):
        assert self.has_slot(slot), slot
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name] = attachment

    def add_animation(self, name, anim):
        assert name not in self.animations, name
        self.animations[name] = anim

    def to_json(self):
        bones = []
        for b in self.bones:
            out = {"name": b["name"], "parent": b["parent"], "x": _r(b["x"]), "y": _r(b["y"]),
                   "rotation": _r(b["rotation"]), "length": _r(b["length"])}
            if b["scaleX"] != 1.0 or b["scaleY"] != 1.0:
                out["scaleX"] = b["scaleX"]
                out["scaleY"] = b["scaleY"]
            bones.append(out)
        return {"name": self.name, "bones": bones, "slots": self.slots,
                "skins": self.skins, "animations": self.animations}

    def write(self, path):
        with open(path, "w") as f:
            json.dump(self.to_json(), f, separators=(",", ":"))
            f.write("\n")


# ----------------------------------------------------------------------------- attachments

def stroke(points, width, color, outline=None, outline_width=None):
    a = {"type": "stroke", "points": [[_r(x), _r(y)] for x, y in points], "width": _r(width),
         "color": color}
    if outline:
        a["outline"] = outline
        a["outlineWidth"] = _r(outline_width)
    return a


def circle(x, y, radius, color, outline=None, outline_width=None):
    a = {"type": "circle", "x": _r(x), "y": _r(y), "radius": _r(radius), "color": color}
    if outline:
        a["outline"] = outline
        a["outlineWidth"] = _r(outline_width)
    return a


def polygon(points, color, outline=None, outline_width=None):
    a = {"type": "polygon", "points": [[_r(x), _r(y)] for x, y in points], "color": color}
    if outline:
        a["outline"] = outline
        a["outlineWidth"] = _r(outline_width)
    return a


def text(value, size, color, outline=None, outline_width=None):
    a = {"type": "text", "text": value, "size": _r(size), "color": color}
    if outline:
        a["outline"] = outline
        a["outlineWidth"] = _r(outline_width)
    return a


def shade(hex_color, k):
    """The colour scaled towards black (k < 1) or white (k > 1)."""
    h = hex_color.lstrip("#")
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    if k <= 1.0:
        rgb = [int(round(c * k)) for c in rgb]
    else:
        t = k - 1.0
        rgb = [int(round(c + (255 - c) * t)) for c in rgb]
    return "#" + "".join("%02x" % max(0, min(255, c)) for c in rgb)


# ----------------------------------------------------------------------------- the body

class Build:
    """Proportions and stroke widths of one kind of figure (units at scale 1)."""

    def __init__(self, scale=1.0, **kw):
        self.k = scale
        d = dict(thigh=0.95, shin=0.9, foot=0.3, spine=0.62, chest=0.56, neck=0.16,
                 head_r=0.42, upper_arm=0.72, forearm=0.66, hand_r=0.19,
                 leg_w=0.36, arm_w=0.32, spine_w=0.44, chest_w=0.48, neck_w=0.26,
                 outline=0.08)
        d.update(kw)
        for key, v in d.items():
            setattr(self, key, v * scale)

    @property
    def ankle_h(self):
        return self.leg_w * 0.5 + self.outline * 0.5

    @property
    def hip_h(self):
        return self.ankle_h + self.thigh + self.shin

    @property
    def height(self):
        return self.hip_h + self.spine + self.chest + self.neck + self.head_r * 1.95 + self.outline


def P(*bases, **kw):
    """A pose: the bases merged left to right, then the given fields replaced."""
    p = {}
    for b in bases:
        p.update(b or {})
    p.update(kw)
    return p


def add(base, **deltas):
    """A pose: `base` with numbers added to its fields (limb plans add to their numbers)."""
    p = dict(base)
    for key, dv in deltas.items():
        cur = p.get(key, DEFAULTS.get(key))
        if isinstance(cur, tuple):
            dv = dv if isinstance(dv, tuple) else (dv,)
            vals = list(cur)
            for i, d in enumerate(dv):
                if d is not None and isinstance(vals[i + 1], (int, float)):
                    vals[i + 1] = vals[i + 1] + d
            p[key] = tuple(vals)
        elif cur is None:
            p[key] = dv
        else:
            p[key] = cur + dv
    return p


DEFAULTS = dict(
    x=0.0,            # hip shift
    hy=None,          # explicit hip height (else found from the ground)
    crouch=0.0,       # hip drop when both legs are placed by their feet
    lift=0.0,         # hip raise on top of the ground solution
    ground="feet",    # "feet": lowest foot on the street; "all": lowest body part on it
    tilt=0.0, lean=0.0, chest=0.0, neck=None, head=0.0,
    af=("a", 10.0, 20.0), ab=("a", -10.0, 5.0),
    lf=("a", 0.0, 0.0), lb=("a", 0.0, 0.0),
    ff=90.0, fb=90.0,
    w=None, wrel=0.0, flail=0.0,
    tail=-70.0, cape=-20.0,
)

HUMAN_BONES = ["root", "body", "spine", "chest", "neck", "head", "tail",
               "upper_arm_b", "lower_arm_b", "hand_b",
               "upper_arm_f", "lower_arm_f", "hand_f",
               "weapon_base", "weapon_link", "weapon_tip",
               "thigh_b", "shin_b", "foot_b", "thigh_f", "shin_f", "foot_f"]


def _ik(px, py, tx, ty, l1, l2, bend):
    """Two-bone reach from (px, py) to (tx, ty); returns the two world angles."""
    dx, dy = tx - px, ty - py
    d = math.hypot(dx, dy)
    d = max(abs(l1 - l2) + 1e-4, min(l1 + l2 - 1e-4, d))
    phi = math.degrees(math.atan2(dy, dx))
    c = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    alpha = math.degrees(math.acos(max(-1.0, min(1.0, c))))
    a1 = phi + bend * alpha
    jx, jy = px + l1 * _dir(a1)[0], py + l1 * _dir(a1)[1]
    # aim the second bone at the (clamped) target along the original direction
    ux, uy = _dir(phi)
    ex, ey = px + ux * d, py + uy * d
    a2 = math.degrees(math.atan2(ey - jy, ex - jx))
    return a1, a2


class Humanoid:
    """The stick-figure body: its bones on a Rig and the pose solver that keys them."""

    def __init__(self, rig, build, weapon_len=(1.5, 0.0), extra_bones=()):
        self.rig = rig
        self.b = build
        self.extra = list(extra_bones)
        b = build
        self.lengths = {"spine": b.spine, "chest": b.chest, "neck": b.neck,
                        "head": b.head_r * 2, "upper_arm_b": b.upper_arm,
                        "lower_arm_b": b.forearm, "hand_b": 0.1 * b.k,
                        "upper_arm_f": b.upper_arm, "lower_arm_f": b.forearm,
                        "hand_f": 0.1 * b.k, "thigh_b": b.thigh, "shin_b": b.shin,
                        "foot_b": b.foot, "thigh_f": b.thigh, "shin_f": b.shin, "foot_f": b.foot,
                        "weapon_base": 0.0, "weapon_link": 0.0, "weapon_tip": 0.0,
                        "tail": 0.6 * b.k, "body": 0.0, "root": 0.0, "cape": 2.45 * b.k}
        self.weapon_setup = weapon_len
        self._wlen = weapon_len
        # weapon length behind the grip (None: no weapon to lay down) and the size of
        # the fists (gloves are larger than bare hands)
        self.weapon_back = None
        self.hand_scale = 1.0
        # drawn parts beyond the limbs that must not sink into the street
        self.has_tail = False
        self.blobs = []   # (bone, x, y, radius) circles in bone space
        self.setup_pose = P(hy=b.hip_h, af=("a", 8.0, 14.0), ab=("a", -8.0, -2.0), w=135.0)
        self.setup = self.solve(self.setup_pose)
        self._make_bones()

    # offsets of every bone in its parent's frame
    def _offset(self, name):
        b = self.b
        return {
            "body": (0.0, b.hip_h), "spine": (0.0, 0.0), "chest": (b.spine, 0.0),
            "neck": (b.chest, 0.0), "head": (b.neck, 0.0),
            "tail": (b.head_r * 0.9, -b.head_r * 0.75),
            "cape": (b.chest, 0.0),
            "upper_arm_b": (b.chest, 0.0), "lower_arm_b": (b.upper_arm, 0.0),
            "hand_b": (b.forearm, 0.0),
            "upper_arm_f": (b.chest, 0.0), "lower_arm_f": (b.upper_arm, 0.0),
            "hand_f": (b.forearm, 0.0),
            "weapon_base": (0.06 * b.k, 0.0), "weapon_link": (self._wlen[0], 0.0),
            "weapon_tip": (self._wlen[1], 0.0),
            "thigh_b": (0.0, 0.0), "shin_b": (b.thigh, 0.0), "foot_b": (b.shin, 0.0),
            "thigh_f": (0.0, 0.0), "shin_f": (b.thigh, 0.0), "foot_f": (b.shin, 0.0),
        }[name]

    PARENT = {"body": "root", "spine": "body", "chest": "spine", "neck": "chest", "head": "neck",
              "tail": "head", "cape": "chest",
              "upper_arm_b": "chest", "lower_arm_b": "upper_arm_b", "hand_b": "lower_arm_b",
              "upper_arm_f": "chest", "lower_arm_f": "upper_arm_f", "hand_f": "lower_arm_f",
              "weapon_base": "hand_f", "weapon_link": "weapon_base", "weapon_tip": "weapon_link",
              "thigh_b": "body", "shin_b": "thigh_b", "foot_b": "shin_b",
              "thigh_f": "body", "shin_f": "thigh_f", "foot_f": "shin_f"}

    def bone_names(self):
        names = list(HUMAN_BONES)
        if "cape" in self.extra:
            names.insert(names.index("tail"), "cape")
        return names

    def _make_bones(self):
        self.rig.bone("root", None)
        self._wlen = self.weapon_setup
        for name in self.bone_names()[1:]:
            parent = self.PARENT[name]
            ox, oy = self._offset(name)
            rot = self.setup_local[name]
            self.rig.bone(name, parent, ox, oy, rot, self.lengths[name])

    @property
    def setup_local(self):
        return self.locals(self.setup)

    # ------------------------------------------------------------------ solving

    def solve(self, pose):
        p = P(DEFAULTS, **pose)
        b = self.b
        k = b.k
        if p["hy"] is not None:
            hy = p["hy"] * (k if p.get("hy_scaled") else 1.0) + p["lift"] * k
        elif p["ground"] == "all":
            r0 = self._solve_once(p, 0.0)
            hy = -self._lowest(r0, all_parts=True) + p["lift"] * k
        else:
            # a leg placed by its foot stands on the street; else the lowest foot does
            planted = p["lf"][0] != "a" or p["lb"][0] != "a"
            if planted:
                hy = b.hip_h - p["crouch"] * k + p["lift"] * k
            else:
                r0 = self._solve_once(p, 0.0)
                hy = b.ankle_h - self._lowest(r0, all_parts=False, pose=p) + p["lift"] * k
        return self._solve_once(p, hy)

    def _lowest(self, r, all_parts, pose=None):
        b = self.b
        lows = []
        if all_parts:
            rad = {"foot": b.leg_w / 2 + b.outline, "shin": b.leg_w / 2 + b.outline,
                   "thigh": b.leg_w / 2 + b.outline, "spine": b.spine_w / 2 + b.outline,
                   "chest": b.chest_w / 2 + b.outline, "upper": b.arm_w / 2 + b.outline,
                   "lower": b.arm_w / 2 + b.outline, "hand": b.hand_r + b.outline}
            rad["hand"] = b.hand_r * self.hand_scale + b.outline
            if self.has_tail:
                rad["tail"] = 0.1 * b.k
            for name, (x, y, th) in r["pos"].items():
                for key, rr in rad.items():
                    if name.startswith(key):
                        ex, ey = r["end"][name]
                        lows.append(min(y, ey) - rr * 0.8)
            if self.weapon_back is not None:
                # the weapon in the hand lies on the street too
                bx, by, th = r["pos"]["weapon_base"]
                tx, ty, _ = r["pos"]["weapon_tip"]
                lows.append(by - math.sin(math.radians(th)) * self.weapon_back - 0.08 * b.k)
                lows.append(ty - 0.08 * b.k)
            for bone, cx, cy, cr in self.blobs:
                x, y, th = r["pos"][bone]
                c, sn = math.cos(math.radians(th)), math.sin(math.radians(th))
                lows.append(y + sn * cx + c * cy - cr - b.outline)
            hx, hy = r["head_c"]
            lows.append(hy - b.head_r - b.outline * 0.5)
        else:
            for side in ("f", "b"):
                if pose["l" + side][0] != "a":
                    continue
                ax, ay, _ = r["pos"]["foot_" + side]
                tx, ty = r["end"]["foot_" + side]
                lows.append(min(ay, ty))
        return min(lows)

    def _solve_once(self, p, hy):
        self._wlen = p.get("wlen") or self.weapon_setup
        b = self.b
        k = b.k
        th = {"root": 0.0}
        pos = {"root": (0.0, 0.0)}
        tilt = p["tilt"]
        th["body"] = 90.0 + tilt
        pos["body"] = (p["x"] * k, hy)
        lean = p["lean"]
        th["spine"] = th["body"] + lean
        th["chest"] = th["spine"] + p["chest"]
        neck = p["neck"] if p["neck"] is not None else -0.6 * (lean + p["chest"])
        th["neck"] = th["chest"] + neck
        th["head"] = th["neck"] + p["head"]

        def limb(a):
            return -90.0 - a + tilt

        def end_of(name):
            x, y = pos[name]
            dx, dy = _dir(th[name])
            L = self.lengths[name]
            return x + dx * L, y + dy * L

        def place(name):
            parent = self.PARENT[name]
            ox, oy = self._offset(name)
            px, py = pos[parent]
            c, s = _dir(th[parent])
            pos[name] = (px + c * ox - s * oy, py + s * ox + c * oy)

        for name in ("spine", "chest", "neck", "head"):
            place(name)
        th["tail"] = limb(p["tail"])
        place("tail")
        if "cape" in self.extra:
            th["cape"] = limb(p["cape"])
            place("cape")

        # legs
        for side in ("f", "b"):
            plan = p["l" + side]
            t, s = "thigh_" + side, "shin_" + side
            if plan[0] == "a":
                th[t] = limb(plan[1])
                th[s] = limb(plan[2])
            else:
                fx = plan[1] * k
                fy = plan[2] * k if len(plan) > 2 and plan[2] is not None else b.ankle_h
                th[t], th[s] = _ik(pos["body"][0], pos["body"][1], fx, fy, b.thigh, b.shin, -1)
            place(t)
            place(s)
            f = "foot_" + side
            th[f] = limb(p["f" + side])
            place(f)

        # arms: the front arm first, the back hand may grip the weapon
        for side in ("f", "b"):
            if side == "b" and p["ab"][0] == "grip":
                continue
            self._arm(p, side, th, pos, limb, place)
            if side == "f":
                w = p["w"]
                th["weapon_base"] = limb(w) if w is not None else th["lower_arm_f"] + p["wrel"]
                place("weapon_base")
                if p.get("fl_abs") is not None:
                    th["weapon_link"] = limb(p["fl_abs"])
                else:
                    th["weapon_link"] = th["weapon_base"] + p["flail"]
                place("weapon_link")
                th["weapon_tip"] = th["weapon_link"]
                place("weapon_tip")
        if p["ab"][0] == "grip":
            off = p["ab"][1] * k
            bend = p["ab"][2] if len(p["ab"]) > 2 else 1
            wx, wy = pos["weapon_base"]
            dx, dy = _dir(th["weapon_base"])
            self._arm(P(p, ab=("ik_abs", wx + dx * off, wy + dy * off, bend)), "b", th, pos,
                      limb, place)

        ends = {name: end_of(name) for name in th if name in self.lengths}
        hc = pos["head"]
        dx, dy = _dir(th["head"])
        head_c = (hc[0] + dx * b.head_r * 0.95, hc[1] + dy * b.head_r * 0.95)
        return {"th": th, "pos": {n: (pos[n][0], pos[n][1], th[n]) for n in th},
                "end": ends, "head_c": head_c, "pose": p}

    def _arm(self, p, side, th, pos, limb, place):
        b = self.b
        k = b.k
        plan = p["a" + side]
        u, lo, h = "upper_arm_" + side, "lower_arm_" + side, "hand_" + side
        place(u)
        if plan[0] == "a":
            th[u] = limb(plan[1])
            th[lo] = limb(plan[2])
        else:
            if plan[0] == "ik":
                tx, ty = plan[1] * k, plan[2] * k
            elif plan[0] == "ik_s":
                # relative to the shoulder
                tx, ty = pos[u][0] + plan[1] * k, pos[u][1] + plan[2] * k
            else:
                tx, ty = plan[1], plan[2]
            bend = plan[3] if len(plan) > 3 else 1
            sx, sy = pos[u]
            th[u], th[lo] = _ik(sx, sy, tx, ty, b.upper_arm, b.forearm, bend)
        place(lo)
        th[h] = th[lo]
        place(h)

    def locals(self, r):
        th = r["th"]
        out = {}
        for name in self.bone_names()[1:]:
            out[name] = th[name] - th[self.PARENT[name]]
        return out

    # ------------------------------------------------------------------ keys

    def key_animation(self, keys, events=(), slot_keys=None, weapon_len=None, loop=False,
                      extra_tracks=None):
        """Bone keys for a list of (time, pose, curve); every bone is keyed at every key.

        weapon_len = (link, tip): the weapon's length in the hand, held for the whole clip.
        """
        setup_local = self.setup_local
        setup_hip = self.setup["pos"]["body"]
        solved = [(t, self.solve(P(pose, wlen=weapon_len)), curve) for t, pose, curve in keys]
        # World angles turn the short way from key to key; local keys are differences
        # of those, so a child keeps its world angle's path whatever its parent does.
        world = []
        for i, (t, r, curve) in enumerate(solved):
            th = {}
            for name, raw in r["th"].items():
                if i > 0 and name in world[-1]:
                    prev = world[-1][name]
                    raw = prev + _norm180(raw - prev)
                th[name] = raw
            world.append(th)
        bones = {}
        for name in self.bone_names()[1:]:
            parent = self.PARENT[name]
            values = [w[name] - w[parent] - setup_local[name] for w in world]
            turn = 360.0 * round(values[0] / 360.0)
            track = [self._key(t, curve, value=_r(v - turn, 2))
                     for (t, r, curve), v in zip(solved, values)]
            bones[name] = {"rotate": _dedupe(track)}
        hip = []
        for t, r, curve in solved:
            x, y, _ = r["pos"]["body"]
            hip.append(self._key(t, curve, x=_r(x - setup_hip[0]), y=_r(y - setup_hip[1])))
        bones["body"]["translate"] = _dedupe(hip)
        if weapon_len is not None:
            link, tip = weapon_len
            bones["weapon_link"]["translate"] = [
                {"time": 0, "x": _r(link - self.weapon_setup[0]), "y": 0}]
            bones["weapon_tip"]["translate"] = [
                {"time": 0, "x": _r(tip - self.weapon_setup[1]), "y": 0}]
        for name, tracks in (extra_tracks or {}).items():
            bones.setdefault(name, {}).update(tracks)
        anim = {"duration": _r(keys[-1][0]), "bones": bones}
        if slot_keys:
            anim["slots"] = {s: {"attachment": v} for s, v in slot_keys.items()}
        if events:
            anim["events"] = [{"time": _r(t), "name": n} for t, n in sorted(events)]
        anim["_solved"] = solved
        return anim

    @staticmethod
    def _key(t, curve, **values):
        k = {"time": _r(t)}
        k.update(values)
        if curve is not None and curve != LINEAR:
            k["curve"] = curve
        return k


def _dedupe(track):
    """Drops keys in runs of equal values (keeps the ends, so the shape is unchanged)."""
    def same(a, b):
        return all(a.get(f) == b.get(f) for f in ("value", "x", "y"))
    if len(track) <= 2:
        if len(track) == 2 and same(track[0], track[1]):
            return [dict(track[0], time=track[0]["time"])] if track[0].get("curve") is None \
                else [{k: v for k, v in track[0].items() if k != "curve"}]
        return track
    out = [track[0]]
    for i in range(1, len(track) - 1):
        if same(track[i - 1], track[i]) and same(track[i], track[i + 1]):
            continue
        out.append(track[i])
    out.append(track[-1])
    if all(same(out[0], k) for k in out):
        first = {k: v for k, v in out[0].items() if k != "curve"}
        return [first]
    return out


def strip_private(anim):
    return {k: v for k, v in anim.items() if not k.startswith("_")}
