"""The fighter's moves: for every weapon a guard, five blows, two deaths, three duel
combos and a flinch.

Every blow is five keys: guard, wind-up (the anticipation), impact (the "hit" event),
follow-through and back to guard.  The strike distance of a blow is measured from the
posed impact: how far in front of the hip the striking point reaches, so the enemy
stands where the weapon lands.
"""

import art_motion as M
from art_rig import P, add

# striking point of a blow: along the weapon (fraction of its reach) or a body part
FIST_PT = ("weapon", 1.0)

STANCE = dict(lf=("ik", -0.6), lb=("ik", 0.55), crouch=0.2, lean=8.0)
LUNGE = dict(lf=("ik", -1.15), lb=("ik", 0.5), crouch=0.32)
DEEP = dict(lf=("ik", -1.45), lb=("ik", 0.42), crouch=0.48, fb=60.0)


def _fist():
    g = P(STANCE, af=("a", 45, 160), ab=("a", 25, 150), w=None, wrel=0.0)
    breathe = add(g, crouch=0.05, lean=2.0, af=(4, -6), ab=(4, -5))
    attacks = [
        dict(name="jab", d=2.5, dir=[1, 0], point=FIST_PT,
             windup=add(P(g, x=0.08, af=("a", 32, 150)), crouch=0.03, lean=-4),
             impact=P(g, LUNGE, x=-0.5, lean=22, af=("a", 96, 92), ab=("a", 30, 155)),
             follow=P(g, LUNGE, x=-0.56, lean=24, af=("a", 93, 100), ab=("a", 30, 155))),
        dict(name="cross", d=2.6, dir=[1, 0], point=("hand_b", 0.26),
             windup=P(g, x=0.12, lean=2, chest=-4, ab=("a", 18, 135), af=("a", 50, 165)),
             impact=P(g, LUNGE, x=-0.62, lf=("ik", -1.25), lean=28, fb=62,
                      ab=("a", 99, 95), af=("a", 35, 165)),
             follow=P(g, LUNGE, x=-0.66, lf=("ik", -1.25), lean=30, fb=62,
                      ab=("a", 95, 102), af=("a", 35, 165))),
        dict(name="kick", d=2.3, dir=[1, 0.2], point=("foot_f", 0.4),
             windup=P(g, x=0.1, lean=-6, crouch=0.12, lf=("a", 95, -15), ff=60,
                      lb=("ik", 0.5), ab=("a", 10, 120)),
             impact=P(g, x=-0.38, lean=-24, crouch=0.04, lf=("a", 95, 93), ff=172,
                      lb=("ik", 0.45), af=("a", 62, 150), ab=("a", -25, 55)),
             follow=P(g, x=-0.36, lean=-14, crouch=0.06, lf=("a", 88, 10), ff=120,
                      lb=("ik", 0.45), af=("a", 55, 155), ab=("a", -15, 70))),
        dict(name="uppercut", d=2.2, dir=[1, 1], point=FIST_PT, role="up",
             windup=P(g, x=0.06, crouch=0.46, lean=20, chest=6, af=("a", 12, 62), fb=70),
             impact=P(g, x=-1.0, lf=("a", 24, -4), lb=("a", -22, -46), ground="feet", lift=0.22,
                      lean=0, ff=60, fb=40, af=("a", 108, 152), ab=("a", 22, 140)),
             follow=P(g, x=-1.06, lf=("a", 30, -2), lb=("a", -15, -50), ground="feet", lift=0.36,
                      lean=-8, ff=55, fb=35, af=("a", 140, 172), ab=("a", 20, 135))),
        dict(name="hammer", d=2.5, dir=[1, -1], point=FIST_PT, role="down",
             windup=P(g, x=-0.2, lf=("ik", -0.7, 0.28), lb=("ik", 0.5, 0.3), crouch=-0.12,
                      ff=45, fb=45, lean=-10, af=("a", 176, 192), ab=("a", 168, 186)),
             impact=P(g, DEEP, x=-0.7, lf=("ik", -1.3), lean=36, af=("a", 72, 46),
                      ab=("a", 66, 40)),
             follow=P(g, DEEP, x=-0.72, lf=("ik", -1.3), crouch=0.52, lean=40,
                      af=("a", 48, 22), ab=("a", 44, 18))),
    ]
    return dict(guard=g, breathe=breathe, attacks=attacks, hold=0.0)


def _bat():
    g = P(STANCE, af=("ik_s", 0.12, -0.5, 1), ab=("grip", -0.17), w=205.0, lean=6)
    breathe = add(g, crouch=0.05, lean=2.0, w=-5)
    attacks = [
        dict(name="swing", d=2.8, dir=[1, 0], point=("weapon", 0.72),
             windup=P(g, x=0.12, lean=-6, chest=-6, af=("ik_s", 0.45, -0.32, 1), w=238),
             impact=P(g, LUNGE, x=-0.25, lean=14, af=("a", 76, 86), w=94, fb=65),
             follow=P(g, LUNGE, x=-0.3, lean=24, af=("a", 40, 30), w=25, fb=65)),
        dict(name="butt", d=2.5, dir=[1, 0], point=("weapon", -0.14),
             windup=P(g, x=0.16, lean=-4, af=("ik_s", 0.3, -0.55, 1), w=-70),
             impact=P(g, LUNGE, x=-0.45, lean=20, af=("a", 86, 88), w=-86),
             follow=P(g, LUNGE, x=-0.46, lean=20, af=("a", 82, 94), w=-80)),
        dict(name="low", d=2.7, dir=[1, -0.4], point=("weapon", 0.72),
             windup=P(g, x=0.1, lean=2, af=("ik_s", 0.5, -0.8, 1), w=260, crouch=0.3),
             impact=P(g, DEEP, x=-0.3, lean=34, af=("a", 55, 40), w=62),
             follow=P(g, DEEP, x=-0.3, lean=30, af=("a", 20, -20), w=-30)),
        dict(name="rise", d=2.6, dir=[1, 1], point=("weapon", 0.72), role="up",
             windup=P(g, x=0.1, crouch=0.45, lean=24, af=("a", -10, -20), w=-40),
             impact=P(g, LUNGE, x=-0.4, crouch=0.1, lean=4, af=("a", 100, 120), w=128, fb=55),
             follow=P(g, LUNGE, x=-0.42, crouch=0.0, lean=-6, af=("a", 150, 175), w=200, fb=50)),
        dict(name="smash", d=2.8, dir=[1, -1], point=("weapon", 0.72), role="down",
             windup=P(g, x=0.05, lf=("ik", -0.65, 0.26), lb=("ik", 0.5, 0.3), crouch=-0.1,
                      ff=45, fb=45, lean=-12, af=("a", 170, 190), w=215),
             impact=P(g, DEEP, x=-0.3, lean=38, af=("a", 62, 40), w=55),
             follow=P(g, DEEP, x=-0.32, crouch=0.55, lean=40, af=("a", 62, 40), w=32)),
    ]
    return dict(guard=g, breathe=breathe, attacks=attacks, hold=-70.0)


def _katana():
    g = P(STANCE, af=("ik_s", -0.45, -0.85, 1), ab=("grip", -0.2), w=140.0, lean=8)
    breathe = add(g, crouch=0.05, lean=2.0, w=-4)
    attacks = [
        dict(name="slash", d=2.9, dir=[1, -0.3], point=("weapon", 0.75),
             windup=P(g, x=0.1, lean=-4, af=("ik_s", 0.15, 0.15, 1), w=215),
             impact=P(g, LUNGE, x=-0.3, lean=18, af=("a", 62, 66), w=88, fb=65),
             follow=P(g, LUNGE, x=-0.32, lean=26, af=("a", 35, 20), w=15, fb=65)),
        dict(name="thrust", d=3.0, dir=[1, 0], point=("weapon", 0.7),
             windup=P(g, x=0.15, lean=0, af=("ik_s", 0.3, -0.75, 1), w=95),
             impact=P(g, LUNGE, x=-0.2, lean=15, af=("a", 78, 88), w=92),
             follow=P(g, LUNGE, x=-0.22, lean=16, af=("a", 76, 90), w=94)),
        dict(name="draw", d=2.9, dir=[1, 0.3], point=("weapon", 0.75),
             windup=P(g, x=0.08, crouch=0.3, lean=14, af=("ik_s", 0.35, -1.1, 1), w=-70),
             impact=P(g, LUNGE, x=-0.3, lean=10, af=("a", 84, 95), w=100, fb=65),
             follow=P(g, LUNGE, x=-0.3, lean=2, af=("a", 120, 150), w=160, fb=65)),
        dict(name="rise", d=2.6, dir=[1, 1], point=("weapon", 0.75), role="up",
             windup=P(g, x=0.05, crouch=0.45, lean=25, af=("ik_s", 0.1, -1.1, 1), w=-20, fb=60),
             impact=P(g, x=-0.55, lf=("a", 20, -8), lb=("a", -20, -50), lift=0.35, lean=0,
                      af=("a", 112, 138), w=135, ff=60, fb=40),
             follow=P(g, x=-0.58, lf=("a", 26, -4), lb=("a", -14, -52), lift=0.48, lean=-8,
                      af=("a", 158, 174), w=195, ff=55, fb=35)),
        dict(name="cleave", d=2.9, dir=[1, -1], point=("weapon", 0.75), role="down",
             windup=P(g, x=0.0, lf=("ik", -0.65, 0.24), lb=("ik", 0.5, 0.3), crouch=-0.08,
                      ff=45, fb=45, lean=-10, af=("a", 168, 195), w=222),
             impact=P(g, DEEP, x=-0.35, lean=34, af=("a", 58, 45), w=60),
             follow=P(g, DEEP, x=-0.36, crouch=0.55, lean=38, af=("a", 40, 25), w=22)),
    ]
    return dict(guard=g, breathe=breathe, attacks=attacks, hold=-70.0)


def _axe():
    g = P(STANCE, af=("a", 22, 150), ab=("a", 48, 122), w=188.0, lean=10)
    breathe = add(g, crouch=0.05, lean=2.0, w=-4, af=(3, -3))
    attacks = [
        dict(name="chop", d=2.8, dir=[1, -0.3], point=("weapon", 0.9),
             windup=P(g, x=0.1, lean=-8, af=("a", 160, 228), w=250, ab=("a", 80, 110)),
             impact=P(g, LUNGE, x=-0.35, lean=22, af=("a", 62, 52), w=70, ab=("a", -30, 10)),
             follow=P(g, LUNGE, x=-0.36, lean=28, af=("a", 40, 20), w=0, ab=("a", -35, 0))),
        dict(name="swing", d=2.8, dir=[1, 0.3], point=("weapon", 0.9),
             windup=P(g, x=0.1, crouch=0.3, lean=18, af=("a", -50, -40), w=-80,
                      ab=("a", 70, 120)),
             impact=P(g, LUNGE, x=-0.3, lean=12, af=("a", 65, 80), w=95, ab=("a", -20, 20)),
             follow=P(g, LUNGE, x=-0.3, lean=0, af=("a", 140, 165), w=175, ab=("a", -25, 10))),
        dict(name="low", d=2.7, dir=[1, -0.6], point=("weapon", 0.9),
             windup=P(g, x=0.05, lean=-6, af=("a", 150, 200), w=230, ab=("a", 90, 130)),
             impact=P(g, DEEP, x=-0.3, crouch=0.6, lean=42, af=("a", 62, 42), w=40,
                      ab=("a", -40, -10)),
             follow=P(g, DEEP, x=-0.3, crouch=0.6, lean=40, af=("a", 30, 0), w=-10,
                      ab=("a", -40, -10))),
        dict(name="rise", d=2.4, dir=[1, 1], point=("weapon", 0.9), role="up",
             windup=P(g, x=0.05, crouch=0.45, lean=26, af=("a", -20, -30), w=-40,
                      ab=("a", 70, 110)),
             impact=P(g, x=-0.5, lf=("a", 22, -6), lb=("a", -20, -48), lift=0.3, lean=-4,
                      af=("a", 118, 148), w=150, ab=("a", -20, 30), ff=60, fb=40),
             follow=P(g, x=-0.52, lf=("a", 26, -2), lb=("a", -14, -50), lift=0.42, lean=-8,
                      af=("a", 162, 180), w=200, ab=("a", -25, 20), ff=55, fb=35)),
        dict(name="cleave", d=2.9, dir=[1, -1], point=("weapon", 0.9), role="down",
             windup=P(g, x=-0.1, lf=("a", 70, -10), lb=("a", 40, -40), lift=0.55, lean=-12,
                      af=("a", 174, 210), w=235, ab=("a", 120, 150), ff=60, fb=50),
             impact=P(g, DEEP, x=-0.45, lean=40, af=("a", 70, 55), w=40, ab=("a", -30, 0)),
             follow=P(g, DEEP, x=-0.46, crouch=0.6, lean=44, af=("a", 50, 30), w=10,
                      ab=("a", -30, 0))),
    ]
    return dict(guard=g, breathe=breathe, attacks=attacks, hold=-60.0)


def _spear():
    g = P(STANCE, af=("a", 40, 85), ab=("grip", -0.65), w=100.0, lean=6)
    breathe = add(g, crouch=0.05, lean=2.0, w=-3, af=(2, -2))
    attacks = [
        dict(name="thrust", d=3.2, dir=[1, 0], point=("weapon", 0.92),
             windup=P(g, x=0.35, lean=-6, af=("a", -28, 30), w=96, crouch=0.26),
             impact=P(g, LUNGE, x=-0.3, lean=18, af=("a", 38, 84), w=92),
             follow=P(g, LUNGE, x=-0.32, lean=19, af=("a", 36, 86), w=93)),
        dict(name="high", d=3.1, dir=[1, 0.4], point=("weapon", 0.92),
             windup=P(g, x=0.32, lean=-4, af=("a", -25, 45), w=115, crouch=0.26),
             impact=P(g, LUNGE, x=-0.28, lean=14, af=("a", 48, 105), w=108),
             follow=P(g, LUNGE, x=-0.3, lean=15, af=("a", 46, 108), w=110)),
        dict(name="sweep", d=3.0, dir=[1, -0.2], point=("weapon", 0.85),
             windup=P(g, x=0.1, lean=-6, af=("a", 160, 190), w=205),
             impact=P(g, LUNGE, x=-0.2, lean=16, af=("a", 35, 55), w=86),
             follow=P(g, LUNGE, x=-0.22, lean=22, af=("a", 40, 30), w=40)),
        dict(name="rise", d=2.9, dir=[1, 1], point=("weapon", 0.85), role="up",
             windup=P(g, x=0.05, crouch=0.42, lean=22, af=("a", 10, 40), w=45),
             impact=P(g, x=-0.35, lf=("a", 20, -6), lb=("a", -20, -46), lift=0.24, lean=0,
                      af=("a", 70, 110), w=128, ff=60, fb=40),
             follow=P(g, x=-0.36, lf=("a", 24, -2), lb=("a", -14, -48), lift=0.34, lean=-6,
                      af=("a", 110, 150), w=168, ff=55, fb=35)),
        dict(name="slam", d=3.1, dir=[1, -1], point=("weapon", 0.85), role="down",
             windup=P(g, x=0.0, lf=("ik", -0.65, 0.24), lb=("ik", 0.5, 0.3), crouch=-0.08,
                      ff=45, fb=45, lean=-10, af=("a", 168, 186), w=186),
             impact=P(g, DEEP, x=-0.2, lean=30, af=("a", 40, 35), w=76),
             follow=P(g, DEEP, x=-0.2, crouch=0.55, lean=34, af=("a", 52, 44), w=58)),
    ]
    return dict(guard=g, breathe=breathe, attacks=attacks, hold=-80.0)


def _chain():
    g = P(STANCE, af=("a", 48, 140), ab=("a", 38, 132), w=122.0, fl_abs=2.0, lean=10)
    breathe = add(g, crouch=0.05, lean=2.0, w=-4, fl_abs=10)
    attacks = [
        dict(name="whip", d=3.0, dir=[1, -0.2], point=("weapon", 0.9),
             windup=P(g, x=0.1, lean=-6, af=("a", 150, 222), w=232, fl_abs=-70),
             impact=P(g, LUNGE, x=-0.3, lean=20, af=("a", 62, 80), w=95, fl_abs=92),
             follow=P(g, LUNGE, x=-0.32, lean=24, af=("a", 40, 30), w=40, fl_abs=-40)),
        dict(name="back", d=2.9, dir=[1, 0.3], point=("weapon", 0.9),
             windup=P(g, x=0.05, lean=12, crouch=0.28, af=("a", -30, -60), w=-80, fl_abs=-20),
             impact=P(g, LUNGE, x=-0.3, lean=12, af=("a", 70, 105), w=108, fl_abs=100),
             follow=P(g, LUNGE, x=-0.3, lean=2, af=("a", 130, 170), w=190, fl_abs=225)),
        dict(name="low", d=2.8, dir=[1, -0.6], point=("weapon", 0.9),
             windup=P(g, x=0.05, lean=-4, af=("a", 120, 170), w=180, fl_abs=250),
             impact=P(g, DEEP, x=-0.3, lean=38, af=("a", 55, 40), w=45, fl_abs=62),
             follow=P(g, DEEP, x=-0.3, lean=36, af=("a", 40, 20), w=15, fl_abs=-30)),
        dict(name="rise", d=2.6, dir=[1, 1], point=("weapon", 0.9), role="up",
             windup=P(g, x=0.05, crouch=0.44, lean=24, af=("a", 0, -20), w=-30, fl_abs=10),
             impact=P(g, x=-0.45, lf=("a", 20, -6), lb=("a", -20, -46), lift=0.28, lean=0,
                      af=("a", 90, 135), w=138, fl_abs=150, ff=60, fb=40),
             follow=P(g, x=-0.46, lf=("a", 24, -2), lb=("a", -14, -48), lift=0.4, lean=-6,
                      af=("a", 150, 178), w=200, fl_abs=232, ff=55, fb=35)),
        dict(name="smash", d=3.0, dir=[1, -1], point=("weapon", 0.9), role="down",
             windup=P(g, x=0.0, lf=("ik", -0.65, 0.24), lb=("ik", 0.5, 0.3), crouch=-0.08,
                      ff=45, fb=45, lean=-10, af=("a", 170, 200), w=210, fl_abs=220),
             impact=P(g, DEEP, x=-0.35, lean=34, af=("a", 78, 62), w=60, fl_abs=48),
             follow=P(g, DEEP, x=-0.36, crouch=0.55, lean=38, af=("a", 60, 40), w=30,
                      fl_abs=-20)),
    ]
    return dict(guard=g, breathe=breathe, attacks=attacks, hold=-40.0)


WEAPONS = {"fist": _fist, "bat": _bat, "katana": _katana, "axe": _axe, "spear": _spear,
           "chain": _chain}


def animate(rig, hum, parts):
    return M.animate_weapons(rig, hum, parts, WEAPONS)
