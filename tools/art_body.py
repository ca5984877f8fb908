"""Slots and drawn parts of the stick-figure body.

Outlines are drawn by slots of their own ("<slot>_ol", an enlarged copy in the outline
colour) so that the art decides the layering: every group of parts that should read as
one shape (the near leg, torso, neck and head) draws all its outlines first and then
all its fills, so joints show no creases; the far limbs, the weapon and the near arm
are groups of their own, so their rims stay visible where they cross the body.
Far limbs are drawn in a darker shade of the body colour.
"""

from art_rig import circle, polygon, shade, stroke

# the drawn weapon in the front hand: parts on the grip bone and on the chain link
WEAPON_SLOTS = [("weapon_chain", "weapon_link"), ("weapon_free", "weapon_link"),
                ("weapon_back", "weapon_base"), ("weapon", "weapon_base"),
                ("weapon_trim", "weapon_base")]

LIMB_WIDTH = {"upper_arm": "arm_w", "lower_arm": "arm_w", "thigh": "leg_w", "shin": "leg_w",
              "foot": "leg_w"}


class Palette:
    def __init__(self, body, outline, back=None, accent="#25c6ea", glove=None, eye="#1a1a22",
                 hand=None):
        self.body = body
        self.outline = outline
        self.back = back or shade(body, 0.76)
        self.accent = accent
        self.glove = glove or accent
        self.eye = eye
        self.hand = hand or body


def rim(att, color, width):
    """The outline of an attachment: the same shape grown by `width` on every side."""
    kind = att["type"]
    if kind == "stroke":
        return stroke(att["points"], att["width"] + 2 * width, color)
    if kind == "circle":
        return circle(att["x"], att["y"], att["radius"] + width, color)
    if kind == "polygon":
        pts = att["points"]
        return stroke(pts + [pts[0]], 2 * width, color)
    raise ValueError(kind)


def put(rig, skin, slot, name, att, outline=None, width=None):
    """An attachment and, when the slot has an outline slot, its rim."""
    rig.attach(skin, slot, name, att)
    if outline is not None and rig.has_slot(slot + "_ol"):
        rig.attach(skin, slot + "_ol", name, rim(att, outline, width))


def layout_slots(rig, extras=()):
    """Adds the slots of a humanoid in draw order.

    extras: (slot, bone, where, outlined) for character parts; where is one of
    back, body, head, front; each slot's set-up attachment has the slot's name."""
    extra = {"back": [], "body": [], "head": [], "front": []}
    for name, bone, where, outlined in extras:
        extra[where].append((name, bone, outlined))

    def pair(names_bones, att=lambda n: n):
        for n, b in names_bones:
            rig.slot(n + "_ol", b, att(n))
        for n, b in names_bones:
            rig.slot(n, b, att(n))

    def group(items):
        outlined = [(n, b) for n, b, o in items if o]
        for n, b in outlined:
            rig.slot(n + "_ol", b, n)
        for n, b, o in items:
            rig.slot(n, b, n)

    if "cape" in rig.bone_index:
        pair([("cape", "cape")])
    group(extra["back"])
    pair([("tail", "tail")])
    pair([("upper_arm_b", "upper_arm_b"), ("lower_arm_b", "lower_arm_b"), ("hand_b", "hand_b")],
         att=lambda n: "hand" if n.startswith("hand") else n)
    pair([("thigh_b", "thigh_b"), ("shin_b", "shin_b"), ("foot_b", "foot_b")])
    body = [(n, n, True) for n in ("thigh_f", "shin_f", "foot_f", "spine", "chest", "neck", "head")]
    group(body + extra["body"])
    pair([("belt", "spine")])
    for n in ("mask", "face", "brow"):
        rig.slot(n, "head", n)
    pair([("headwear", "head")])
    group(extra["head"])
    for n, b in WEAPON_SLOTS:
        rig.slot(n + "_ol", b, "weapon" if n == "weapon" else None)
    for n, b in WEAPON_SLOTS:
        rig.slot(n, b, "weapon" if n == "weapon" else None)
    pair([("upper_arm_f", "upper_arm_f"), ("lower_arm_f", "lower_arm_f"), ("hand_f", "hand_f")],
         att=lambda n: "hand" if n.startswith("hand") else n)
    group(extra["front"])


def dress(rig, hum, skin, pal, belly=None, brow=False, eye=True, shoulders=None):
    """Body attachments of one skin: limbs, torso, neck, head, hands, belt, face."""
    b = hum.b
    o = b.outline
    k = b.k
    L = hum.lengths
    ol = pal.outline
    for side in ("b", "f"):
        col = pal.back if side == "b" else pal.body
        for seg, wkey in LIMB_WIDTH.items():
            part = "%s_%s" % (seg, side)
            put(rig, skin, part, part, stroke([(0, 0), (L[part], 0)], getattr(b, wkey), col), ol, o)
        hand_col = pal.hand if side == "f" else shade(pal.hand, 0.8)
        glove_col = pal.glove if side == "f" else shade(pal.glove, 0.8)
        put(rig, skin, "hand_" + side, "hand", circle(0.06 * k, 0, b.hand_r, hand_col), ol, o)
        put(rig, skin, "hand_" + side, "glove", circle(0.08 * k, 0, b.hand_r * 1.3, glove_col), ol, o)
    for part, wkey in (("spine", "spine_w"), ("chest", "chest_w"), ("neck", "neck_w")):
        pts = [(0, 0), (L[part], 0)]
        put(rig, skin, part, part, stroke(pts, getattr(b, wkey), pal.body), ol, o)
    hr = b.head_r
    put(rig, skin, "head", "head", circle(hr * 0.95, 0, hr, pal.body), ol, o)
    if belly:
        bx, by, br = belly
        put(rig, skin, "belly", "belly", circle(bx * k, by * k, br * k, pal.body), ol, o)
    # belt across the waist
    bx = 0.1 * k
    top = b.spine_w * 0.5 + 0.02 * k
    bottom = -b.spine_w * 0.5 - 0.03 * k
    if belly:
        top = max(top, (belly[1] + belly[2] * 0.92) * k)
    put(rig, skin, "belt", "belt",
        polygon([(bx - 0.07 * k, bottom), (bx + 0.07 * k, bottom), (bx + 0.07 * k, top),
                 (bx - 0.07 * k, top)], pal.accent), ol, o * 0.6)
    if eye:
        rig.attach(skin, "face", "face", circle(hr * 1.12, hr * 0.58, 0.075 * k, pal.eye))
    if brow:
        rig.attach(skin, "brow", "brow", stroke(
            [(hr * 1.42, hr * 0.3), (hr * 1.3, hr * 0.88)], 0.09 * k, ol))


def headband(rig, skin, hum, color, outline, height=1.26):
    hr = hum.b.head_r
    k = hum.b.k
    o = 0.06 * k
    half = hr * (1.0 - (height - 0.95) ** 2) ** 0.5
    put(rig, skin, "headwear", "headwear", stroke(
        [(hr * (height - 0.04), -half), (hr * (height + 0.04), half)], 0.17 * k, color),
        outline, o)
    put(rig, skin, "tail", "tail", polygon(
        [(0.0, 0.06 * k), (0.52 * k, 0.16 * k), (0.6 * k, 0.02 * k), (0.46 * k, -0.02 * k),
         (0.62 * k, -0.16 * k), (0.2 * k, -0.1 * k), (0.0, -0.06 * k)], color), outline, o)


def cowboy_hat(rig, skin, hum, color, band, outline):
    hr = hum.b.head_r
    k = hum.b.k
    put(rig, skin, "headwear", "headwear", polygon(
        [(hr * 1.5, -hr * 1.75), (hr * 1.42, -hr * 1.2), (hr * 1.62, -hr * 0.78),
         (hr * 2.55, -hr * 0.62), (hr * 2.35, 0.0), (hr * 2.55, hr * 0.66),
         (hr * 1.62, hr * 0.8), (hr * 1.42, hr * 1.25), (hr * 1.52, hr * 1.8),
         (hr * 1.3, hr * 1.55), (hr * 1.3, -hr * 1.5)], color), outline, 0.06 * k)
    rig.attach(skin, "mask", "mask", stroke(
        [(hr * 1.62, -hr * 0.72), (hr * 1.62, hr * 0.76)], 0.12 * k, band))


def cap(rig, skin, hum, color, outline):
    hr = hum.b.head_r
    k = hum.b.k
    put(rig, skin, "headwear", "headwear", polygon(
        [(hr * 1.3, -hr * 1.02), (hr * 1.72, -hr * 0.72), (hr * 1.94, -hr * 0.1),
         (hr * 1.9, hr * 0.42), (hr * 1.62, hr * 0.84), (hr * 1.52, hr * 1.62),
         (hr * 1.34, hr * 1.66), (hr * 1.3, hr * 0.9)], color), outline, 0.06 * k)


def ninja_mask(rig, skin, hum, slit):
    hr = hum.b.head_r
    k = hum.b.k
    rig.attach(skin, "mask", "mask", stroke(
        [(hr * 1.1, hr * 0.05), (hr * 1.1, hr * 0.92)], 0.22 * k, slit))
