"""The three street enemies: a thug, a big brawler and a ninja, told apart by colour and
build.  Each runs at the fighter (slow jog, fast sprint), strikes with a lunge, and dies
flying back with the blow."""

import art_motion as M
from art_body import Palette
from art_cycles import run_keys
from art_figure import Figure
from art_rig import EASE, EASE_IN, EASE_OUT, Build, P, add, circle, polygon, stroke

STANCE = dict(lf=("ik", -0.5), lb=("ik", 0.5), crouch=0.15, lean=10.0)


def _deaths(fig, guard, hold=0.0, weapon_back=None, hands=1.0):
    fig.hum.weapon_back = weapon_back
    fig.hum.hand_scale = hands
    lie = weapon_back is not None
    fig.anim("dead_1", M.death_back_keys(guard, hold, lie))
    fig.anim("dead_2", M.death_flip_keys(guard, hold, lie))


def _runs(fig, slow, fast):
    fig.anim("run_slow", run_keys(**slow))
    fig.anim("run_fast", run_keys(**fast))


def _lunge(guard, windup, impact, follow, t=(0.14, 0.22, 0.32, 0.52)):
    t1, t2, t3, t4 = t
    return [(0.0, guard, EASE_OUT), (t1, windup, M.STRIKE), (t2, impact, EASE_OUT),
            (t3, follow, EASE), (t4, guard, None)]


# ----------------------------------------------------------------------------- thug

def enemy01():
    b = Build(spine=0.64, chest=0.58, leg_w=0.38, arm_w=0.35, spine_w=0.5, chest_w=0.58,
              neck_w=0.3)
    pal = Palette("#ff7a36", "#3a1104", back="#c24f1c", accent="#2c2c36", eye="#1a0c06")
    hr = b.head_r
    beanie = polygon([(hr * 1.2, -hr * 1.04), (hr * 1.62, -hr * 0.86), (hr * 1.95, -hr * 0.3),
                      (hr * 1.95, hr * 0.34), (hr * 1.62, hr * 0.9), (hr * 1.2, hr * 1.04)],
                     "#33343f")
    fig = Figure("Enemy01", b, pal, brow=True,
                 extras=[("cap", "head", "head", True, beanie)])
    fig.rig.attach("default", "headwear", "headwear",
                   stroke([(hr * 1.22, -hr * 1.0), (hr * 1.22, hr * 1.0)], 0.14, "#4a4b58"))
    g = P(STANCE, af=("a", 40, 140), ab=("a", 20, 120), lean=12)
    base = dict(x=0.0)
    _runs(fig,
          dict(base=base, period=0.62, swing=32, knee_max=78, arm_swing=38, lean=12, flight=0.04),
          dict(base=base, period=0.44, swing=46, knee_max=110, arm_swing=58, lean=24,
               flight=0.14))
    # a wild haymaker and a front kick, both lunging in
    fig.anim("attack_1", _lunge(
        g,
        P(g, x=0.2, lean=-6, af=("a", -40, 60), ab=("a", 60, 130)),
        P(g, lf=("ik", -1.1), lb=("ik", 0.4), x=-0.45, crouch=0.3, lean=28,
          af=("a", 96, 94), ab=("a", -10, 40)),
        P(g, lf=("ik", -1.1), lb=("ik", 0.4), x=-0.5, crouch=0.32, lean=30,
          af=("a", 80, 70), ab=("a", -10, 40))))
    fig.anim("attack_2", _lunge(
        g,
        P(g, x=0.12, lean=-4, lf=("a", 95, -15), lb=("ik", 0.45), ff=60, crouch=0.1),
        P(g, x=-0.4, lean=-22, lf=("a", 96, 92), ff=170, lb=("ik", 0.4), crouch=0.04,
          af=("a", 60, 140), ab=("a", -30, 40)),
        P(g, x=-0.38, lean=-12, lf=("a", 80, 10), ff=110, lb=("ik", 0.4), crouch=0.06)))
    _deaths(fig, g)
    return fig


# ----------------------------------------------------------------------------- brawler

def enemy02():
    b = Build(scale=1.1, thigh=0.8, shin=0.78, spine=0.6, chest=0.64, leg_w=0.52, arm_w=0.5,
              spine_w=0.78, chest_w=0.94, neck_w=0.46, head_r=0.44, upper_arm=0.72,
              forearm=0.68, hand_r=0.27, outline=0.085)
    pal = Palette("#a05ce8", "#1f0838", back="#6c34a8", accent="#f2c94c", eye="#14061f")
    hr = b.head_r
    fig = Figure("Enemy02", b, pal, brow=True, belly=(0.3, 0.3, 0.5))
    # bald, with a thick beard on the jaw
    fig.rig.attach("default", "mask", "mask", polygon(
        [(hr * 0.1, -hr * 0.1), (hr * 0.05, hr * 0.5), (hr * 0.42, hr * 1.06),
         (hr * 0.86, hr * 1.02), (hr * 0.82, hr * 0.58), (hr * 0.5, hr * 0.12)], "#3c1c63"))
    g = P(STANCE, af=("a", 50, 130), ab=("a", 30, 115), lean=14, crouch=0.2,
          lf=("ik", -0.6), lb=("ik", 0.6))
    base = dict(x=0.0)
    _runs(fig,
          dict(base=base, period=0.72, swing=26, knee_max=64, arm_swing=30, lean=14, flight=0.0,
               arm_bend=70),
          dict(base=base, period=0.52, swing=36, knee_max=90, arm_swing=44, lean=22,
               flight=0.06, arm_bend=70))
    # a two-fisted overhead smash and a shoulder charge
    fig.anim("attack_1", _lunge(
        g,
        P(g, x=0.15, lean=-14, af=("a", 175, 200), ab=("a", 165, 195), crouch=0.05),
        P(g, lf=("ik", -1.1), lb=("ik", 0.45), x=-0.4, crouch=0.45, lean=40,
          af=("a", 80, 55), ab=("a", 76, 50)),
        P(g, lf=("ik", -1.1), lb=("ik", 0.45), x=-0.42, crouch=0.5, lean=42,
          af=("a", 60, 30), ab=("a", 56, 26)), t=(0.18, 0.27, 0.38, 0.6)))
    fig.anim("attack_2", _lunge(
        g,
        P(g, x=0.2, lean=0, crouch=0.3, af=("a", 20, 100), ab=("a", 40, 120)),
        P(g, lf=("ik", -1.2), lb=("ik", 0.3), x=-0.6, crouch=0.35, lean=34, chest=8,
          af=("a", 30, 110), ab=("a", 60, 150), fb=55),
        P(g, lf=("ik", -1.2), lb=("ik", 0.3), x=-0.65, crouch=0.35, lean=32,
          af=("a", 35, 115), ab=("a", 60, 150), fb=55), t=(0.16, 0.24, 0.34, 0.56)))
    # knocked back: snaps back, stumbles, plants the feet and comes on again
    hit = P(g, x=0.45, lean=-26, neck=-26, tilt=-6, af=("a", 70, 120), ab=("a", 100, 140),
            lf=("ik", -0.3), lb=("ik", 0.9), crouch=0.1)
    stumble = P(g, x=0.6, lean=-10, neck=-8, lf=("ik", -0.1, 0.35), lb=("ik", 1.0),
                crouch=0.2, af=("a", 40, 90), ab=("a", 60, 100), ff=60)
    plant = P(g, x=0.4, lean=20, crouch=0.4, lf=("ik", -0.4), lb=("ik", 0.95),
              af=("a", 40, 120), ab=("a", 20, 100))
    fig.anim("behit", [(0.0, g, EASE_OUT), (0.07, hit, EASE_OUT), (0.2, stumble, EASE),
                       (0.34, plant, EASE), (0.5, add(g, lean=4), None)])
    _deaths(fig, g)
    return fig


# ----------------------------------------------------------------------------- ninja

def enemy03():
    b = Build(thigh=1.0, shin=0.96, spine=0.6, chest=0.52, leg_w=0.27, arm_w=0.25,
              spine_w=0.34, chest_w=0.4, neck_w=0.2, head_r=0.39, hand_r=0.15,
              upper_arm=0.74, forearm=0.68, outline=0.075)
    pal = Palette("#46d66c", "#062a12", back="#2b9647", accent="#10401f", eye="#ffffff")
    hr = b.head_r
    kunai = {"len": (0.78, 0.0), "parts": {
        "weapon": ("kunai", polygon([(0.14, -0.07), (0.5, -0.07), (0.8, 0.0), (0.5, 0.07),
                                     (0.14, 0.07)], "#e8eef4"), "#1f2a33", 0.045),
        "weapon_back": ("kunai_grip", stroke([(-0.12, 0), (0.14, 0)], 0.09, "#1b3a24"),
                        "#06140a", 0.04),
        "weapon_trim": ("kunai_ring", circle(-0.16, 0, 0.06, "#c9d2da"), "#1f2a33", 0.035),
    }}
    smoke_bones = [("smoke_%d" % i, "root", x, y, 0.0, 0.0)
                   for i, (x, y) in enumerate([(-0.4, 0.9), (0.5, 1.2), (0.0, 2.1)], 1)]
    smoke = [("smoke_%d" % i, "smoke_%d" % i, "front", True, circle(0, 0, r, c))
             for i, (r, c) in enumerate([(0.95, "#dfe3ea"), (0.85, "#c9ced8"),
                                         (0.8, "#eef1f5")], 1)]
    fig = Figure("Enemy03", b, pal, weapon=kunai, extra_bones=smoke_bones, extras=smoke)
    fig.hum.has_tail = True
    # the smoke puffs of the re-appearance are hidden until that animation shows them
    for s in fig.rig.slots:
        if s["name"].startswith("smoke_"):
            s["attachment"] = None
    # hood over the head, cloth mask across the face, an eye slit, scarf tails
    fig.rig.attach("default", "mask", "mask", polygon(
        [(hr * 0.55, hr * 0.55), (hr * 1.05, hr * 1.02), (hr * 0.6, hr * 1.2),
         (hr * 0.3, hr * 0.95)], "#1c6a32"))
    fig.rig.attach("default", "headwear", "headwear", stroke(
        [(hr * 1.12, hr * 0.15), (hr * 1.12, hr * 1.0)], 0.17, "#10401f"))
    fig.rig.attach("default", "headwear_ol", "headwear", stroke(
        [(hr * 1.12, hr * 0.15), (hr * 1.12, hr * 1.0)], 0.17, "#10401f"))
    fig.rig.attach("default", "tail", "tail", polygon(
        [(0.0, 0.05), (0.6, 0.12), (0.75, -0.02), (0.5, -0.04), (0.7, -0.16), (0.0, -0.06)],
        "#10401f"))
    fig.rig.attach("default", "tail_ol", "tail", polygon(
        [(0.0, 0.05), (0.6, 0.12), (0.75, -0.02), (0.5, -0.04), (0.7, -0.16), (0.0, -0.06)],
        "#10401f"))
    g = P(STANCE, af=("a", 70, 110), ab=("a", -30, 20), w=None, wrel=-100, lean=16,
          crouch=0.3, lf=("ik", -0.7), lb=("ik", 0.6), tail=-80)
    base = dict(x=0.0, w=None, wrel=-100, tail=-95)
    _runs(fig,
          dict(base=base, period=0.56, swing=34, knee_max=84, arm_swing=8, lean=18,
               flight=0.06, arms_fixed=((-60, -30), (-72, -40))),
          dict(base=base, period=0.4, swing=50, knee_max=118, arm_swing=5, lean=32,
               flight=0.16, arms_fixed=((-75, -50), (-88, -60))))
    # a flying kick and a kunai slash
    fig.anim("attack_1", _lunge(
        g,
        P(g, x=0.1, crouch=0.6, lean=24, lf=("ik", -0.6), lb=("ik", 0.5), af=("a", 40, 90),
          ab=("a", -50, -10)),
        P(g, x=-0.9, hy=2.9, tilt=-12, lean=-18, lf=("a", 100, 97), lb=("a", 70, -50),
          ff=178, fb=60, af=("a", 120, 170), ab=("a", -60, -20), tail=-40),
        P(g, x=-1.0, hy=2.4, tilt=-6, lean=-10, lf=("a", 70, 10), lb=("a", 50, -50),
          ff=120, fb=70, af=("a", 90, 140), ab=("a", -40, 0), tail=-55),
        t=(0.12, 0.22, 0.34, 0.52)))
    fig.anim("attack_2", _lunge(
        g,
        P(g, x=0.15, lean=0, af=("a", 160, 220), w=None, wrel=-90),
        P(g, lf=("ik", -1.3), lb=("ik", 0.5), x=-0.55, crouch=0.45, lean=30,
          af=("a", 80, 70), wrel=-80, ab=("a", -50, -20)),
        P(g, lf=("ik", -1.3), lb=("ik", 0.5), x=-0.58, crouch=0.48, lean=32,
          af=("a", 40, 10), wrel=-80, ab=("a", -50, -20))))
    fig.anim("behit", [(0.0, g, EASE_OUT),
                       (0.06, add(P(g, neck=-24, tilt=-8), x=0.35, lean=-26), EASE_OUT),
                       (0.18, add(P(g), x=0.4, lean=-6, crouch=0.1), EASE),
                       (0.36, g, None)])
    _appear(fig, g)
    _deaths(fig, g, hold=-100, weapon_back=0.22)
    return fig


def _appear(fig, g):
    """Out of a puff of smoke: crouched low, rises, and strikes with the kunai."""
    crouch = P(g, x=0.1, lf=("ik", -0.5), lb=("ik", 0.45, 0.3), crouch=1.05, lean=38,
               af=("a", 10, 30), ab=("a", -40, -10), fb=20, neck=-20, tail=-40)
    look = P(crouch, neck=-40, crouch=0.95)
    rise = P(g, x=0.2, crouch=0.35, lean=-4, af=("a", 150, 230), wrel=-90,
             ab=("a", 60, 110))
    strike = P(g, lf=("ik", -1.3), lb=("ik", 0.45), x=-0.6, crouch=0.42, lean=30,
               af=("a", 82, 72), wrel=-80, ab=("a", -50, -20))
    follow = P(strike, x=-0.62, af=("a", 40, 10), lean=32)
    keys = [(0.0, crouch, EASE), (0.22, look, EASE), (0.38, rise, M.STRIKE),
            (0.5, strike, EASE_OUT), (0.62, follow, EASE), (0.9, g, None)]
    puffs = {}
    for i, (dx, dy) in enumerate([(-0.3, 0.2), (0.3, 0.35), (0.0, 0.6)], 1):
        puffs["smoke_%d" % i] = {
            "scale": [{"time": 0, "x": 0.7, "y": 0.7, "curve": EASE_OUT},
                      {"time": 0.1 + 0.03 * i, "x": 1.25, "y": 1.2, "curve": EASE_IN},
                      {"time": 0.42, "x": 0.05, "y": 0.05}],
            "translate": [{"time": 0, "x": 0, "y": 0, "curve": EASE_OUT},
                          {"time": 0.42, "x": dx, "y": dy}]}
    slots = {}
    for i in (1, 2, 3):
        for sfx in ("", "_ol"):
            slots["smoke_%d%s" % (i, sfx)] = [{"time": 0, "name": "smoke_%d" % i},
                                               {"time": 0.42, "name": None}]
    fig.anim("appear", keys, events=[(0.5, "strike")], slot_keys=slots, extra_tracks=puffs)


def build_enemies():
    return [enemy01(), enemy02(), enemy03()]
