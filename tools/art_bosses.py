"""The two bosses, half again as tall as a street figure: a bruiser in spiked gauntlets
and a masked glaive master.  Their blows are slow and heavy: a long wind-up, the blow
("attack" event), and a follow-through that leaves them open."""

import math

import art_motion as M
from art_body import Palette
from art_body import put
from art_figure import Figure
from art_rig import EASE, EASE_IN, EASE_OUT, Build, P, add, circle, polygon, stroke

SKY = 17.0  # hip height of an entrance that starts above the top of the screen


def _star(cx, cy, r_in, r_out, n, color):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts, color)


def _boss_keys(guard, windup, impact, follow, t):
    t1, t2, t3, t4 = t
    return [(0.0, guard, EASE), (t1, windup, M.STRIKE), (t2, impact, EASE_OUT),
            (t3, follow, EASE), (t4, guard, None)]


def _falls(fig, g, hold):
    """dead_1: staggers, drops to the knees, falls on the face; dead_2: topples back."""
    w = dict(w=None, wrel=hold) if hold is not None else {}
    lie = hold is not None
    reel = P(g, w, x=0.4, lean=-24, neck=-30, crouch=0.1, af=("a", 60, 100),
             ab=("a", 90, 130))
    knees = P(g, w, x=0.5, lf=("ik", -0.2, 0.55), lb=("ik", 0.95, 0.2), fb=170, ff=100,
              crouch=1.05, lean=10, neck=20, af=("a", 5, 10), ab=("a", -5, 0))
    tip = P(knees, lean=40, neck=10, tilt=20, af=("a", 40, 60), ab=("a", 30, 50))
    flat = P(g, w, dict(w=178.0) if lie else {}, x=-0.9, ground="all", hy=None, tilt=88,
             lean=0, neck=-8,
             lf=("a", 0, -10), lb=("a", 10, -30), ff=20, fb=30, af=("a", 160, 170),
             ab=("a", 120, 130))
    settle = add(flat, lift=0.12, tilt=-2)
    fig.anim("dead_1", [(0.0, g, EASE_OUT), (0.12, reel, EASE), (0.5, knees, EASE),
                        (0.75, tip, EASE_IN), (1.0, flat, EASE_OUT), (1.1, settle, EASE_IN),
                        (1.25, flat, None)])
    stagger = P(g, w, x=0.6, lean=-18, neck=-24, lf=("ik", -0.1), lb=("ik", 1.2),
                af=("a", 100, 140), ab=("a", 120, 160))
    timber = P(g, w, x=1.2, tilt=-45, lean=-6, lf=("a", 10, 0), lb=("a", -5, -5),
               ground="feet", af=("a", 130, 150), ab=("a", 110, 140))
    down = P(g, w, dict(w=180.0) if lie else {}, x=2.2, ground="all", hy=None, tilt=-90,
             lean=0, neck=22,
             lf=("a", 18, 6), lb=("a", 5, -4), af=("a", 160, 170), ab=("a", 12, 6),
             ff=150, fb=140, cape=26)
    bounce = add(down, lift=0.25, tilt=6)
    fig.anim("dead_2", [(0.0, g, EASE_OUT), (0.12, stagger, EASE), (0.45, timber, EASE_IN),
                        (0.8, down, EASE_OUT), (0.92, bounce, EASE_IN), (1.1, down, EASE),
                        (1.2, down, None)])


def _behits(fig, g):
    snap = add(P(g, neck=-30, tilt=-5), x=0.35, lean=-24, crouch=0.05)
    fig.anim("behit_1", [(0.0, g, EASE_OUT), (0.07, snap, EASE_OUT),
                         (0.22, add(g, x=0.25, lean=-8), EASE), (0.45, g, None)])
    doubled = P(g, x=0.3, lean=g.get("lean", 0) + 32, neck=-10, crouch=0.35,
                af=("a", 20, 80), ab=("a", 30, 90), w=None, wrel=-80)
    fig.anim("behit_2", [(0.0, g, EASE_OUT), (0.08, doubled, EASE_OUT),
                         (0.26, add(doubled, lean=-6, crouch=-0.05), EASE), (0.5, g, None)])


# ----------------------------------------------------------------------------- bruiser

def boss01():
    b = Build(scale=1.42, thigh=0.86, shin=0.8, spine=0.66, chest=0.72, leg_w=0.55,
              arm_w=0.56, spine_w=0.86, chest_w=1.1, neck_w=0.52, head_r=0.41,
              upper_arm=0.78, forearm=0.72, hand_r=0.3, outline=0.075)
    pal = Palette("#b3262e", "#120205", back="#74141b", accent="#1d1a22", eye="#ffd23a",
                  glove="#24212b")
    k = b.k
    hr = b.head_r
    armour = "#3a3644"
    pad = polygon([(-0.12 * k, -0.36 * k), (0.2 * k, -0.4 * k), (0.42 * k, -0.24 * k),
                   (0.46 * k, 0.0), (0.42 * k, 0.24 * k), (0.2 * k, 0.4 * k),
                   (-0.12 * k, 0.36 * k)], armour)
    mohawk = polygon([(hr * 1.75, -hr * 0.9), (hr * 2.5, -hr * 0.7), (hr * 2.15, -hr * 0.2),
                      (hr * 2.6, hr * 0.05), (hr * 2.1, hr * 0.4), (hr * 2.4, hr * 0.7),
                      (hr * 1.8, hr * 0.75), (hr * 1.5, 0.0)], "#1a1720")
    fig = Figure("Boss01", b, pal, brow=True, hands="glove", extras=[
        ("pad_b", "upper_arm_b", "back", True, pad),
        ("mohawk", "head", "head", True, mohawk),
        ("pad_f", "upper_arm_f", "front", True, pad)])
    # spiked gauntlets: a studded star over each fist
    for side, col in (("f", armour), ("b", "#17151c")):
        star = _star(0.08 * k, 0.0, b.hand_r * 1.2, b.hand_r * 1.55, 7, col)
        put(fig.rig, "default", "hand_" + side, "glove", star, pal.outline, b.outline)
    fig.rig.attach("default", "face", "face", circle(hr * 1.12, hr * 0.6, 0.1 * k, pal.eye))
    fig.rig.attach("default", "mask", "mask", polygon(
        [(hr * 0.15, hr * 0.2), (hr * 0.2, hr * 0.75), (hr * 0.62, hr * 1.05),
         (hr * 0.78, hr * 0.7), (hr * 0.55, hr * 0.3)], "#1a1720"))
    g = dict(lf=("ik", -0.62), lb=("ik", 0.62), crouch=0.22, lean=14, af=("a", 42, 102),
             ab=("a", 16, 86), neck=-12)
    breathe = add(g, crouch=0.07, lean=3, af=(5, -4), ab=(5, -4), neck=2)
    fig.anim("standing", [(0.0, g, EASE), (0.8, breathe, EASE), (1.6, g, None)])
    # entrance: drops out of the sky, lands in a crouch with a fist on the street, roars
    fall = P(g, x=1.2, hy=SKY, lf=("a", 80, -30), lb=("a", 40, -60), lean=0,
             af=("a", 150, 190), ab=("a", 140, 180), ff=60, fb=60)
    land = P(g, x=0.0, lf=("ik", -0.9), lb=("ik", 0.8), crouch=1.0, lean=42, neck=-30,
             af=("ik", -1.5, 0.35, 1), ab=("a", -30, 20))
    rise = P(land, crouch=0.85, neck=-55)
    roar = P(g, crouch=0.05, lean=-12, neck=-22, af=("a", 95, 175), ab=("a", 80, 165))
    roar2 = add(roar, lean=-3, af=(4, 6), ab=(4, 6))
    fig.anim("appear", [(0.0, fall, EASE_IN), (0.42, land, EASE_OUT), (0.55, add(land, crouch=0.06), EASE),
                        (0.85, rise, EASE), (1.1, roar, EASE_OUT), (1.45, roar2, EASE),
                        (1.8, g, None)], events=[(0.42, "appear")])
    # a straight punch, a double-fisted smash, an uppercut
    fig.anim("attack_1", _boss_keys(
        g, P(g, x=0.25, lean=0, af=("a", -30, 80), ab=("a", 70, 130)),
        P(g, lf=("ik", -1.4), lb=("ik", 0.5), x=-1.0, crouch=0.35, lean=30,
          af=("a", 94, 92), ab=("a", -20, 40)),
        P(g, lf=("ik", -1.4), lb=("ik", 0.5), x=-1.05, crouch=0.38, lean=32,
          af=("a", 88, 96), ab=("a", -20, 40)), (0.26, 0.4, 0.52, 0.85)),
        events=[(0.4, "attack")])
    fig.anim("attack_2", _boss_keys(
        g, P(g, x=0.1, lean=-16, crouch=0.0, af=("a", 178, 200), ab=("a", 170, 196)),
        P(g, lf=("ik", -1.3), lb=("ik", 0.55), x=-0.6, crouch=0.6, lean=44,
          af=("a", 75, 45), ab=("a", 70, 40)),
        P(g, lf=("ik", -1.3), lb=("ik", 0.55), x=-0.62, crouch=0.66, lean=46,
          af=("a", 55, 25), ab=("a", 50, 20)), (0.34, 0.48, 0.62, 0.95)),
        events=[(0.48, "attack")])
    fig.anim("attack_3", _boss_keys(
        g, P(g, x=0.1, crouch=0.6, lean=26, af=("a", 5, 50), ab=("a", 50, 120)),
        P(g, lf=("ik", -1.2), lb=("ik", 0.4, 0.3), x=-0.8, crouch=-0.05, lean=-2, fb=40,
          af=("a", 120, 160), ab=("a", 20, 110)),
        P(g, lf=("ik", -1.2), lb=("ik", 0.4, 0.3), x=-0.82, crouch=-0.1, lean=-8, fb=40,
          af=("a", 150, 175), ab=("a", 20, 110)), (0.3, 0.42, 0.56, 0.9)),
        events=[(0.42, "attack")])
    # finishing move: a long gathering, a gut punch, then both fists crash down
    gather = P(g, x=0.35, crouch=0.5, lean=-4, af=("a", -50, 40), ab=("a", -40, 50), neck=-20)
    shake = add(gather, crouch=0.04, lean=2)
    punch = P(g, lf=("ik", -1.5), lb=("ik", 0.5), x=-1.1, crouch=0.4, lean=32,
              af=("a", 94, 92), ab=("a", -30, 20))
    lift = P(punch, x=-0.9, crouch=0.1, lean=-10, af=("a", 175, 200), ab=("a", 170, 196))
    crash = P(g, lf=("ik", -1.5), lb=("ik", 0.5), x=-1.1, crouch=0.7, lean=48,
              af=("a", 70, 40), ab=("a", 66, 36))
    fig.anim("finish", [(0.0, g, EASE), (0.35, gather, EASE), (0.5, shake, EASE),
                        (0.62, gather, EASE), (0.74, shake, EASE), (0.86, gather, M.STRIKE),
                        (1.0, punch, EASE_OUT), (1.22, lift, M.STRIKE), (1.4, crash, EASE_OUT),
                        (1.65, add(crash, crouch=0.04), EASE), (2.1, g, None)],
             events=[(1.0, "attack"), (1.4, "kill")])
    _behits(fig, g)
    fig.hum.hand_scale = 1.55
    _falls(fig, g, None)
    return fig


# ----------------------------------------------------------------------------- glaive master

def boss02():
    b = Build(scale=1.46, thigh=1.02, shin=0.98, spine=0.64, chest=0.6, leg_w=0.32,
              arm_w=0.3, spine_w=0.44, chest_w=0.56, neck_w=0.24, head_r=0.4, hand_r=0.17,
              upper_arm=0.76, forearm=0.7, outline=0.06)
    pal = Palette("#5b2d96", "#0d0418", back="#3b1c66", accent="#f2c14e", eye="#ff3358")
    k = b.k
    hr = b.head_r
    gold, gold_ol = "#f2c14e", "#3a2600"
    # the chain link bone sits at the butt of the shaft and carries the counterweight
    glaive = {"len": (-1.05, 4.05), "parts": {
        "weapon_back": ("glaive_shaft", stroke([(-1.05, 0), (2.2, 0)], 0.13, "#2a1a3c"),
                        "#0b0410", 0.05),
        "weapon": ("glaive", polygon([(2.1, -0.1), (2.5, -0.2), (2.9, -0.16), (3.12, 0.05),
                                      (2.8, 0.06), (2.5, 0.22), (2.16, 0.14)], "#e6ecf2"),
                   "#2a2f40", 0.05),
        "weapon_trim": ("glaive_collar", stroke([(2.0, -0.14), (2.0, 0.14)], 0.14, gold),
                        gold_ol, 0.04),
        "weapon_chain": ("glaive_weight", circle(0.0, 0.0, 0.12, gold), gold_ol, 0.04),
    }}
    mask = polygon([(hr * 0.35, hr * 0.25), (hr * 1.55, hr * 0.1), (hr * 1.8, hr * 0.62),
                    (hr * 1.25, hr * 1.1), (hr * 0.5, hr * 0.95)], gold)
    crest = polygon([(hr * 1.5, -hr * 0.6), (hr * 1.9, -hr * 0.2), (hr * 2.8, -hr * 1.1),
                     (hr * 2.1, -hr * 0.05), (hr * 1.75, hr * 0.3), (hr * 1.4, 0.0)], gold)
    cape = polygon([(-0.05 * k, -0.28 * k), (0.0, 0.26 * k), (2.3 * k, 0.5 * k),
                    (2.5 * k, -0.05 * k), (2.35 * k, -0.55 * k)], "#2a1242")
    sash = polygon([(0.0, -0.3 * k), (0.12 * k, -0.3 * k), (0.75 * k, 0.28 * k),
                    (0.62 * k, 0.28 * k)], gold)
    fig = Figure("Boss02", b, pal, weapon=glaive, cape=True, extras=[
        ("crest", "head", "head", True, crest), ("sash", "chest", "body", True, sash)])
    fig.rig.attach("default", "cape", "cape", cape)
    fig.rig.attach("default", "cape_ol", "cape", stroke(
        cape["points"] + [cape["points"][0]], 0.12 * k, gold))
    fig.rig.attach("default", "mask", "mask", mask)
    fig.rig.attach("default", "face", "face", stroke(
        [(hr * 1.1, hr * 0.45), (hr * 1.16, hr * 1.0)], 0.09 * k, pal.eye))
    fig.rig.attach("default", "weapon_chain_ol", "glaive_weight", circle(0, 0, 0.16, gold_ol))
    g = dict(lf=("ik", -0.72), lb=("ik", 0.66), crouch=0.14, lean=6, af=("a", 38, 95),
             ab=("grip", -0.75), w=118.0, cape=-22.0, fl_abs=None)
    _boss02_moves(fig, g)
    return fig


def _boss02_moves(fig, g):
    breathe = add(g, crouch=0.05, lean=2, w=-3, cape=-8)
    def anim(name, keys, events=()):
        fig.anim(name, keys, events=events)

    anim("standing", [(0.0, g, EASE), (0.9, breathe, EASE), (1.8, g, None)])
    # entrance: somersaults in from behind, lands on one knee with the glaive planted,
    # rises and twirls the glaive
    flip1 = P(g, x=4.0, hy=SKY - 3, tilt=-150, lf=("a", 110, -30), lb=("a", 90, -50),
              af=("a", 150, 180), w=200, cape=60)
    flip2 = P(flip1, x=2.0, hy=7.0, tilt=-290, cape=10)
    kneel = P(g, x=0.0, lf=("ik", -0.8), lb=("ik", 0.55, 0.25), fb=170, crouch=1.0,
              lean=20, neck=-10, af=("a", 60, 120), w=178, cape=-60)
    rise = P(g, crouch=0.3, lean=0, neck=-20, af=("a", 80, 150), w=180, cape=-40)
    tw1 = P(rise, crouch=0.2, af=("a", 100, 160), w=300)
    tw2 = P(tw1, w=420)
    tw3 = P(tw1, w=540, cape=-10)
    pose = P(g, w=118 + 360, lean=-4, neck=-16)
    anim("appear", [(0.0, flip1, None), (0.28, flip2, EASE_IN), (0.5, kneel, EASE_OUT),
                    (0.85, add(kneel, crouch=0.05), EASE), (1.05, rise, EASE),
                    (1.18, tw1, None), (1.3, tw2, None), (1.42, tw3, EASE_OUT),
                    (1.7, pose, None)], events=[(0.5, "appear")])
    # a long thrust, a sweeping cut, a leaping slam
    anim("attack_1", _boss_keys(
        g, P(g, x=0.35, lean=-4, af=("a", 10, 60), w=96, cape=-30),
        P(g, lf=("ik", -1.6), lb=("ik", 0.5), x=-1.0, crouch=0.35, lean=22, af=("a", 60, 88),
          w=92, cape=-70),
        P(g, lf=("ik", -1.6), lb=("ik", 0.5), x=-1.05, crouch=0.38, lean=24, af=("a", 58, 90),
          w=93, cape=-75), (0.24, 0.34, 0.46, 0.75)), events=[(0.34, "attack")])
    anim("attack_2", _boss_keys(
        g, P(g, x=0.2, lean=-8, af=("a", 165, 195), w=215, cape=-10),
        P(g, lf=("ik", -1.4), lb=("ik", 0.55), x=-0.6, crouch=0.4, lean=22, af=("a", 65, 70),
          w=80, cape=-60),
        P(g, lf=("ik", -1.4), lb=("ik", 0.55), x=-0.62, crouch=0.44, lean=28, af=("a", 35, 20),
          w=20, cape=-70), (0.3, 0.44, 0.58, 0.9)), events=[(0.44, "attack")])
    jump = P(g, x=-0.3, lf=("a", 80, -20), lb=("a", 40, -50), lift=1.4, lean=-10,
             af=("a", 170, 195), w=200, ff=60, fb=60, cape=40)
    slam = P(g, lf=("ik", -1.4), lb=("ik", 0.5), x=-0.9, crouch=0.7, lean=38, af=("a", 72, 60),
             w=62, cape=-80)
    anim("attack_3", [(0.0, g, EASE), (0.18, add(g, crouch=0.4, lean=14), EASE_OUT),
                      (0.38, jump, EASE_IN), (0.5, slam, EASE_OUT),
                      (0.66, add(slam, crouch=0.05), EASE), (1.0, g, None)],
         events=[(0.5, "attack")])
    # finishing move: twirls the glaive overhead, dashes through with a cut, leaps and
    # drives the blade down
    spin = [P(g, x=0.2, crouch=0.3, lean=-6, af=("a", 160, 175), w=w, cape=-20 + (i % 2) * 15)
            for i, w in enumerate([200, 320, 440, 560, 680, 800])]
    cut = P(g, lf=("ik", -1.7), lb=("ik", 0.45), x=-1.2, crouch=0.45, lean=26, af=("a", 70, 80),
            w=88 + 720, cape=-85)
    leap = P(g, x=-0.9, lf=("a", 90, -10), lb=("a", 50, -40), lift=1.8, lean=-6,
             af=("a", 168, 190), w=180 + 720, ff=60, fb=60, cape=50)
    impale = P(g, lf=("ik", -1.5), lb=("ik", 0.5), x=-1.1, crouch=0.8, lean=40,
               af=("a", 80, 40), w=20 + 720, cape=-80)
    keys = [(0.0, g, EASE)]
    for i, s in enumerate(spin):
        keys.append((0.15 + i * 0.13, s, None))
    keys += [(1.0, cut, EASE_OUT), (1.22, leap, EASE_IN), (1.42, impale, EASE_OUT),
             (1.7, add(impale, crouch=0.04), EASE), (2.2, P(g, w=118 + 720), None)]
    anim("finish", keys, events=[(1.0, "attack"), (1.42, "kill")])
    _behits_anim(anim, g)
    fig.hum.weapon_back = 1.17
    _falls(fig, P(g, ab=("a", 30, 100)), -60)


def _behits_anim(anim, g):
    snap = add(P(g, neck=-30, tilt=-5, cape=10), x=0.35, lean=-24, crouch=0.05)
    anim("behit_1", [(0.0, g, EASE_OUT), (0.07, snap, EASE_OUT),
                     (0.22, add(g, x=0.25, lean=-8), EASE), (0.45, g, None)])
    doubled = P(g, x=0.3, lean=36, neck=-10, crouch=0.35, af=("a", 20, 70), w=40, cape=0)
    anim("behit_2", [(0.0, g, EASE_OUT), (0.08, doubled, EASE_OUT),
                     (0.26, add(doubled, lean=-6, crouch=-0.05), EASE), (0.5, g, None)])


def build_bosses():
    return [boss01(), boss02()]
