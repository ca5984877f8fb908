"""Motion patterns shared by the figures: blows, idles, deaths, flinches and combos."""

import math

from art_rig import EASE, EASE_IN, EASE_OUT, P, add, strip_private

# windup -> impact: accelerate into the blow
STRIKE = [0.45, 0.0, 0.95, 0.7]

MIN_DISTANCE = 2.0
MAX_DISTANCE = 3.2


def blow_keys(guard, windup, impact, follow, t=(0.08, 0.12, 0.2, 0.42)):
    t1, t2, t3, t4 = t
    keys = [(0.0, guard, EASE_OUT), (t1, windup, STRIKE), (t2, impact, EASE_OUT),
            (t3, follow, EASE), (t4, guard, None)]
    return keys, t2


def idle_keys(guard, breathe, period=1.2):
    return [(0.0, guard, EASE), (period / 2, breathe, EASE), (period, guard, None)]


def strike_point(hum, pose, point):
    """World position of the striking part of a pose."""
    r = hum.solve(pose)
    kind = point[0]
    if kind == "weapon":
        bx, by, th = r["pos"]["weapon_base"]
        tx, ty, _ = r["pos"]["weapon_tip"]
        f = point[1]
        return bx + (tx - bx) * f, by + (ty - by) * f
    if kind.startswith("hand"):
        x, y, th = r["pos"][kind]
        c, s = math.cos(math.radians(th)), math.sin(math.radians(th))
        return x + c * point[1], y + s * point[1]
    if kind.startswith("foot"):
        x, y, th = r["pos"][kind]
        ex, ey = r["end"][kind]
        f = point[1]
        return x + (ex - x) * f, y + (ey - y) * f
    raise ValueError(point)


def fit_reach(hum, attack, wlen):
    """Moves the blow's lunge so that the impact reaches the attack's strike distance."""
    target = attack.get("d")
    if target is None:
        return
    d0 = distance_of(hum, P(attack["impact"], wlen=wlen), attack["point"])
    shift = d0 - target
    for key in ("impact", "follow"):
        attack[key] = P(attack[key], x=attack[key].get("x", 0.0) + shift)
    attack["shift"] = shift


def distance_of(hum, pose, point):
    x, _ = strike_point(hum, pose, point)
    return round(-x + 0.1, 2)


# ----------------------------------------------------------------------------- reactions

def death_back_keys(guard, hold, lie=False):
    """Blown off the feet, flying back, landing on the back with a bounce.
    lie: the weapon in the hand ends flat on the street."""
    w = dict(w=None, wrel=hold)
    flat = dict(w=180.0) if lie else {}
    hit = P(guard, w, x=0.35, lean=-26, neck=-28, tilt=-8, af=("a", 75, 115),
            ab=("a", 100, 140), lf=("a", 18, 4), lb=("a", -6, -14), ground="feet", lift=0.12,
            ff=90, fb=90)
    fly = P(hit, x=1.6, hy=2.75, ground="feet", tilt=-52, lean=-12, neck=-20,
            af=("a", 140, 165), ab=("a", 118, 150), lf=("a", 62, 40), lb=("a", 42, 18),
            ff=130, fb=120)
    land = P(fly, flat, x=2.7, hy=None, ground="all", lift=0.12, tilt=-86, lean=-4, neck=-10,
             af=("a", 155, 170), ab=("a", 40, 30), lf=("a", 48, 30), lb=("a", 28, 10),
             ff=140, fb=120, tail=-5, cape=14)
    bounce = P(land, x=2.95, lift=0.3, tilt=-80, lean=-6, neck=-4, lf=("a", 70, 30),
               lb=("a", 40, 14), af=("a", 168, 185), ab=("a", 50, 40))
    rest = P(land, x=3.1, lift=0.0, tilt=-90, lean=0, neck=-6, lf=("a", 16, 2),
             lb=("a", 6, -6), af=("a", 164, 172), ab=("a", 8, 4), ff=150, fb=140)
    return [(0.0, guard, EASE_OUT), (0.06, hit, EASE_OUT), (0.26, fly, EASE_IN),
            (0.48, land, EASE_OUT), (0.6, bounce, EASE_IN), (0.74, rest, EASE),
            (0.9, add(rest, lift=0.0), None)]


def death_flip_keys(guard, hold, lie=False):
    """Launched by the blow into a backward tumble, landing face down."""
    w = dict(w=None, wrel=hold)
    flat = dict(w=180.0) if lie else {}
    hit = P(guard, w, x=0.3, lean=-32, neck=-22, tilt=-10, af=("a", 60, 100),
            ab=("a", 90, 130), lf=("a", 20, 0), lb=("a", -10, -20), ground="feet", lift=0.15)
    up = P(hit, x=1.3, hy=3.4, tilt=-100, lean=-10, neck=-10, lf=("a", 100, -10),
           lb=("a", 80, -30), af=("a", 150, 180), ab=("a", 120, 170), ff=120, fb=120)
    over = P(up, x=2.3, hy=3.1, tilt=-195, lean=0, lf=("a", 60, 20), lb=("a", 90, 40),
             af=("a", 170, 200), ab=("a", 190, 210))
    land = P(over, flat, x=3.0, hy=None, ground="all", lift=0.25, tilt=-262, lean=4, neck=-30,
             lf=("a", 20, -20), lb=("a", 30, -40), af=("a", 150, 160), ab=("a", 120, 110),
             ff=80, fb=80)
    bounce = P(land, x=3.25, lift=0.14, tilt=-266, lf=("a", 25, -55), lb=("a", 10, -70))
    rest = P(land, x=3.4, lift=0.0, tilt=-270, lean=0, neck=-40, lf=("a", 8, -8),
             lb=("a", 4, -30), af=("a", 176, 182), ab=("a", 184, 188), ff=60, fb=40)
    return [(0.0, guard, EASE_OUT), (0.06, hit, EASE_OUT), (0.2, up, None),
            (0.36, over, None), (0.52, land, EASE_OUT), (0.64, bounce, EASE_IN),
            (0.76, rest, EASE), (0.92, rest, None)]


def flinch_keys(guard):
    snap = add(P(guard, neck=-26, tilt=-6), x=0.35, lean=-22, crouch=0.06)
    stagger = add(P(guard), x=0.45, lean=-8, crouch=0.16)
    return [(0.0, guard, EASE_OUT), (0.06, snap, EASE_OUT), (0.2, stagger, EASE),
            (0.46, guard, None)]


# ----------------------------------------------------------------------------- weapons

def animate_weapons(rig, hum, parts, weapons):
    from art_fighter import WEAPON_BACK, WEAPON_LEN, weapon_slot_keys
    info = {}
    for kind, make in weapons.items():
        plan = make()
        g = plan["guard"]
        slots = weapon_slot_keys(kind, parts)
        wl = WEAPON_LEN[kind]
        extra = plan.get("extra_tracks")

        def put(name, keys, events=(), loop=False):
            anim = hum.key_animation(keys, events, slot_keys=slots, weapon_len=wl,
                                     extra_tracks=extra)
            rig.add_animation(name, strip_private(anim))

        put(kind + "_idle", idle_keys(g, plan["breathe"]), loop=True)
        attacks = []
        for a in plan["attacks"]:
            fit_reach(hum, a, wl)
            keys, t_hit = blow_keys(g, a["windup"], a["impact"], a["follow"],
                                    a.get("t", (0.08, 0.12, 0.2, 0.42)))
            name = "%s_%s" % (kind, a["name"])
            put(name, keys, [(t_hit, "hit")])
            d = distance_of(hum, P(a["impact"], wlen=wl), a["point"])
            attacks.append(dict(animation=name, distance=d, direction=a["dir"],
                                role=a.get("role"), hit=t_hit, shift=a.get("shift", 0.0)))
        hum.weapon_back = WEAPON_BACK[kind]
        hum.hand_scale = 1.3 if kind == "fist" else 1.0
        lie = kind != "fist"
        put(kind + "_dead_1", death_back_keys(g, plan["hold"], lie))
        put(kind + "_dead_2", death_flip_keys(g, plan["hold"], lie))
        put(kind + "_duel_hit", flinch_keys(g))
        combos = duel_combos(g, plan)
        for i, (keys, hits) in enumerate(combos, 1):
            put("%s_duel_%d" % (kind, i), keys, [(t, "hit") for t in hits])
        info[kind] = dict(attacks=attacks, idle=kind + "_idle",
                          deaths=[kind + "_dead_1", kind + "_dead_2"],
                          duel=["%s_duel_%d" % (kind, i) for i in (1, 2, 3)],
                          duel_hit=kind + "_duel_hit")
    return info


def duel_combos(g, plan):
    atk = plan["attacks"]
    by_role = {a.get("role"): a for a in atk}
    plain = [a for a in atk if not a.get("role")]
    a1, a2, a3 = plain[0], plain[1], plain[2]
    up, down = by_role["up"], by_role["down"]
    # three blows in a row, each from the last one's follow-through
    flurry = [(0.0, g, EASE_OUT), (0.08, a1["windup"], STRIKE), (0.12, a1["impact"], EASE_OUT),
              (0.2, a2["windup"], STRIKE), (0.26, a2["impact"], EASE_OUT),
              (0.36, a3["windup"], STRIKE), (0.42, a3["impact"], EASE_OUT),
              (0.52, a3["follow"], EASE), (0.8, g, None)]
    # a blow, a leap into a full forward somersault, a blow on landing
    tuck = dict(lf=("a", 95, -35), lb=("a", 75, -55), ff=60, fb=60, ground="feet")
    takeoff = P(a1["impact"], tuck, hy=3.0, tilt=30, x=-0.4, lean=10)
    air1 = P(up["follow"], tuck, tilt=140, hy=3.9, x=-0.6)
    air2 = P(air1, tilt=255, hy=3.6, x=-0.7)
    land = P(down["impact"], tilt=360)
    spin = [(0.0, g, EASE_OUT), (0.08, a1["windup"], STRIKE), (0.13, a1["impact"], EASE_OUT),
            (0.2, takeoff, None), (0.28, air1, None), (0.37, air2, EASE_IN),
            (0.46, land, EASE_OUT), (0.58, P(down["follow"], tilt=360), EASE),
            (0.9, P(g, tilt=360), None)]
    # a long gathering, the rising blow, then the crushing one
    gather = add(P(up["windup"]), crouch=0.06, lean=4)
    finisher = [(0.0, g, EASE), (0.22, up["windup"], EASE), (0.34, gather, STRIKE),
                (0.4, up["impact"], EASE_OUT), (0.5, up["follow"], EASE_OUT),
                (0.6, down["windup"], STRIKE), (0.68, down["impact"], EASE_OUT),
                (0.92, down["follow"], EASE), (1.2, g, None)]
    return [(flurry, [0.12, 0.26, 0.42]), (spin, [0.13, 0.46]), (finisher, [0.4, 0.68])]
